#include "chart/chart_layout.h"

#include <cmath>

namespace vorlind {

namespace {

constexpr std::int64_t TallestBar = 4000; // twips
constexpr float BarBottomAboveFloor = 50; // bars stand 50 twips below the floor
constexpr float FrameTopOffset = 200;
constexpr std::int16_t BaselineBelowFloor = 40;

// Whole twips, rounded to nearest with ties to even, as a float height is
// turned into an integer in the scale arithmetic.
[[nodiscard]] std::int64_t roundedTwips(double value) noexcept
{
    return std::llrint(value);
}

// The common scale: the largest actual share or expected start height.
// Strict comparisons, so a tie keeps the earlier value (it is the same number).
[[nodiscard]] std::int64_t commonScale(const PerMilleShares& actual, const DigitArray<float>& expectedStart) noexcept
{
    std::int64_t scale = 0;
    for (int d = FirstDigit; d <= LastDigit; ++d) {
        if (actual[d] > scale)
            scale = actual[d];
        if (static_cast<double>(expectedStart[d]) > static_cast<double>(scale))
            scale = roundedTwips(static_cast<double>(expectedStart[d]));
    }
    return scale;
}

[[nodiscard]] BarPlacement standingBar(std::int64_t height) noexcept
{
    const auto h = static_cast<float>(height);
    return {static_cast<float>(ChartFloor) - h + BarBottomAboveFloor, h};
}

} // namespace

ChartLayout layoutChart(const PerMilleShares& actual, std::int64_t total, float frameHeight,
                        const DigitArray<float>& expectedStart)
{
    ChartLayout layout;
    const std::int64_t scale = commonScale(actual, expectedStart);
    // Only reachable with no positive value at all, which no caller passes:
    // leave the bars flat rather than divide by zero.
    if (scale > 0) {
        for (int d = FirstDigit; d <= LastDigit; ++d) {
            layout.actualBars[d] = standingBar(actual[d] * TallestBar / scale);
            const std::int64_t scaledExpected = roundedTwips(static_cast<double>(expectedStart[d]) * TallestBar);
            layout.expectedBars[d] = standingBar(scaledExpected / scale);
        }
    }
    layout.frameTop = static_cast<float>(ChartFloor) - frameHeight + FrameTopOffset;
    layout.frameCaption = std::to_string(total) + " Values Analysed";
    layout.baselineY = static_cast<std::int16_t>(ChartFloor + BaselineBelowFloor);
    return layout;
}

} // namespace vorlind
