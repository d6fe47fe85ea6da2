#include "window/forms/form_line.h"

#include "window/forms/twips.h"

#include <QPainter>
#include <QPalette>
#include <QPoint>
#include <QRect>

namespace vorlind::forms {

namespace {

// Pixels of pen on each side of the line's centre.
constexpr int HalfWidth = FormLine::WidthInPixels / 2;

} // namespace

FormLine::FormLine(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    placeOnForm();
}

void FormLine::setEnds(float x1, float y1, float x2, float y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    placeOnForm();
}

void FormLine::setY1(float y1)
{
    y1_ = y1;
    placeOnForm();
}

void FormLine::setY2(float y2)
{
    y2_ = y2;
    placeOnForm();
}

void FormLine::paintEvent(QPaintEvent*)
{
    const QPoint origin = pos();
    const QPoint from = QPoint(pixelsFromTwips(x1_), pixelsFromTwips(y1_)) - origin;
    const QPoint to = QPoint(pixelsFromTwips(x2_), pixelsFromTwips(y2_)) - origin;
    QPainter painter(this);
    // A square cap reaches the end points on every side, as the widget does.
    painter.setPen(QPen(palette().color(QPalette::WindowText), WidthInPixels, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(from, to);
}

void FormLine::placeOnForm()
{
    const QPoint from(pixelsFromTwips(x1_), pixelsFromTwips(y1_));
    const QPoint to(pixelsFromTwips(x2_), pixelsFromTwips(y2_));
    setGeometry(QRect::span(from, to).adjusted(-HalfWidth, -HalfWidth, HalfWidth, HalfWidth));
    update();
}

} // namespace vorlind::forms
