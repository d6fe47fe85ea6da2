/*
 * Converts form places in twips to logical and device pixels for the screen a widget is on.
 * twipsScaleOf builds a TwipsScale from the screen's logical dpi and either a Form's own scale or
 * the interface font scale. The scale's methods then round each edge separately through
 * edgesRounded. coveringPixelRect goes back from device pixels to the logical rectangle that holds
 * them. The free functions use a default scale of 15 twips per pixel at a ratio of 1, whatever the
 * screen.
 */
#include "window/forms/twips.h"

#include "window/forms/form.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace vorlind::forms {

namespace {

constexpr double TwipsPerInch = 1440;
constexpr double DesignDpi = 96;
constexpr int DesignPointSize = 9;

[[nodiscard]] int rounded(double value) noexcept
{
    return static_cast<int>(std::lround(value));
}

// Each edge rounded on its own, so that controls which meet in twips meet in
// pixels too, whatever the rounding does to their widths.
template <typename ToPixels>
[[nodiscard]] QRect edgesRounded(const TwipsRect& rect, ToPixels toPixels) noexcept
{
    const int left = toPixels(rect.left);
    const int top = toPixels(rect.top);
    // Summed in double, so a large left plus its width loses no precision before rounding.
    const int right = toPixels(static_cast<double>(rect.left) + static_cast<double>(rect.width));
    const int bottom = toPixels(static_cast<double>(rect.top) + static_cast<double>(rect.height));
    // Widths come out of the rounded edges. For example, left 20 and width 20 at 15 twips per
    // pixel give left round(1.33)=1 and right round(2.67)=3, so the width is 2.
    return {left, top, right - left, bottom - top};
}

} // namespace

int TwipsScale::pixels(double twips) const noexcept
{
    return rounded(twips / twipsPerPixel);
}

QRect TwipsScale::pixelRect(const TwipsRect& rect) const noexcept
{
    return edgesRounded(rect, [this](double twips) { return pixels(twips); });
}

int TwipsScale::devicePixels(double twips) const noexcept
{
    // Rounding once keeps device precision. For example, 20 twips at a ratio of 1.5 is
    // 20/15*1.5=2.0, so 2 device pixels, where pixels(20)=1 scaled up would give 1.5.
    return rounded(twips / twipsPerPixel * devicePixelRatio);
}

QRect TwipsScale::deviceRect(const TwipsRect& rect) const noexcept
{
    return edgesRounded(rect, [this](double twips) { return devicePixels(twips); });
}

QRect TwipsScale::coveringPixelRect(const QRect& device) const noexcept
{
    // Left and top round down and right and bottom round up, so no device pixel falls outside. For
    // example, device x 3 and width 6 at ratio 2 give left floor(1.5)=1, right ceil(4.5)=5 and
    // width 4.
    const auto down = [this](int edge) { return static_cast<int>(std::floor(edge / devicePixelRatio)); };
    const auto up = [this](int edge) { return static_cast<int>(std::ceil(edge / devicePixelRatio)); };
    const int left = down(device.x());
    const int top = down(device.y());
    return {left, top, up(device.x() + device.width()) - left, up(device.y() + device.height()) - top};
}

TwipsScale twipsScaleOf(const QWidget& widget)
{
    const QScreen* screen = widget.screen();
    // With no screen, the design 96 dpi is assumed.
    const double dpi = screen != nullptr ? screen->logicalDotsPerInch() : DesignDpi;
    const auto* form = qobject_cast<const Form*>(widget.window());
    // A Form's own scale replaces the font scale outright; the two are not multiplied.
    const double scale = form != nullptr ? form->formScale() : interfaceFontScale(widget);
    // At 96 dpi and scale 1 this is 15 twips per pixel; at 120 dpi it is 12.
    return {TwipsPerInch / dpi / scale, widget.devicePixelRatioF()};
}

double interfaceFontScale(const QWidget& widget)
{
    // Both ways, so a wide font counts as much as a tall one.
    const QWidget* window = widget.window();
    const QFontMetricsF design(QFont(QStringLiteral("Sans Serif"), DesignPointSize), window);
    const QFontMetricsF current(QApplication::font(), window);
    const double taller = current.height() / design.height();
    const double wider = current.averageCharWidth() / design.averageCharWidth();
    // Never below 1: a smaller font does not shrink the form.
    return std::max({1.0, taller, wider});
}

int pixelsFromTwips(float twips) noexcept
{
    return TwipsScale{}.pixels(twips);
}

QRect pixelRectFromTwips(const TwipsRect& rect) noexcept
{
    return TwipsScale{}.pixelRect(rect);
}

} // namespace vorlind::forms
