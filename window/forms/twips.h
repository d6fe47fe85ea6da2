#pragma once

class QRect;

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

// Twips to whole pixels: divided by 15 and rounded to nearest, halves away
// from zero.
[[nodiscard]] int pixelsFromTwips(float twips) noexcept;

// The pixel rectangle of a twips rectangle. Its edges are converted, not its
// sizes: left and right, top and bottom each round on their own, so controls
// that end on the same twip end on the same pixel (every bar stands on the
// same pixel row whatever its height).
[[nodiscard]] QRect pixelRectFromTwips(const TwipsRect& rect) noexcept;

} // namespace vorlind::forms
