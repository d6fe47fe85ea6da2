#pragma once

class QRect;
class QWidget;

namespace vorlind::forms {

// Form units. A twip is 1/1440 inch; at the 96 dpi the forms assume, one
// logical pixel is 15 twips. Places are measured from the top-left corner of
// the window's client area, y growing downward.
inline constexpr float TwipsPerPixel = 15.0f;

// A control's place and size in twips, kept exactly as set.
struct TwipsRect {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

// How twips land on one screen: twips per logical pixel, and device pixels
// per logical pixel (above 1 on a scaled screen, 1.5 say).
//
// Edges are converted, not sizes: left and right, top and bottom each round
// on their own, so controls that end on the same twip end on the same pixel
// (every bar stands on the same pixel row whatever its height). Rounding is
// to nearest, halves away from zero.
struct TwipsScale {
    double twipsPerPixel = TwipsPerPixel;
    double devicePixelRatio = 1;

    [[nodiscard]] int pixels(double twips) const noexcept;
    [[nodiscard]] QRect pixelRect(const TwipsRect& rect) const noexcept;

    // Straight to device pixels, rounding once: what a control draws.
    [[nodiscard]] int devicePixels(double twips) const noexcept;
    [[nodiscard]] QRect deviceRect(const TwipsRect& rect) const noexcept;
    // The smallest rectangle of logical pixels that holds a device rectangle:
    // the place of a control that draws that rectangle. At a ratio of 1 it is
    // the device rectangle itself.
    [[nodiscard]] QRect coveringPixelRect(const QRect& device) const noexcept;
};

// The scale of the screen a widget is on. Twips are physical: 1440 to the
// inch at the screen's logical dpi (15 to a pixel at 96 dpi). And as dialogs
// that scale with their font do, the whole form grows with an interface font
// larger than the one it was laid out for, so that every caption still fits;
// on a form (form.h) by the form's own scale, which adds its zoom and room for
// long captions.
[[nodiscard]] TwipsScale twipsScaleOf(const QWidget& widget);

// How much larger the application's font is than the one the forms were laid
// out for (the desktop's plain 9-point sans-serif): 1 when it is no larger.
// Both fonts are resolved for the screen the widget is on: measured before
// any screen exists, a font's size comes from a guessed dpi, which differs
// between platforms (Wayland and X11 gave 1.085 and 1 for the same font).
[[nodiscard]] double interfaceFontScale(const QWidget& widget);

// At 96 dpi: twips over 15, rounded to nearest.
[[nodiscard]] int pixelsFromTwips(float twips) noexcept;
[[nodiscard]] QRect pixelRectFromTwips(const TwipsRect& rect) noexcept;

} // namespace vorlind::forms
