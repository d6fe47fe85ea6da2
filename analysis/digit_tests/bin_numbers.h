#pragma once

#include "analysis/digit_tests/digit_test.h"
#include "analysis/find/number_extents.h"

#include <optional>
#include <string_view>
#include <vector>

namespace vorlind {

// From a digit test's bin back to its numbers in the text, for the
// drill-down: the same numbers the tally counted (digits_tally.h), found where
// they stand.

// The bin of `test` that a number as written falls in ("1,234.50" is bin 2 of
// the second digit, "49" of the first two digits), or none when it has too
// few digits for the test or is no number.
[[nodiscard]] std::optional<int> binOf(DigitTest test, std::string_view number) noexcept;

// Every number of the text in bin `bin` of `test`, in text order.
[[nodiscard]] std::vector<NumberExtent> numbersInBin(std::string_view text, DigitTest test, int bin);
[[nodiscard]] std::vector<NumberExtent> numbersInBin(std::u16string_view text, DigitTest test, int bin);

// Every place the number `written` stands in the text as a whole number
// ("1,000" is not found in "21,000"), in text order: a duplicated number's
// occurrences.
[[nodiscard]] std::vector<NumberExtent> occurrencesOf(std::string_view text, std::string_view written);
[[nodiscard]] std::vector<NumberExtent> occurrencesOf(std::u16string_view text, std::string_view written);

} // namespace vorlind
