/*
 * Tests the finder of numbers by leading digit against two oracles: texts with their numbers
 * marked in brackets, and a plain split into runs of digits, commas and points. Each named case
 * first holds the run oracle to its marks, then asks `expectAnswersFrom` every question the finder
 * answers at every position. UTF-16 cases, digits outside 1-9, numbers planted across the UTF-16
 * search's blocks and across long stretches follow. Seeded random texts and the fuzzer's saved
 * inputs are then checked against each kernel's scan counts and against the run oracle at seeded
 * positions.
 */
#include "analysis/find/number_extents.h"
#include "analysis/scan/number_scan.h"
#include "analysis/scan/scan_kernels.h"

#include "case_name.h"
#include "kernels_here.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace vorlind {

// Makes a failing extent print as its half-open range and digit, such as "[0, 8) leading 1",
// instead of raw bytes.
void PrintTo(const NumberExtent& number, std::ostream* os)
{
    *os << '[' << number.begin << ", " << number.end << ") leading " << number.leadingDigit;
}

namespace {

using namespace std::string_view_literals;
using detail::ScanKernel;

// ---- Two oracles ------------------------------------------------------------

// A text with its numbers marked in brackets, "paid [1,234.50], then
// [0.0071].": the text without the brackets, and where the marks stood.
template <typename Unit>
struct Marked {
    // The marked text with every '[' and ']' removed; extents index into this, not into the marked
    // text.
    std::basic_string<Unit> text;
    // One extent per '[' in the order the marks open, each closed by the next ']'.
    std::vector<NumberExtent> numbers;
};

// Builds the text unit by unit, so a mark's position is the text's size when the mark is met. For
// "[0.0071]", '[' opens an extent at 0, ']' closes it at 6, and the leading digit is the first 1-9
// inside, here 7.
template <typename Unit>
Marked<Unit> unmark(std::basic_string_view<Unit> marked)
{
    Marked<Unit> out;
    for (const Unit c : marked) {
        if (c == Unit('[')) {
            // End and digit stay 0 until the matching ']' fills them in.
            out.numbers.push_back({out.text.size(), 0, 0});
        } else if (c == Unit(']')) {
            NumberExtent& number = out.numbers.back();
            number.end = out.text.size();
            // The text ends at the closing mark here, so the search never looks past this extent.
            const auto first = std::find_if(out.text.begin() + static_cast<std::ptrdiff_t>(number.begin),
                                            out.text.end(), [](Unit u) { return u >= Unit('1') && u <= Unit('9'); });
            // A marked run with no digit 1-9 gets digit 0.
            number.leadingDigit = first == out.text.end() ? 0 : static_cast<int>(*first - Unit('0'));
        } else {
            out.text.push_back(c);
        }
    }
    return out;
}

// The numbers read the plain way: split the text into runs of digits, commas
// and points, keep the runs that hold a digit 1-9, trim their points.
template <typename Unit>
std::vector<NumberExtent> numbersByRuns(std::basic_string_view<Unit> text)
{
    // Digits, commas and points all extend a run; '0' joins but never leads.
    auto inRun = [](Unit c) { return (c >= Unit('0') && c <= Unit('9')) || c == Unit(',') || c == Unit('.'); };
    // Commas and points are both trimmed from a run's ends, while zeros are kept.
    auto isPoint = [](Unit c) { return c == Unit(',') || c == Unit('.'); };
    std::vector<NumberExtent> numbers;
    std::size_t i = 0;
    while (i < text.size()) {
        if (!inRun(text[i])) {
            ++i;
            continue;
        }
        // The run is measured first, and `i` jumps past it, so each run is looked at once whatever
        // it holds.
        std::size_t begin = i;
        std::size_t end = i;
        while (end < text.size() && inRun(text[end]))
            ++end;
        i = end;
        int leading = 0;
        // Stops at the first digit 1-9; for "0,07" the leading digit is 7 though the extent starts
        // at the zero.
        for (std::size_t j = begin; j < end && leading == 0; ++j) {
            if (text[j] >= Unit('1') && text[j] <= Unit('9'))
                leading = static_cast<int>(text[j] - Unit('0'));
        }
        // A run of zeros and points, such as "0,0" or ",.,", is no number.
        if (leading == 0)
            continue;
        // Both trims end on a digit because the run holds one: ".,.00.5,.," covers ten units,
        // loses three at each end, and becomes [3, 7) over "00.5".
        while (isPoint(text[begin]))
            ++begin;
        while (isPoint(text[end - 1]))
            --end;
        numbers.push_back({begin, end, leading});
    }
    return numbers;
}

// Keeps the extents that lead with `digit`, in text order, which is the order every finder answer
// is compared in.
std::vector<NumberExtent> leadingWith(const std::vector<NumberExtent>& numbers, int digit)
{
    std::vector<NumberExtent> some;
    std::copy_if(numbers.begin(), numbers.end(), std::back_inserter(some),
                 [digit](const NumberExtent& n) { return n.leadingDigit == digit; });
    return some;
}

// Every question the finder answers, for every digit and each of `positions`,
// against the list of all the text's numbers.
template <typename Unit>
void expectAnswersFrom(std::basic_string_view<Unit> text, const std::vector<NumberExtent>& numbers,
                       const std::vector<std::size_t>& positions, const std::string& what)
{
    // `expected` is the oracle's answer for this digit; each finder call below must match it
    // exactly.
    for (int d = FirstDigit; d <= LastDigit; ++d) {
        const std::vector<NumberExtent> expected = leadingWith(numbers, d);
        ASSERT_EQ(numbersLeadingWith(text, d), expected) << what << ", digit " << d;

        // The expected lines are each number's own units followed by a newline, in text order, so
        // an empty list gives an empty string.
        std::basic_string<Unit> lines;
        for (const NumberExtent& n : expected) {
            lines.append(text.substr(n.begin, n.end - n.begin));
            lines.push_back(Unit('\n'));
        }
        ASSERT_TRUE(numberLinesLeadingWith(text, d) == lines) << what << ", digit " << d;

        // `k` runs one past the last number, so asking for the nth when there are only n must give
        // nothing.
        for (std::size_t k = 0; k <= expected.size(); ++k) {
            const auto nth = nthNumberLeadingWith(text, d, static_cast<std::int64_t>(k));
            if (k < expected.size())
                ASSERT_EQ(nth, expected[k]) << what << ", digit " << d << ", index " << k;
            else
                ASSERT_FALSE(nth) << what << ", digit " << d << ", index " << k;
        }

        for (const std::size_t at : positions) {
            // The first number beginning at or after `at` is what next must return, the one just
            // before it is what previous must return, and its index is the count before. With
            // numbers at 0 and 12 and `at` 12, next is the second, previous the first, the count
            // 1.
            const auto firstAfter =
                std::find_if(expected.begin(), expected.end(), [at](const NumberExtent& n) { return n.begin >= at; });
            const auto countBefore = firstAfter - expected.begin();
            const std::string where = what + ", digit " + std::to_string(d) + ", from " + std::to_string(at);

            const auto next = nextNumberLeadingWith(text, d, at);
            if (firstAfter == expected.end())
                ASSERT_FALSE(next) << where;
            else
                ASSERT_EQ(next, *firstAfter) << where;

            const auto previous = previousNumberLeadingWith(text, d, at);
            if (countBefore == 0)
                ASSERT_FALSE(previous) << where;
            else
                ASSERT_EQ(previous, *(firstAfter - 1)) << where;

            ASSERT_EQ(countNumbersLeadingWithBefore(text, d, at), countBefore) << where;
        }
    }
    // Splitting the tally at `at` puts each number whose start lies before `at` in the first half
    // and every other number in the second, so the two totals add up to all the numbers.
    for (const std::size_t at : positions) {
        const TallySplit split = tallyAround(text, at);
        for (int d = FirstDigit; d <= LastDigit; ++d) {
            const auto before = std::count_if(numbers.begin(), numbers.end(), [&](const NumberExtent& n) {
                return n.leadingDigit == d && n.begin < at;
            });
            const auto all = std::count_if(numbers.begin(), numbers.end(),
                                           [&](const NumberExtent& n) { return n.leadingDigit == d; });
            ASSERT_EQ(split.before.counts[d], before) << what << ", split at " << at << ", digit " << d;
            ASSERT_EQ(split.after.counts[d], all - before) << what << ", split at " << at << ", digit " << d;
        }
        ASSERT_EQ(split.before.total + split.after.total, static_cast<std::int64_t>(numbers.size()))
            << what << ", split at " << at;
    }
}

// For a text of 3 units this yields 0 to 4: every start, the end, and one beyond it.
std::vector<std::size_t> everyPosition(std::size_t size)
{
    std::vector<std::size_t> positions(size + 2);
    for (std::size_t i = 0; i < positions.size(); ++i)
        positions[i] = i; // and one past the end, which is clamped
    return positions;
}

// ---- Named texts --------------------------------------------------------------

struct ExtentCase {
    const char* name;
    std::string_view marked;

