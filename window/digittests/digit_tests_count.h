#pragma once

#include "analysis/digit_tests/digits_tally.h"
#include "analysis/digit_tests/duplicated_numbers.h"
#include "analysis/text_range.h"

#include <string_view>
#include <vector>

namespace vorlind {

// Everything the Digit Tests window shows of a text, from one pass over it:
// the tally every digit test reads its bins from, and the numbers written
// more than once. Switching tests reads this, never the text again.
struct DigitTestsCount {
    DigitsTally tally;
    Duplicates duplicates;
};

// The whole text, or only `ranges` of it, each read as a text of its own, as
// the leading-digit scan reads a selection or a column's cells. Plain C++, so
// it runs on a thread of its own.
[[nodiscard]] DigitTestsCount countDigitTests(std::u16string_view text, const std::vector<TextRange>* ranges);

} // namespace vorlind
