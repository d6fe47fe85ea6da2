#include "window/digittests/digit_tests_count.h"

#include <algorithm>

namespace vorlind {

DigitTestsCount countDigitTests(std::u16string_view text, const std::vector<TextRange>* ranges)
{
    DigitsScan scan;
    DuplicateCount duplicates;
    const auto feed = [&](std::u16string_view part) {
        scan.feed(part);
        scan.endText();
        duplicates.feed(part);
        duplicates.endText();
    };
    if (ranges == nullptr) {
        feed(text);
    } else {
        for (const TextRange& range : *ranges) {
            const std::size_t end = std::min(range.end, text.size());
            if (range.begin < end)
                feed(text.substr(range.begin, end - range.begin));
        }
    }
    return {scan.tally(), {duplicates.duplicates(), duplicates.total()}};
}

} // namespace vorlind
