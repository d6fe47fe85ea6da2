#pragma once

#include "analysis/leading_digit_tally.h"

#include <string_view>

namespace vorlind {

// Finds the numbers in free text and tallies their leading digits.
//
// The commas, full stops and zeros are transparent: they neither start nor end
// a number, so "1,234.50" is one number and "0.0071" leads with 7. Each maximal
// run of the digits 1-9 that remains is one number, and its first digit is the
// leading digit. Every other character (letters, signs, spaces, line breaks,
// bytes of multi-byte characters) separates numbers.
[[nodiscard]] LeadingDigitTally scanLeadingDigits(std::string_view text) noexcept;

// The same over UTF-16 code units, read in place: every code unit outside
// ASCII is a separator, even one whose low byte looks like a digit.
[[nodiscard]] LeadingDigitTally scanLeadingDigits(std::u16string_view text) noexcept;

} // namespace vorlind
