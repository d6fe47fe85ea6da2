#pragma once

#include "analysis/find/number_extents.h"
#include "analysis/leading_digit_tally.h"
#include "analysis/text_range.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vorlind {

// The number scan and the number finder over chosen ranges of a text (a
// selection, the cells of a column) rather than the whole of it. Each range is
// read as a text of its own, as if cut out and pasted alone: a number never
// runs from one range into the next, and a range that starts inside a number
// reads the rest of it as a number. So a column's cells tally exactly as the
// column pasted alone would, and the finder selects and copies only numbers
// that the tally counted.
//
// The ranges are in text order and apart (each ends at or before the next
// begins); a range reaching past the text's end is cut at it, so ranges kept
// from an older text never read outside the text. Positions and extents are
// in the whole text. The whole text is the single range [0, size).

// One pass of the scan over each range.
[[nodiscard]] LeadingDigitTally scanLeadingDigits(std::string_view text, std::span<const TextRange> ranges) noexcept;
[[nodiscard]] LeadingDigitTally scanLeadingDigits(std::u16string_view text, std::span<const TextRange> ranges) noexcept;

// The first number leading with `digit` in the ranges that begins at or after
// `from`; the caller wraps.
[[nodiscard]] std::optional<NumberExtent>
nextNumberLeadingWith(std::string_view text, std::span<const TextRange> ranges, int digit, std::size_t from) noexcept;
[[nodiscard]] std::optional<NumberExtent> nextNumberLeadingWith(std::u16string_view text,
                                                                std::span<const TextRange> ranges, int digit,
                                                                std::size_t from) noexcept;

// The last number leading with `digit` in the ranges that begins before
// `from`; the caller wraps.
[[nodiscard]] std::optional<NumberExtent> previousNumberLeadingWith(std::string_view text,
                                                                    std::span<const TextRange> ranges, int digit,
                                                                    std::size_t from) noexcept;
[[nodiscard]] std::optional<NumberExtent> previousNumberLeadingWith(std::u16string_view text,
                                                                    std::span<const TextRange> ranges, int digit,
                                                                    std::size_t from) noexcept;

// How many numbers in the ranges lead with `digit` and begin before
// `position`.
[[nodiscard]] std::int64_t countNumbersLeadingWithBefore(std::string_view text, std::span<const TextRange> ranges,
                                                         int digit, std::size_t position) noexcept;
[[nodiscard]] std::int64_t countNumbersLeadingWithBefore(std::u16string_view text, std::span<const TextRange> ranges,
                                                         int digit, std::size_t position) noexcept;

// The tallies of the ranges' numbers that begin before `position` and of
// those that begin at or after it; their sum is the ranges' scan.
[[nodiscard]] TallySplit tallyAround(std::string_view text, std::span<const TextRange> ranges,
                                     std::size_t position) noexcept;
[[nodiscard]] TallySplit tallyAround(std::u16string_view text, std::span<const TextRange> ranges,
                                     std::size_t position) noexcept;

// The ranges' numbers leading with `digit` as they stand in the text, one a
// line, in text order.
[[nodiscard]] std::string numberLinesLeadingWith(std::string_view text, std::span<const TextRange> ranges, int digit);
[[nodiscard]] std::u16string numberLinesLeadingWith(std::u16string_view text, std::span<const TextRange> ranges,
                                                    int digit);

} // namespace vorlind