    friend void PrintTo(const ExtentCase& c, std::ostream* out) { *out << c.name; }
};

// Each case is marked text, so the expected extents come from the marks and the run oracle must
// agree with them before anything else is checked.
const ExtentCase extentCases[] = {
    {"empty", ""},
    {"sentence", "paid [1,234.50], then [0.0071]."},
    {"thousands_and_decimals_whole", "[1,234.50]"},
    {"leading_zeros_are_part_of_it", "[0.0071]"},
    {"zero_point_five_starts_at_the_zero", "[0.5]"},
    {"points_at_both_ends_left_out", ",[5],"},
    {"several_points_at_the_ends", ".,.[00.5],.,"},
    {"point_before_a_digit_left_out", ".[5]"},
    {"trailing_point_left_out", "[100]."},
    {"iso_date_is_three", "[1998]-[04]-[02]"},
    {"exponent_is_two", "[1]e[5]"},
    {"clock_time", "[12]:[30]"},
    {"minus_sign_outside", "-[0.25]"},
    {"comma_joins", "[3,5] and [3.5]"},
    {"spaced_thousands_zero_groups_are_none", "[1] 000 000"},
    {"only_zeros_and_points", "0,0 000 0.0 ,., 0"},
    {"at_the_very_start_and_end", "[7] apples, [12]"},
    {"letters_between", "A[4] x[2]y[3]"},
    {"crlf_lines", "[12]\r\n[34]\r\n[56]"},
    {"zero_after_separator", "x [05] y"},
    {"round_numbers", "[10,000] [2000.00] [300]"},
    {"high_bytes_split", "[7]\xb9[3]\xff[2]"},
    {"nul_splits", "[4]\0[8]"sv},
    {"utf8_euro_sign", "[5] \xe2\x82\xac[40,00]"},
    {"slash_and_signs", "[1]/[2]-[3]+[4]*[5]"},
    {"every_digit", "[1] [2] [3] [4] [5] [6] [7] [8] [9]"},
    {"same_digit_inside", "[1771] [7117] [70,007]"},
};

class ExtentCaseTest : public ::testing::TestWithParam<ExtentCase> {};

// Agreement of marks and runs is asserted first, so a wrong mark shows as an oracle failure
// instead of a finder failure.
TEST_P(ExtentCaseTest, FindsTheMarkedNumbers)
{
    const Marked<char> marked = unmark(GetParam().marked);
    const std::string_view text = marked.text;
    ASSERT_EQ(numbersByRuns(text), marked.numbers) << "the oracle disagrees with the marks";
    expectAnswersFrom(text, marked.numbers, everyPosition(text.size()), GetParam().name);
    // The scan's total must equal the number of marks, tying the finder to the counter.
    EXPECT_EQ(scanLeadingDigits(text).total, static_cast<std::int64_t>(marked.numbers.size()));
}

INSTANTIATE_TEST_SUITE_P(Texts, ExtentCaseTest, ::testing::ValuesIn(extentCases), CaseName{});

// Code units outside ASCII split numbers, even those whose low byte is a
// digit, a comma or a point.
TEST(NumberExtents, Utf16NeighboursOutsideAsciiSplit)
{
    // Each case must come out as the run oracle reads it, where any unit above ASCII splits,
    // whatever its low byte.
    const std::u16string_view cases[] = {
        u"[1,234.50] \u00fcber [7]",
        u"[5]\u0131[2]",       // low byte '1'
        u"[5]\u0130[2]",       // low byte '0'
        u"[5]\u012c[2]\u012e", // low bytes ',' and '.'
        u"[5]\u8030[2]",
        u"\uff11\uff12 [3]", // full-width digits
        u"\u00b2[9]\u00b9",  // superscripts
        u"[6]\u20ac[4]\u00a0[0,5]",
        u"\u00e9t\u00e9 [2024]\u2013[25]",
    };
    for (const std::u16string_view c : cases) {
        const Marked<char16_t> marked = unmark(c);
        const std::u16string_view text = marked.text;
        ASSERT_EQ(numbersByRuns(text), marked.numbers);
        // The case's index, from its place in the array, names it in failures.
        expectAnswersFrom(text, marked.numbers, everyPosition(text.size()), "case " + std::to_string(&c - cases));
    }
}

TEST(NumberExtents, DigitsOutsideOneToNineFindNothing)
{
    // None of these is a digit 1-9; every question must answer empty or zero.
    for (const int digit : {0, 10, -1}) {
        EXPECT_FALSE(nextNumberLeadingWith("1 2 3"sv, digit, 0));
        EXPECT_FALSE(previousNumberLeadingWith("1 2 3"sv, digit, 5));
        EXPECT_EQ(countNumbersLeadingWithBefore("1 2 3"sv, digit, 5), 0);
        EXPECT_TRUE(numbersLeadingWith("1 2 3"sv, digit).empty());
    }
}

// Numbers longer than the 32-unit blocks that the UTF-16 search skips by, and
// digits in every place within a block, so the block edges are crossed.
TEST(NumberExtents, FindsAcrossTheUnitBlocks)
{
    // Moves the five-unit number across the first hundred places of a 200-unit text, so it starts
    // at every place within a block and crosses block edges.
    for (std::size_t at = 0; at < 100; ++at) {
        std::u16string text(200, u'x');
        text.replace(at, 5, u"0,7,1");
        const std::u16string_view view = text;
        const std::vector<NumberExtent> numbers{{at, at + 5, 7}};
        ASSERT_EQ(nextNumberLeadingWith(view, 7, 0), numbers[0]) << at;
        ASSERT_EQ(previousNumberLeadingWith(view, 7, view.size()), numbers[0]) << at;
        // The '1' inside "0,7,1" is not its leading digit, so no number leads with 1.
        ASSERT_FALSE(nextNumberLeadingWith(view, 1, 0)) << at;
        ASSERT_FALSE(previousNumberLeadingWith(view, 1, view.size())) << at;
    }
}

// A long text is searched in stretches of some thousands of characters; a
// number whose joiners reach back across a stretch's edge still begins where
// its run begins.
TEST(NumberExtents, FindsAcrossLongStretches)
{
    std::string text(140'000, 'x');
    const std::string_view plants[] = {"0,000000000000000000000000000000000000000000000000000007", "7", "0.7", "9,999"};
    std::vector<std::size_t> positions{0, text.size()};
    std::size_t at = 10;
    // Edges at 32768, 65536, 98304 and 131072 bytes; the long plant stretches its joiners back
    // across each.
    for (const std::size_t edge :
         {std::size_t{1} << 15, std::size_t{1} << 16, 3 * (std::size_t{1} << 15), std::size_t{1} << 17}) {
        for (const std::string_view plant : plants) {
            // Puts half of each plant before the edge unless the previous plant already passed
            // that point; `at` only grows, so plants never overlap and an 'x' always lies between
            // them.
            at = std::max(at, edge - plant.size() / 2);
            text.replace(at, plant.size(), plant);
            // Asks from each plant's start, one unit in, its middle and its end.
            positions.insert(positions.end(), {at, at + 1, at + plant.size() / 2, at + plant.size()});
            at += plant.size() + 1;
        }
    }
    // Every unit here is ASCII, so widening keeps each value and the same extents hold in code
    // units.
    const std::u16string wide(text.begin(), text.end());
    expectAnswersFrom(std::string_view(text), numbersByRuns(std::string_view(text)), positions, "bytes");
    expectAnswersFrom(std::u16string_view(wide), numbersByRuns(std::u16string_view(wide)), positions, "units");
}

// ---- Against the scan, on every kernel ------------------------------------------

// Texts over an alphabet rich in what joins and splits numbers, with runs
// long enough to cross the scan's blocks. Seeded, so a failure repeats.
std::string randomText(std::mt19937_64& rng, std::size_t length)
{
    // Repeated commas, points and zeros weight the draw toward what joins numbers.
    static constexpr std::string_view alphabet = "0123456789,.,.000 \t\n-e\xb2\xc3\xff";
    // The range includes `alphabet.size()`, one extra outcome that yields any byte at all.
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size());
    std::uniform_int_distribution<int> anyByte(0, 255);
    std::string text;
    while (text.size() < length) {
        const std::size_t i = pick(rng);
        text.push_back(i == alphabet.size() ? static_cast<char>(anyByte(rng)) : alphabet[i]);
    }
    return text;
}

struct Sample {
    std::string bytes;
    std::u16string units;
    std::string what;
};

// Built once on first use and shared by both tests below.
const std::vector<Sample>& samples()
{
    static const std::vector<Sample> all = [] {
        std::vector<Sample> texts;
        std::mt19937_64 rng(20261213);
        std::uniform_int_distribution<std::size_t> lengths(0, 600);
        for (int round = 0; round < 300; ++round) {
            // Every fiftieth round draws 10,000 characters instead of at most 600.
            std::string text = randomText(rng, round % 50 == 0 ? 10'000 : lengths(rng));
            std::u16string wide(text.begin(), text.end());
            for (std::size_t i = 0; i < wide.size(); ++i) {
                // The cast through unsigned char keeps a high byte such as 0xff as unit 0x00ff,
                // not a sign-extended 0xffff.
                wide[i] = static_cast<char16_t>(static_cast<unsigned char>(text[i]));
                if (i % 7 == 3)
                    wide[i] = static_cast<char16_t>(wide[i] | 0x100); // low byte kept, not ASCII
            }
            texts.push_back({std::move(text), std::move(wide), "round " + std::to_string(round)});
        }
        // The fuzzer's saved inputs, read as bytes and as code units.
        for (const auto& entry : std::filesystem::directory_iterator(VORLIND_FUZZ_CORPUS)) {
            std::ifstream in(entry.path(), std::ios::binary);
            std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            // Bytes are paired into units in the machine's byte order; an odd last byte is
            // dropped.
            std::u16string units(bytes.size() / 2, u'\0');
            std::memcpy(units.data(), bytes.data(), units.size() * sizeof(char16_t));
            texts.push_back({std::move(bytes), std::move(units), entry.path().filename().string()});
        }
        return texts;
    }();
    return all;
}

class ExtentsOnKernelTest : public ::testing::TestWithParam<const ScanKernel*> {};

// For each kernel and each sample, the count of numbers found per digit must equal the scan's
// count, in bytes and in code units.
TEST_P(ExtentsOnKernelTest, AsManyNumbersFoundAsTheScanCounts)
{
    const ScanKernel& kernel = *GetParam();
    for (const Sample& s : samples()) {
        const DigitArray<std::int64_t> byteCounts = detail::scanWith(kernel, std::string_view(s.bytes)).counts;
        const DigitArray<std::int64_t> unitCounts = detail::scanWith(kernel, std::u16string_view(s.units)).counts;
        for (int d = FirstDigit; d <= LastDigit; ++d) {
            ASSERT_EQ(static_cast<std::int64_t>(numbersLeadingWith(std::string_view(s.bytes), d).size()), byteCounts[d])
                << s.what << ", digit " << d;
            ASSERT_EQ(static_cast<std::int64_t>(numbersLeadingWith(std::u16string_view(s.units), d).size()),
                      unitCounts[d])
                << s.what << " in code units, digit " << d;
        }
    }
}

// One instance per kernel this machine runs, named after that kernel.
INSTANTIATE_TEST_SUITE_P(Kernels, ExtentsOnKernelTest, ::testing::ValuesIn(detail::kernelsHere()),
                         detail::KernelName{});

// Every answer, at a few dozen seeded positions of each text, against the
// numbers read the plain way.
TEST(NumberExtents, AnswersAgreeWithTheRunsOnRandomTexts)
{
    // A fixed seed, so the positions repeat along with the texts.
    std::mt19937_64 rng(7);
    for (const Sample& s : samples()) {
        for (const bool wide : {false, true}) {
            const std::size_t size = wide ? s.units.size() : s.bytes.size();
            // The start and the end are always asked, plus 24 places drawn from 0 to the size
            // inclusive.
            std::vector<std::size_t> positions{0, size};
            std::uniform_int_distribution<std::size_t> anywhere(0, size);
            for (int i = 0; i < 24; ++i)
                positions.push_back(anywhere(rng));
            if (wide)
                expectAnswersFrom(std::u16string_view(s.units), numbersByRuns(std::u16string_view(s.units)), positions,
                                  s.what + " in code units");
            else
                expectAnswersFrom(std::string_view(s.bytes), numbersByRuns(std::string_view(s.bytes)), positions,
                                  s.what);
        }
    }
}

} // namespace
} // namespace vorlind
