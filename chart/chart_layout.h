#pragma once

#include "analysis/digit_array.h"
#include "analysis/share_table.h"

#include <cstdint>
#include <string>

namespace vorlind {

// Everything vertical in the bar chart, in twips (y grows downward). The bars'
// left edges and widths are fixed by the window; only tops and heights move.

// The y that every bar bottom, the frame and the baseline are placed from.
inline constexpr std::int16_t ChartFloor = 4500;

struct BarPlacement {
    float top = 0;
    float height = 0;

    friend constexpr bool operator==(const BarPlacement&, const BarPlacement&) = default;
};

struct ChartLayout {
    DigitArray<BarPlacement> expectedBars;
    DigitArray<BarPlacement> actualBars;
    float frameTop = 0;
    std::string frameCaption;   // "<total> Values Analysed"
    std::int16_t baselineY = 0; // both ends of the baseline

    friend bool operator==(const ChartLayout&, const ChartLayout&) = default;
};

// The expected bars' start heights: the law's per-mille shares, as twips.
[[nodiscard]] constexpr DigitArray<float> expectedStartHeights() noexcept
{
    DigitArray<float> heights;
    for (int d = FirstDigit; d <= LastDigit; ++d)
        heights[d] = static_cast<float>(ExpectedPerMille[d]);
    return heights;
}

// Puts the eighteen bars on one common scale: the largest value of all, actual
// share or expected start height, becomes a bar 4000 twips high, and every
// bar stands on y = 4550. `total` (>= 1) is the count shown in the frame
// caption; `frameHeight` is the chart frame's height. `expectedStart` is what
// the window reads back from its expected bars after seeding them with the law.
[[nodiscard]] ChartLayout layoutChart(const PerMilleShares& actual, std::int64_t total, float frameHeight,
                                      const DigitArray<float>& expectedStart = expectedStartHeights());

} // namespace vorlind
