#include "window/forms/form_label.h"

#include <QColor>
#include <QPainter>
#include <QPalette>
#include <QString>

namespace vorlind::forms {

namespace {

constexpr Qt::GlobalColor BorderColour = Qt::black;

[[nodiscard]] Qt::Alignment qtAlignment(FormLabel::CaptionAlignment alignment) noexcept
{
    // A form label's caption always starts at its top.
    return alignment == FormLabel::CaptionAlignment::Centred ? Qt::AlignHCenter | Qt::AlignTop
                                                             : Qt::AlignLeft | Qt::AlignTop;
}

} // namespace

FormLabel::FormLabel(QWidget* parent) : QLabel(parent)
{
    setAutoFillBackground(true); // opaque, in the system window colour until told
    setAlignment(qtAlignment(CaptionAlignment::Left));
    setIndent(0);
    setMargin(0);
    setTextFormat(Qt::PlainText);
}

void FormLabel::setTwips(const TwipsRect& rect)
{
    twips_ = rect;
    if (autoSize_)
        fitToCaption();
    placeOnForm();
}

void FormLabel::setTwipsTop(float top)
{
    twips_.top = top;
    placeOnForm();
}

void FormLabel::setTwipsHeight(float height)
{
    twips_.height = height;
    placeOnForm();
}

void FormLabel::setCaption(const QString& caption)
{
    setText(caption);
    if (autoSize_) {
        fitToCaption();
        placeOnForm();
    }
}

void FormLabel::setCaptionAlignment(CaptionAlignment alignment)
{
    setAlignment(qtAlignment(alignment));
}

void FormLabel::setBackColor(const QColor& colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colour);
    setPalette(colours);
    setAutoFillBackground(true);
}

void FormLabel::setForeColor(const QColor& colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colour);
    setPalette(colours);
}

void FormLabel::setTransparentBackground()
{
    setAutoFillBackground(false);
}

void FormLabel::setSingleBorder()
{
    singleBorder_ = true;
    setContentsMargins(1, 1, 1, 1); // the caption stays inside the border,
    setIndent(2);                   // and a little clear of it
    if (autoSize_)
        fitToCaption();
    placeOnForm();
}

void FormLabel::setAutoSize()
{
    autoSize_ = true;
    fitToCaption();
    placeOnForm();
}

void FormLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    if (!singleBorder_)
        return;
    QPainter painter(this);
    painter.setPen(QPen(BorderColour, 0)); // cosmetic: exactly one pixel
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void FormLabel::placeOnForm()
{
    setGeometry(pixelRectFromTwips(twips_));
}

void FormLabel::fitToCaption()
{
    const QSize size = sizeHint();
    twips_.width = static_cast<float>(size.width()) * TwipsPerPixel;
    twips_.height = static_cast<float>(size.height()) * TwipsPerPixel;
}

} // namespace vorlind::forms
