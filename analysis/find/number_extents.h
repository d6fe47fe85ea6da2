#pragma once

#include "analysis/leading_digit_tally.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorlind {

// Where a number stands in a text, as the user sees it: the maximal run of
// digits, commas and full stops that holds the number's leading digit, less
// any comma or full stop at either end. "paid 1,234.50, then 0.0071." holds
// «1,234.50» and «0.0071». A run holds at most one number, since only the
// other characters split numbers, and a run of zeros, commas and points alone
// holds none.
//
// Positions count characters: bytes in a std::string_view, code units in a
// std::u16string_view (where every unit outside ASCII splits numbers, as in
// the scan).
struct NumberExtent {
    std::size_t begin = 0; // the first character of the number
    std::size_t end = 0;   // one past its last
    int leadingDigit = 0;  // 1-9

    friend constexpr bool operator==(const NumberExtent&, const NumberExtent&) = default;
};

// The numbers are in text order, and a number is "before" a position when it
// begins before it, even if its leading digit comes later ("0.07" with the
// position between the zeros). A digit outside 1-9 finds nothing.

// The first number leading with `digit` that begins at or after `from`.
// Stepping on from a number's end finds the next one; the caller wraps.
[[nodiscard]] std::optional<NumberExtent> nextNumberLeadingWith(std::string_view text, int digit,
                                                                std::size_t from) noexcept;
[[nodiscard]] std::optional<NumberExtent> nextNumberLeadingWith(std::u16string_view text, int digit,
                                                                std::size_t from) noexcept;

// The last number leading with `digit` that begins before `from`. Stepping
// back from a number's begin finds the one before it; the caller wraps.
[[nodiscard]] std::optional<NumberExtent> previousNumberLeadingWith(std::string_view text, int digit,
                                                                    std::size_t from) noexcept;
[[nodiscard]] std::optional<NumberExtent> previousNumberLeadingWith(std::u16string_view text, int digit,
                                                                    std::size_t from) noexcept;

// How many numbers lead with `digit` and begin before `position`: one pass
// of the scan over the text before it.
[[nodiscard]] std::int64_t countNumbersLeadingWithBefore(std::string_view text, int digit,
                                                         std::size_t position) noexcept;
[[nodiscard]] std::int64_t countNumbersLeadingWithBefore(std::u16string_view text, int digit,
                                                         std::size_t position) noexcept;

// The tallies of the numbers that begin before `position` and of those that
// begin at or after it, in one pass of the scan over the whole text. Their
// sum is scanLeadingDigits(text).
struct TallySplit {
    LeadingDigitTally before;
    LeadingDigitTally after;
};
[[nodiscard]] TallySplit tallyAround(std::string_view text, std::size_t position) noexcept;
[[nodiscard]] TallySplit tallyAround(std::u16string_view text, std::size_t position) noexcept;

// The number leading with `digit` that comes `index` (from 0) in text order.
[[nodiscard]] std::optional<NumberExtent> nthNumberLeadingWith(std::string_view text, int digit,
                                                               std::int64_t index) noexcept;
[[nodiscard]] std::optional<NumberExtent> nthNumberLeadingWith(std::u16string_view text, int digit,
                                                               std::int64_t index) noexcept;

// Every number leading with `digit`, in text order.
[[nodiscard]] std::vector<NumberExtent> numbersLeadingWith(std::string_view text, int digit);
[[nodiscard]] std::vector<NumberExtent> numbersLeadingWith(std::u16string_view text, int digit);

// Those numbers as they stand in the text, one a line, each line ended by
// "\n": ready for the clipboard.
[[nodiscard]] std::string numberLinesLeadingWith(std::string_view text, int digit);
[[nodiscard]] std::u16string numberLinesLeadingWith(std::u16string_view text, int digit);

} // namespace vorlind
