/*
 * Cuts the text into the parts to read, then feeds each part, one piece at a time, to a DigitsScan
 * and a DuplicateCount together, so a single pass fills both. Each part is closed with endText()
 * on both before the next part starts. The result pairs the scan's tally with the duplicated
 * numbers and their total.
 */
#include "window/digittests/digit_tests_count.h"

#include <algorithm>

namespace vorlind {

std::optional<DigitTestsCount> countDigitTests(std::u16string_view text, const std::vector<TextRange>* ranges,
                                               const std::atomic<bool>* cancelled,
                                               const std::function<void(int)>& progress)
{
    std::vector<std::u16string_view> parts;
    if (ranges == nullptr) {
        parts.push_back(text);
    } else {
        for (const TextRange& range : *ranges) {
            // A range running past the text's end is cut back to it, and a range that is then
            // empty or reversed is dropped.
            const std::size_t end = std::min(range.end, text.size());
            if (range.begin < end)
                parts.push_back(text.substr(range.begin, end - range.begin));
        }
    }
    // units is the size of every part together, so the last piece reports 100, and the division
    // below runs only when at least one unit exists.
    std::size_t units = 0;
    for (const std::u16string_view part : parts)
        units += part.size();

    DigitsScan scan;
    DuplicateCount duplicates;
    std::size_t read = 0;
    for (const std::u16string_view part : parts) {
        // A number cut by a piece's end counts once; each part is a text of
        // its own.
        for (std::size_t at = 0; at < part.size(); at += CountPieceUnits) {
            if (cancelled != nullptr && cancelled->load(std::memory_order_relaxed))
                return std::nullopt;
            const std::u16string_view piece = part.substr(at, CountPieceUnits);
            scan.feed(piece);
            duplicates.feed(piece);
            read += piece.size();
            if (progress)
                progress(static_cast<int>(read * 100 / units));
        }
        scan.endText();
        duplicates.endText();
    }
    // Checked once more after the last piece, so a cancel that arrives during it still returns
    // nothing.
    if (cancelled != nullptr && cancelled->load(std::memory_order_relaxed))
        return std::nullopt;
    return DigitTestsCount{scan.tally(), {duplicates.duplicates(), duplicates.total()}};
}

} // namespace vorlind
