/*
 * Checks the ranged number finders against an oracle: each range is cut out of the text, its
 * numbers are found digit by digit with numbersLeadingWith, and their offsets are shifted back
 * into the whole text. expectAsIfCutOut compares the ranged tally, the newline-joined number lines
 * per digit, the next, previous and count queries at every position up to one past the end, and
 * the before/after tally split. Fixed cases, non-ASCII edges, long aligned ranges and random texts
 * all go through it. Fixed cases are also widened to UTF-16 and run again.
 */
#include "analysis/find/ranged_numbers.h"
#include "analysis/scan/number_scan.h"

#include "case_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace vorlind {

// Declared so gtest can print the NumberExtent held in a failed optional comparison.
void PrintTo(const NumberExtent& number, std::ostream* os);

namespace {

// The ranges' numbers by their definition: each range cut out and read as a
// text of its own, its numbers placed back in the whole text.
template <typename Unit>
std::vector<NumberExtent> numbersByCutting(std::basic_string_view<Unit> text, const std::vector<TextRange>& ranges)
{
    std::vector<NumberExtent> all;
    for (const TextRange& range : ranges) {
        // Ranges are clamped to the text, and an inverted or past-the-end range becomes an empty
        // cut. On "71 72" (size 5), {3, 9} cuts [3, 5) = "72" and {12, 20} cuts nothing.
        const std::size_t begin = std::min(range.begin, text.size());
        const std::size_t end = std::min(range.end, text.size());
        const auto cut = text.substr(begin, end > begin ? end - begin : 0);
        for (int d = FirstDigit; d <= LastDigit; ++d) {
            // Offsets come back relative to the cut; adding begin places them in the whole text.
            for (NumberExtent number : numbersLeadingWith(cut, d)) {
                number.begin += begin;
                number.end += begin;
                all.push_back(number);
            }
        }
    }
    // Numbers are gathered digit by digit, so they are sorted back into text order; the position
    // queries below search this order.
    std::sort(all.begin(), all.end(), [](const NumberExtent& a, const NumberExtent& b) { return a.begin < b.begin; });
    return all;
}

// Every ranged call at every position against the numbers found by cutting.
template <typename Unit>
void expectAsIfCutOut(std::basic_string_view<Unit> text, const std::vector<TextRange>& ranges)
{
    // The expected tally is counted from the oracle's numbers, not from any scan.
    const std::vector<NumberExtent> numbers = numbersByCutting(text, ranges);
    LeadingDigitTally whole;
    for (const NumberExtent& number : numbers) {
        ++whole.counts[number.leadingDigit];
        ++whole.total;
    }
    EXPECT_EQ(scanLeadingDigits(text, ranges), whole);

    for (int d = FirstDigit; d <= LastDigit; ++d) {
        std::vector<NumberExtent> leading;
        std::copy_if(numbers.begin(), numbers.end(), std::back_inserter(leading),
                     [d](const NumberExtent& n) { return n.leadingDigit == d; });
        // Expected lines for digit d: each number's own characters followed by one line feed, in
        // text order, and empty when there are none.
        std::basic_string<Unit> lines;
        for (const NumberExtent& n : leading) {
            lines.append(text.substr(n.begin, n.end - n.begin));
            lines.push_back(Unit('\n'));
        }
        EXPECT_EQ(numberLinesLeadingWith(text, ranges, d), lines) << "digit " << d;

        // p runs to size + 1, so a query starting past the end is checked too.
        for (std::size_t p = 0; p <= text.size() + 1; ++p) {
            // next is the first number starting at or after p, and before counts those starting
            // earlier. With begins 0 and 6 and p = 3, next is the one at 6, before is 1, and
            // previous is the one at 0.
            const auto next = std::find_if(leading.begin(), leading.end(), [p](const auto& n) { return n.begin >= p; });
            const auto before = static_cast<std::int64_t>(next - leading.begin());
            const std::optional<NumberExtent> expectedNext =
                next == leading.end() ? std::nullopt : std::optional<NumberExtent>(*next);
            const std::optional<NumberExtent> expectedPrevious =
                before == 0 ? std::nullopt : std::optional<NumberExtent>(*(next - 1));
            EXPECT_EQ(nextNumberLeadingWith(text, ranges, d, p), expectedNext) << "digit " << d << " from " << p;
            EXPECT_EQ(previousNumberLeadingWith(text, ranges, d, p), expectedPrevious)
                << "digit " << d << " from " << p;
            EXPECT_EQ(countNumbersLeadingWithBefore(text, ranges, d, p), before) << "digit " << d << " at " << p;
            // The split does not depend on d, so it is checked once per position.
            if (d == FirstDigit) {
                const TallySplit split = tallyAround(text, ranges, p);
                // Counts numbers of every digit that begin before p, which is what the before half
                // must hold.
                const auto firstAfter =
                    std::count_if(numbers.begin(), numbers.end(), [p](const auto& n) { return n.begin < p; });
                EXPECT_EQ(split.before.total, firstAfter) << "at " << p;
                EXPECT_EQ(split.before.total + split.after.total, whole.total) << "at " << p;
                for (int e = FirstDigit; e <= LastDigit; ++e)
                    EXPECT_EQ(split.before.counts[e] + split.after.counts[e], whole.counts[e]) << "at " << p;
            }
        }
    }
}

// One fixed case: the name used in test names and failure output, the text, and its ranges.
struct RangedCase {
    const char* name;
    std::string_view text;
    std::vector<TextRange> ranges;
};

// Every text here is ASCII, so widening byte by byte to UTF-16 keeps the ranges' offsets valid.
const RangedCase rangedCases[] = {
    {"whole_text_is_one_range", "paid 1,234.50 then 71; 0.0072, 17 at 7%.\n9,177 and 77.", {{0, 54}}},
    {"no_ranges_hold_nothing", "71 72 73", {}},
    {"empty_ranges", "71 72 73", {{0, 0}, {3, 3}, {8, 8}}},
    // "1,234" cut after its comma reads as 234 alone; "0.07" cut between its
    // zeros as 07, leading with 7.
    {"ranges_cut_numbers", "1,234 and 0.07 and 55", {{2, 5}, {12, 14}, {19, 20}}},
    // Adjacent ranges do not join: 12|34 is two numbers.
    {"adjacent_ranges_stay_apart", "1234 5678", {{0, 2}, {2, 4}, {5, 9}}},
    // A column: the second tab-separated cell of each line.
    {"cells_of_a_column", "a\t17\tx\nb\t2,500\ty\r\nc\t\tz\nd\t0.09", {{2, 4}, {9, 14}, {20, 20}, {25, 29}}},
    // Ranges kept from an older, longer text are cut at the text's end.
    {"ranges_past_the_end", "71 72", {{0, 2}, {3, 9}, {12, 20}}},
};

void PrintTo(const RangedCase& row, std::ostream* os)
{
    *os << row.name;
}

class RangedNumbersTest : public ::testing::TestWithParam<RangedCase> {};

TEST_P(RangedNumbersTest, EachRangeReadsAsIfCutOutAndPastedAlone)
{
    expectAsIfCutOut(GetParam().text, GetParam().ranges);
    const std::u16string wide(GetParam().text.begin(), GetParam().text.end());
    expectAsIfCutOut(std::u16string_view(wide), GetParam().ranges);
}

// CaseName{} is the parameter name generator for the instantiated test names.
INSTANTIATE_TEST_SUITE_P(Find, RangedNumbersTest, ::testing::ValuesIn(rangedCases), CaseName{});

// Code units outside ASCII beside the ranges' edges split numbers, whatever
// their low byte.
TEST(RangedNumbers, UnitsOutsideAsciiAtTheEdges)
{
    const std::u16string text = u"\u0831"
                                "5\u0932\t\u20AC7,5\u0661\n2";
    expectAsIfCutOut(std::u16string_view(text), {{0, 3}, {4, 8}, {10, 11}});
}

// Ranges long enough for the block kernels beside short ones, on every
// alignment: both ways of scanning a range count alike.
TEST(RangedNumbers, LongAndShortRangesCountAlike)
{
    // Builds at least 1300 characters of numbers i*7919 % 1000, with ",0" after every third and a
    // tab after every fifth, so shift + 1160 stays inside the text.
    std::string text;
    for (int i = 0; text.size() < 1300; ++i)
        text += std::to_string(i * 7919 % 1000) + (i % 3 == 0 ? ",0" : "") + (i % 5 == 0 ? "\t" : " ");
    // The shift of 37 moves every range onto a different alignment.
    for (const std::size_t shift : {std::size_t{0}, std::size_t{37}}) {
        // A 5-unit range, then 275, 619 and 260 units, with a one-unit gap at shift + 280 and
        // adjacent ranges meeting at shift + 900.
        const std::vector<TextRange> ranges{
            {shift, shift + 5}, {shift + 5, shift + 280}, {shift + 281, shift + 900}, {shift + 900, shift + 1160}};
        SCOPED_TRACE(shift);
        expectAsIfCutOut(std::string_view(text), ranges);
    }
}

// Random texts of digits, joiners and separators, random ranges in order.
TEST(RangedNumbers, RandomTextsAndRanges)
{
    // A fixed seed keeps every round repeatable.
    std::mt19937 random(17);
    // The comma and the zero appear twice, so they are drawn more often.
    const std::string_view alphabet = "0123456789,.,0 \t\nx";
    for (int round = 0; round < 60; ++round) {
        // Lengths run from 0 to 39, so the empty text is included.
        std::string text(random() % 40, ' ');
        for (char& c : text)
            c = alphabet[random() % alphabet.size()];
        std::vector<TextRange> ranges;
        // Each range begins 0 to 3 past the last range's end plus a 0 to 2 gap, spans 0 to 6
        // units, and the ranges run to about three units past the text's end.
        for (std::size_t at = 0; at < text.size() + 3;) {
            const std::size_t begin = at + random() % 4;
            const std::size_t end = begin + random() % 7;
            ranges.push_back({begin, end});
            at = end + random() % 3;
        }
        SCOPED_TRACE(text);
        expectAsIfCutOut(std::string_view(text), ranges);
        // 0 and 10 are not leading digits, so every query must find nothing and count zero.
        for (const int notADigit : {0, 10}) {
            EXPECT_EQ(nextNumberLeadingWith(text, ranges, notADigit, 0), std::nullopt);
            EXPECT_EQ(previousNumberLeadingWith(text, ranges, notADigit, text.size()), std::nullopt);
            EXPECT_EQ(countNumbersLeadingWithBefore(text, ranges, notADigit, text.size()), 0);
        }
    }
}

} // namespace
} // namespace vorlind
