#include "window/forms/form_line.h"

#include <QPainter>
#include <QPalette>
#include <QPoint>
#include <QRect>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace vorlind::forms {

namespace {

// Pixels of pen before the line's centre pixel; the rest lie after it.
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

QRect FormLine::band(const TwipsScale& scale) const noexcept
{
    // From a pixel before the first end to a pixel after the last, as a
    // square-capped pen centred on the end pixels reaches at 1; across, the
    // thickness is rounded once so that every level line is equally thick.
    const double ratio = scale.devicePixelRatio;
    const auto edge = [&](double twips, int pixelsAfter) {
        return static_cast<int>(std::lround((twips / scale.twipsPerPixel + pixelsAfter) * ratio));
    };
    const int thickness = static_cast<int>(std::lround(WidthInPixels * ratio));
    const double left = std::min(x1_, x2_);
    const double right = std::max(x1_, x2_);
    const double top = std::min(y1_, y2_);
    const double bottom = std::max(y1_, y2_);
    if (y1_ == y2_) {
        const int y = edge(top, -HalfWidth);
        return {edge(left, -HalfWidth), y, edge(right, WidthInPixels - HalfWidth) - edge(left, -HalfWidth), thickness};
    }
    const int x = edge(left, -HalfWidth);
    return {x, edge(top, -HalfWidth), thickness, edge(bottom, WidthInPixels - HalfWidth) - edge(top, -HalfWidth)};
}

void FormLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor colour = palette().color(QPalette::WindowText);
    TwipsScale scale = twipsScaleOf(*this);
    if (isLevelOrUpright()) {
        scale.devicePixelRatio = painter.device()->devicePixelRatioF();
        const double toLogical = 1 / scale.devicePixelRatio;
        painter.setWorldTransform(QTransform::fromTranslate(-x(), -y()).scale(toLogical, toLogical));
        painter.fillRect(band(scale), colour);
        return;
    }
    const QPoint origin = pos();
    const QPoint from = QPoint(scale.pixels(x1_), scale.pixels(y1_)) - origin;
    const QPoint to = QPoint(scale.pixels(x2_), scale.pixels(y2_)) - origin;
    // A square cap reaches the end points on every side, as the widget does.
    painter.setPen(QPen(colour, WidthInPixels, Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(from, to);
}

void FormLine::placeOnForm()
{
    const TwipsScale scale = twipsScaleOf(*this);
    if (isLevelOrUpright()) {
        setGeometry(scale.coveringPixelRect(band(scale)));
    } else {
        const QPoint from(scale.pixels(x1_), scale.pixels(y1_));
        const QPoint to(scale.pixels(x2_), scale.pixels(y2_));
        setGeometry(QRect::span(from, to).adjusted(-HalfWidth, -HalfWidth, HalfWidth, HalfWidth));
    }
    update();
}

} // namespace vorlind::forms
