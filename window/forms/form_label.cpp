#include "window/forms/form_label.h"

#include <QColor>
#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace vorlind::forms {

namespace {

// The caption is drawn in a role of its own, so that the window-text colour
// the label inherits stays the desktop's: the border is drawn in it, and the
// caption's colour is chosen against it.
constexpr QPalette::ColorRole CaptionRole = QPalette::Text;

// Below this contrast ratio text is hard to read (the usual accessibility
// threshold for body text).
constexpr double ReadableContrast = 4.5;

[[nodiscard]] double relativeLuminance(const QColor& colour) noexcept
{
    const auto linear = [](float channel) {
        const double c = static_cast<double>(channel);
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

[[nodiscard]] double contrastRatio(const QColor& a, const QColor& b) noexcept
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The desktop's text colour where it reads on `fill`, else black or white.
[[nodiscard]] QColor readableOn(const QColor& fill, const QColor& windowText)
{
    if (contrastRatio(windowText, fill) >= ReadableContrast)
        return windowText;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastRatio(black, fill) >= contrastRatio(white, fill) ? black : white;
}

[[nodiscard]] Qt::Alignment qtAlignment(FormLabel::CaptionAlignment alignment) noexcept
{
    // A form label's caption always starts at its top.
    return alignment == FormLabel::CaptionAlignment::Centred ? Qt::AlignHCenter | Qt::AlignTop
                                                             : Qt::AlignLeft | Qt::AlignTop;
}

} // namespace

FormLabel::FormLabel(QWidget* parent) : QLabel(parent)
{
    // The label paints its own background (see paintEvent), in the system
    // window colour until given a fill of its own.
    setAutoFillBackground(false);
    setAlignment(qtAlignment(CaptionAlignment::Left));
    setIndent(0);
    setMargin(0);
    setTextFormat(Qt::PlainText);
    setForegroundRole(CaptionRole);
    chooseCaptionColour();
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
    fill_ = colour;
    opaque_ = true;
    chooseCaptionColour();
    update();
}

void FormLabel::chooseCaptionColour()
{
    const QColor windowText = palette().color(QPalette::WindowText);
    const QColor caption = fill_ ? readableOn(*fill_, windowText) : windowText;
    if (palette().color(CaptionRole) == caption && palette().isBrushSet(QPalette::Active, CaptionRole))
        return;
    QPalette colours = palette();
    colours.setColor(CaptionRole, caption);
    setPalette(colours);
}

void FormLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    // The desktop's palette changed (a dark theme, say): the caption follows.
    if (event->type() == QEvent::PaletteChange)
        chooseCaptionColour();
}

void FormLabel::setTransparentBackground()
{
    opaque_ = false;
    update();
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

// Background and border are drawn on the form's device pixels, straight from
// the twips: at any scale each edge of the label lands on a whole device
// pixel, the border lies inside the label, and labels that share an edge in
// twips share it on screen. The caption is the plain label's.
void FormLabel::paintEvent(QPaintEvent* event)
{
    if (opaque_) {
        QPainter painter(this);
        painter.fillRect(onDevicePixels(painter), fill_.value_or(palette().color(QPalette::Window)));
    }
    QLabel::paintEvent(event);
    if (singleBorder_) {
        QPainter painter(this);
        const QRect box = onDevicePixels(painter);
        // One logical pixel in whole device pixels, never more than the pixel
        // by which an actual bar overlaps its expected bar, so the one border
        // there covers the other.
        const int width = std::max(1, static_cast<int>(std::floor(painter.device()->devicePixelRatioF())));
        const QColor colour = palette().color(QPalette::WindowText);
        painter.fillRect(QRect(box.left(), box.top(), box.width(), width), colour);
        painter.fillRect(QRect(box.left(), box.bottom() - width + 1, box.width(), width), colour);
        painter.fillRect(QRect(box.left(), box.top(), width, box.height()), colour);
        painter.fillRect(QRect(box.right() - width + 1, box.top(), width, box.height()), colour);
    }
}

QRect FormLabel::onDevicePixels(QPainter& painter) const
{
    TwipsScale scale = twipsScaleOf(*this);
    scale.devicePixelRatio = painter.device()->devicePixelRatioF();
    const double toLogical = 1 / scale.devicePixelRatio;
    painter.setWorldTransform(QTransform::fromTranslate(-x(), -y()).scale(toLogical, toLogical));
    return scale.deviceRect(twips_);
}

void FormLabel::rescale()
{
    if (autoSize_)
        fitToCaption();
    placeOnForm();
}

void FormLabel::placeOnForm()
{
    const TwipsScale scale = twipsScaleOf(*this);
    setGeometry(scale.coveringPixelRect(scale.deviceRect(twips_)));
}

void FormLabel::fitToCaption()
{
    const double twipsPerPixel = twipsScaleOf(*this).twipsPerPixel;
    const QSize size = sizeHint();
    twips_.width = static_cast<float>(size.width() * twipsPerPixel);
    twips_.height = static_cast<float>(size.height() * twipsPerPixel);
}

} // namespace vorlind::forms
