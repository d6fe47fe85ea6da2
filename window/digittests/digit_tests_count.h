#pragma once

#include "analysis/digit_tests/digits_tally.h"
#include "analysis/digit_tests/duplicated_numbers.h"
#include "analysis/text_range.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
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

// How many code units are read between two looks at `cancelled` and two
// reports of progress.
inline constexpr std::size_t CountPieceUnits = std::size_t{4} << 20;

// The whole text, or only `ranges` of it, each read as a text of its own, as
// the leading-digit scan reads a selection or a column's cells. Plain C++, so
// it runs on a thread of its own. It reads a piece at a time, says after each
// how many per cent of the units to read it has read, and stops with nothing
// once `cancelled` is set.
[[nodiscard]] std::optional<DigitTestsCount> countDigitTests(std::u16string_view text,
                                                             const std::vector<TextRange>* ranges,
                                                             const std::atomic<bool>* cancelled = nullptr,
                                                             const std::function<void(int)>& progress = {});

} // namespace vorlind
