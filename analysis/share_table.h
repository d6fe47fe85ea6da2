#pragma once

#include "analysis/digit_array.h"
#include "analysis/leading_digit_tally.h"

#include <cstdint>

namespace vorlind {

// Shares in parts per thousand, indexed by leading digit.
using PerMilleShares = DigitArray<std::int32_t>;

// The logarithmic first-digit law, 1000 * log10(1 + 1/d) rounded: the share of
// numbers expected to lead with each digit. The nine add up to exactly 1000.
inline constexpr PerMilleShares ExpectedPerMille{{301, 176, 125, 97, 79, 67, 58, 51, 46}};

// The per-mille share of each leading digit in the tally, truncated (2 of 3
// gives 666): count * 1000 / total. Worked in 64 bits, so a digit that leads
// more than two million numbers still gets its true share.
// A tally with no numbers has no shares: all nine are 0.
[[nodiscard]] PerMilleShares actualPerMille(const LeadingDigitTally& tally) noexcept;

} // namespace vorlind
