#include "window/forms/twips.h"

#include <QRect>

#include <cmath>

namespace vorlind::forms {

int pixelsFromTwips(float twips) noexcept
{
    return static_cast<int>(std::lround(static_cast<double>(twips) / TwipsPerPixel));
}

QRect pixelRectFromTwips(const TwipsRect& rect) noexcept
{
    const int left = pixelsFromTwips(rect.left);
    const int top = pixelsFromTwips(rect.top);
    const int right = pixelsFromTwips(rect.left + rect.width);
    const int bottom = pixelsFromTwips(rect.top + rect.height);
    return {left, top, right - left, bottom - top};
}

} // namespace vorlind::forms
