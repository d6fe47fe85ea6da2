/*
 * Checks how each digit test (first, second, first two, first three, last two) bins the numbers of
 * a text, and the figures built from those bins. Texts go through tallyDigits or a DigitsScan into
 * a DigitsTally, binCounts splits that per test, and binFit, numbersInBin and the duplicate
 * counters work from there. The results are held to a literal reference (reference::writtenNumbers
 * and significantDigits) and to the leading-digit scan. Each block pass this machine can run is
 * held to the plain pass, whole and in pieces. Random inputs come from fixed seeds, so every
 * failure repeats.
 */
#include "analysis/digit_tests/bin_fit.h"
#include "analysis/digit_tests/bin_numbers.h"
#include "analysis/digit_tests/digit_test.h"
#include "analysis/digit_tests/digits_kernels.h"
#include "analysis/digit_tests/digits_tally.h"
#include "analysis/digit_tests/duplicated_numbers.h"
#include "analysis/fit_statistics.h"
#include "analysis/scan/number_scan.h"
#include "tests/reference/written_numbers.h"

#include "case_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace vorlind {

// Declared in vorlind itself, beside DuplicatedNumber, so gtest's argument-dependent lookup finds
// it and failing vector comparisons print "count x number".
void PrintTo(const DuplicatedNumber& number, std::ostream* out)
{
    *out << number.count << " x " << number.number;
}

namespace {

// ---- What each test takes from a number -------------------------------------

struct TakenCase {
    // Also the parameter's name through CaseName, so it may hold only letters, digits and
    // underscores.
    std::string name;
    std::string text;
    // The bin each test puts the text's one number in, as written; empty
    // where the number has too few digits for the test.
    std::string first, second, firstTwo, firstThree, lastTwo;
};

// Each row holds one number. Leading zeros are skipped, so "0.0071" has the significant digits 71:
// two digits fill first, second and first-two, but first-three and last-two need three. "0012" is
// the same case. "0.00" holds no significant digit and counts nothing, leaving only the 8.
const TakenCase takenCases[] = {
    {"amount_with_cents", "1,234.50", "1", "2", "12", "123", "50"},
    {"zeros_before_the_leading_digit", "0.0071", "7", "1", "71", "", ""},
    {"several_points", "1.2.3", "1", "2", "12", "123", "23"},
    {"one_digit", "7", "7", "", "", "", ""},
    {"round_hundred", "100", "1", "0", "10", "100", "00"},
    {"zeros_inside", "4,009", "4", "0", "40", "400", "09"},
    {"points_at_either_end_dropped", ".49,", "4", "9", "49", "", ""},
    {"long_number_keeps_its_last_two", "987654321", "9", "8", "98", "987", "21"},
    {"signs_and_letters_around", "-3y", "3", "", "", "", ""},
    {"run_of_zeros_is_no_number", "0.00 , 8", "8", "", "", "", ""},
    {"last_two_never_the_leading_digit", "0012", "1", "2", "12", "", ""},
};

class TakenTest : public ::testing::TestWithParam<TakenCase> {};

// The one bin a test counts the text's one number in, as written.
std::string countedBin(const DigitsTally& tally, DigitTest test)
{
    // The bin's label is returned only when exactly one bin holds 1 and the total is 1. A number
    // counted twice, or in two bins, finds no such bin and fails the total check below.
    const BinCounts bins = binCounts(tally, test);
    for (int b = 0; b < binCount(test); ++b) {
        if (bins.counts[static_cast<std::size_t>(b)] == 1 && bins.total == 1)
            return binLabel(test, b);
    }
    // Reaching here means the test took nothing from the text; any other total is a fault.
    EXPECT_EQ(bins.total, 0) << nameOf(test);
    return "";
}

TEST_P(TakenTest, EachTestCountsTheNumberInItsBin)
{
    const TakenCase& c = GetParam();
    // The UTF-16 text is the bytes widened one per unit, so both tallies must put the number in
    // the same bins.
    for (const DigitsTally& tally :
         {tallyDigits(std::string_view(c.text)), tallyDigits(std::u16string(c.text.begin(), c.text.end()))}) {
        EXPECT_EQ(countedBin(tally, DigitTest::First), c.first);
        EXPECT_EQ(countedBin(tally, DigitTest::Second), c.second);
        EXPECT_EQ(countedBin(tally, DigitTest::FirstTwo), c.firstTwo);
        EXPECT_EQ(countedBin(tally, DigitTest::FirstThree), c.firstThree);
        EXPECT_EQ(countedBin(tally, DigitTest::LastTwo), c.lastTwo);
    }
}

INSTANTIATE_TEST_SUITE_P(Numbers, TakenTest, ::testing::ValuesIn(takenCases), CaseName{});

// ---- Against the literal reference ------------------------------------------

// Texts of numbers as ledgers write them, with zeros, points and other
// characters (a byte outside ASCII too) mixed in.
std::string randomText(std::mt19937& rng, std::size_t size)
{
    // Zeros are weighted four times, and the last two bytes lie outside ASCII. sizeof counts the
    // closing NUL, so the top index is sizeof - 2.
    static constexpr char Alphabet[] = "0000123456789,,..  \t\nx-\xc3\xa9";
    std::uniform_int_distribution<std::size_t> pick(0, sizeof Alphabet - 2);
    std::string text;
    for (std::size_t i = 0; i < size; ++i)
        text.push_back(Alphabet[pick(rng)]);
    return text;
}

// The bins the reference puts each number in, counted.
BinCounts referenceCounts(std::string_view text, DigitTest test)
{
    BinCounts bins;
    // One zeroed slot per bin, so a bin the reference never takes still compares as 0.
    bins.counts.assign(static_cast<std::size_t>(binCount(test)), 0);
    for (const std::string& number : reference::writtenNumbers(text)) {
        const std::string digits = reference::significantDigits(number);
        std::optional<std::string> taken;
        // The first test takes every number's leading digit. Second and first-two need two
        // significant digits; first-three and last-two need three, so last-two never reaches back
        // to the leading digit.
        switch (test) {
        case DigitTest::First:
            taken = digits.substr(0, 1);
            break;
        case DigitTest::Second:
            if (digits.size() >= 2)
                taken = digits.substr(1, 1);
            break;
        case DigitTest::FirstTwo:
            if (digits.size() >= 2)
                taken = digits.substr(0, 2);
            break;
        case DigitTest::FirstThree:
            if (digits.size() >= 3)
                taken = digits.substr(0, 3);
            break;
        case DigitTest::LastTwo:
            if (digits.size() >= 3)
                taken = digits.substr(digits.size() - 2);
            break;
        }
        // A number too short for the test adds to no bin and not to the total, so totals differ
        // from test to test.
        if (!taken)
            continue;
        // The bin is found by its label ("07", "123"), which also checks that binLabel and the
        // tally agree on the bin order.
        for (int b = 0; b < binCount(test); ++b) {
            if (binLabel(test, b) == *taken)
                ++bins.counts[static_cast<std::size_t>(b)];
        }
        ++bins.total;
    }
    return bins;
}

TEST(DigitsTally, EveryTestAgreesWithTheReferenceOnRandomTexts)
{
    std::mt19937 rng(2026);
    for (int round = 0; round < 200; ++round) {
        // Sizes run 1, 8, 15 … up to 1394 characters.
        const std::string text = randomText(rng, 1 + static_cast<std::size_t>(round) * 7);
        const DigitsTally tally = tallyDigits(text);
        for (const DigitTest test : AllDigitTests)
            ASSERT_EQ(binCounts(tally, test), referenceCounts(text, test)) << nameOf(test) << " of \"" << text << '"';
        // The first test is the scan's tally.
        const LeadingDigitTally scanned = scanLeadingDigits(text);
        // BinCounts index the first test's bins from 0 for digit 1; LeadingDigitTally indexes
        // counts by the digit itself, hence d - 1 against d.
        const BinCounts first = binCounts(tally, DigitTest::First);
        ASSERT_EQ(first.total, scanned.total);
        for (int d = FirstDigit; d <= LastDigit; ++d)
            ASSERT_EQ(first.counts[static_cast<std::size_t>(d - 1)], scanned.counts[d]);
    }
}

TEST(DigitsTally, PiecesCutAnywhereGiveTheWholeTextsTally)
{
    std::mt19937 rng(7);
    for (int round = 0; round < 40; ++round) {
        const std::string text = randomText(rng, 60);
        const DigitsTally whole = tallyDigits(text);
        // Both cuts reach 0 and the text's end, so empty pieces are fed too. Each cut pair gets a
        // fresh DigitsScan.
        for (std::size_t cut = 0; cut <= text.size(); ++cut) {
            for (std::size_t second = cut; second <= text.size(); second += 13) {
                DigitsScan scan;
                scan.feed(std::string_view(text).substr(0, cut));
                scan.feed(std::string_view(text).substr(cut, second - cut));
                scan.feed(std::string_view(text).substr(second));
                ASSERT_EQ(scan.tally(), whole) << '"' << text << "\" cut at " << cut << " and " << second;
            }
        }
    }
}

TEST(DigitsTally, EndTextStopsANumberRunningIntoTheNextText)
{
    DigitsScan scan;
    scan.feed(std::string_view("12"));
    scan.endText();
    scan.feed(std::string_view("34"));
    // "12" and "34" stay two numbers of two digits. Joined as 1234, they would give one first-two
    // count and one first-three count.
    EXPECT_EQ(binCounts(scan.tally(), DigitTest::FirstTwo).total, 2);
    EXPECT_EQ(binCounts(scan.tally(), DigitTest::FirstThree).total, 0);
}

TEST(DigitsTally, CodeUnitsOutsideAsciiSeparateEvenWithADigitsLowByte)
{
    // U+0131 has the low byte 0x31, '1'.
    const DigitsTally tally = tallyDigits(std::u16string_view(u"2\u01315"));
    // The unit splits "2" and "5" into two one-digit numbers: two first digits, and no number long
    // enough for a second.
    EXPECT_EQ(binCounts(tally, DigitTest::First).total, 2);
    EXPECT_EQ(binCounts(tally, DigitTest::Second).total, 0);
}

// ---- Every pass of this machine against the plain one -----------------------

// The passes this machine can run: the block-pass suites run once per pass,
// so a fault in one instruction set's pass names it.
std::vector<const detail::DigitsKernel*> digitsKernelsHere()
{
    std::vector<const detail::DigitsKernel*> kernels;
    for (const detail::DigitsKernel& kernel : detail::builtDigitsKernels()) {
        // Passes built for instruction sets this processor lacks are left out, so no suite
        // instance runs them.
        if (kernel.runsHere())
            kernels.push_back(&kernel);
    }
    return kernels;
}

const detail::DigitsKernel& plainKernel()
{
    // The plain pass is taken as the first built kernel; every block pass is compared with it.
    return detail::builtDigitsKernels().front();
}

struct DigitsKernelName {
    std::string operator()(const ::testing::TestParamInfo<const detail::DigitsKernel*>& row) const
    {
        // Each instance is named after its kernel, so a failure names the instruction set.
        return std::string(row.param->name);
    }
};

class DigitsKernelTest : public ::testing::TestWithParam<const detail::DigitsKernel*> {
protected:
    // A text through the pass under test in pieces cut at `cuts`.
    template <typename Unit>
    DigitsTally inPieces(std::basic_string_view<Unit> text, std::initializer_list<std::size_t> cuts) const
    {
        // The counts and the open number are carried from call to call, as a DigitsScan keeps
        // them, so a number cut by a piece goes on in the next.
        detail::DigitsCounts counts;
        DigitsScan::OpenNumber open;
        std::size_t from = 0;
        const auto feed = [&](std::size_t to) {
            // Chosen at compile time: byte texts go to the kernel's byte pass, UTF-16 texts to its
            // unit pass.
            if constexpr (sizeof(Unit) == 1)
                GetParam()->bytes(text.data() + from, text.data() + to, counts, open);
            else
                GetParam()->units(text.data() + from, text.data() + to, counts, open);
            from = to;
        };
        // Cuts must rise and stay within the text; the last feed runs to the end, so the final
        // piece may be empty.
        for (const std::size_t cut : cuts)
            feed(cut);
        feed(text.size());
        // Both the counts and the still-open number go to tallyOf, so a number that runs to the
        // text's end is part of the result compared.
        return detail::tallyOf(counts, open);
    }
};

TEST_P(DigitsKernelTest, EachTestTakesWhatItShouldFromANumberAnywhereInABlock)
{
    // Each number of the table at every place of two blocks and more, so
    // that it starts, ends and is cut at every place a block pass handles
    // apart, among separators that keep it alone.
    for (const TakenCase& c : takenCases) {
        // The number moves through 200 starting places after spaces, and 0 to 149 line feeds
        // follow it. Each shift lands its start, end and length on another place in a block.
        for (std::size_t at = 0; at < 200; ++at) {
            std::string text(at, ' ');
            text += c.text;
            text.append(static_cast<std::size_t>(at * 7 % 150), '\n');
            // Expected is the number alone, through the default path: padding with separators must
            // change nothing.
            const DigitsTally expected = tallyDigits(std::string_view(c.text));
            ASSERT_EQ(detail::tallyDigitsWith(*GetParam(), text), expected) << c.name << " at " << at;
            ASSERT_EQ(detail::tallyDigitsWith(*GetParam(), std::u16string(text.begin(), text.end())), expected)
                << c.name << " at " << at;
        }
    }
}

TEST_P(DigitsKernelTest, NumbersOfAnyLengthAcrossBlocksAgreeWithTheReference)
{
    // Numbers up to four blocks long, some with zeros and points, one at
    // each place, some running to the end of the text.
    std::mt19937 rng(64);
    // Lengths go one by one up to 70, then in steps of 17 up to 257.
    for (std::size_t length = 1; length <= 260; length += length < 70 ? 1 : 17) {
        for (std::size_t at = 0; at < 140; at += 3) {
            std::string number;
            for (std::size_t i = 0; i < length; ++i)
                number.push_back("1234567890,.00"[rng() % 14]);
            // The number starts on a digit from 1 to 9, so it has a leading digit right at its
            // start.
            number.front() = static_cast<char>('1' + rng() % 9);
            // Odd places end with " 5 ", so the long number is followed by another; even places
            // leave it running to the text's end.
            const std::string text = std::string(at, 'x') + number + (at % 2 == 0 ? "" : " 5 ");
            const DigitsTally expected = detail::tallyDigitsWith(plainKernel(), text);
            // Only the plain pass is held to the reference here; the others are held to the plain
            // pass below.
            if (GetParam() == &plainKernel()) {
                for (const DigitTest test : AllDigitTests)
                    ASSERT_EQ(binCounts(expected, test), referenceCounts(text, test)) << text;
            }
            ASSERT_EQ(detail::tallyDigitsWith(*GetParam(), text), expected) << text;
            ASSERT_EQ(detail::tallyDigitsWith(*GetParam(), std::u16string(text.begin(), text.end())), expected) << text;
        }
    }
}

TEST_P(DigitsKernelTest, RandomTextsAgreeWithThePlainPassWholeAndInPieces)
{
    // (The plain pass is held to the reference on such texts above.)
    std::mt19937 rng(2027);
    for (int round = 0; round < 300; ++round) {
        const std::string text = randomText(rng, 1 + static_cast<std::size_t>(round) * 5);
        const std::string_view bytes = text;
        const DigitsTally tally = detail::tallyDigitsWith(*GetParam(), bytes);
        ASSERT_EQ(tally, detail::tallyDigitsWith(plainKernel(), bytes)) << '"' << text << '"';
        // The first cut lies in [0, size], the second in [first, size].
        const std::size_t first = rng() % (text.size() + 1);
        const std::size_t second = first + rng() % (text.size() - first + 1);
        ASSERT_EQ(inPieces(bytes, {first, second}), tally) << '"' << text << "\" cut at " << first << ", " << second;
        const std::u16string units(text.begin(), text.end());
        ASSERT_EQ(inPieces(std::u16string_view(units), {first, second}), tally) << '"' << text << '"';
    }
}

TEST_P(DigitsKernelTest, LongTextsOfManyNumbersAgreeWithThePlainPass)
{
    // Tens of thousands of numbers, now and then one of thousands of digits:
    // a pass that gathers numbers' digits in a buffer empties it many times,
    // and cuts numbers short and long as it does.
    std::mt19937 rng(99);
    for (int round = 0; round < 6; ++round) {
        std::string text;
        while (text.size() < 120'000) {
            const bool longOne = rng() % 200 == 0;
            // About one number in 200 is long: 500 up to 20,499 digits in even rounds, 500 up to
            // 3,499 in odd ones.
            const std::size_t length = longOne ? 500 + rng() % (round % 2 == 0 ? 20'000 : 3'000) : 1 + rng() % 12;
            for (std::size_t i = 0; i < length; ++i)
                text.push_back("1234567890,.00"[rng() % 14]);
            // Every character added here separates numbers, so the lengths above are the numbers'
            // own.
            text.push_back(" \n\t-x"[rng() % 5]);
        }
        const std::string_view bytes = text;
        const DigitsTally expected = detail::tallyDigitsWith(plainKernel(), bytes);
        ASSERT_EQ(detail::tallyDigitsWith(*GetParam(), bytes), expected) << "round " << round;
        // The text is at least 120,000 characters, so the modulus is never zero.
        const std::size_t first = rng() % text.size();
        const std::size_t second = first + rng() % (text.size() - first);
        ASSERT_EQ(inPieces(bytes, {first, second}), expected) << "round " << round;
        const std::u16string units(text.begin(), text.end());
        ASSERT_EQ(inPieces(std::u16string_view(units), {first, second}), expected) << "round " << round;
    }
}

TEST_P(DigitsKernelTest, CodeUnitsOutsideAsciiSeparateWhateverTheirLowByte)
{
    // Units whose low byte is a digit, a point or zero, and units from
    // 0x8000 up, among digits, over several blocks.
    std::mt19937 rng(16);
    static constexpr char16_t Units[] = u"0123456789,.  \u0131\u0130\u012e\u8031\uff10\u0100";
    for (int round = 0; round < 100; ++round) {
        std::u16string text;
        for (int i = 0; i < 50 + round * 4; ++i)
            text.push_back(Units[rng() % (std::size(Units) - 1)]);
        const DigitsTally expected = detail::tallyDigitsWith(plainKernel(), text);
        ASSERT_EQ(detail::tallyDigitsWith(*GetParam(), text), expected);
        ASSERT_EQ(inPieces(std::u16string_view(text), {text.size() / 3, text.size() / 2}), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Kernels, DigitsKernelTest, ::testing::ValuesIn(digitsKernelsHere()), DigitsKernelName{});

// ---- What each test expects --------------------------------------------------

TEST(DigitTest, ExpectedSharesOfEachTestAddUpToOne)
{
    for (const DigitTest test : AllDigitTests) {
        double sum = 0;
        for (int b = 0; b < binCount(test); ++b)
            sum += expectedShare(test, b);
        // Shares must sum to one within 1e-12 for every test, including the 900 bins of the first
        // three digits.
        EXPECT_NEAR(sum, 1.0, 1e-12) << nameOf(test);
    }
}

TEST(DigitTest, SecondDigitSharesAreThePublishedOnes)
{
    // 11.97 % for 0 down to 8.50 % for 9.
    EXPECT_NEAR(expectedShare(DigitTest::Second, 0), 0.11968, 1e-5);
    EXPECT_NEAR(expectedShare(DigitTest::Second, 9), 0.08500, 1e-5);
    // The first-two test's bin 0 is "10", whose share is log10(1 + 1/10).
    EXPECT_NEAR(expectedShare(DigitTest::FirstTwo, 0), std::log10(1.1), 1e-15);
}

TEST(DigitTest, NamesAndLabelsReadBack)
{
    for (const DigitTest test : AllDigitTests)
        EXPECT_EQ(digitTestNamed(nameOf(test)), test);
    // Names that belong to no test give nullopt.
    EXPECT_EQ(digitTestNamed("third"), std::nullopt);
    // Last-two labels are zero-padded to two digits; first-three bins start at 100, so bin 899 is
    // "999".
    EXPECT_EQ(binLabel(DigitTest::LastTwo, 7), "07");
    EXPECT_EQ(binLabel(DigitTest::FirstThree, 899), "999");
    EXPECT_EQ(binLabel(DigitTest::Second, 0), "0");
}

// ---- The figures --------------------------------------------------------------

TEST(BinFit, FirstDigitFiguresAreTheChartsFigures)
{
    std::mt19937 rng(11);
    const std::string text = randomText(rng, 5000);
    const FitStatistics chart = fitStatistics(scanLeadingDigits(text));
    // The same text goes through both the chart's path and the bin path, and each figure must
    // match.
    const BinFit fit = binFit(DigitTest::First, binCounts(tallyDigits(text), DigitTest::First));
    ASSERT_EQ(fit.total, chart.total);
    for (int d = FirstDigit; d <= LastDigit; ++d) {
        // Bins index digit d at d - 1, the chart at d.
        const DigitFit& bin = fit.bins[static_cast<std::size_t>(d - 1)];
        EXPECT_EQ(bin.count, chart.digits[d].count);
        EXPECT_DOUBLE_EQ(bin.expectedShare, chart.digits[d].expectedShare);
        EXPECT_DOUBLE_EQ(bin.z, chart.digits[d].z);
    }
    EXPECT_DOUBLE_EQ(fit.meanAbsoluteDeviation, chart.meanAbsoluteDeviation);
    EXPECT_EQ(fit.band, chart.band);
    EXPECT_DOUBLE_EQ(fit.chiSquare, chart.chiSquare);
    // Nine bins, less one.
    EXPECT_EQ(fit.degreesOfFreedom, 8);
    // Only the p-value is compared within a tolerance; every other figure must match as a double.
    EXPECT_NEAR(fit.chiSquarePValue, chart.chiSquarePValue, 1e-12);
    EXPECT_DOUBLE_EQ(fit.kolmogorovSmirnov, chart.kolmogorovSmirnov);
    EXPECT_DOUBLE_EQ(fit.kolmogorovSmirnovCritical, chart.kolmogorovSmirnovCritical);
}

TEST(BinFit, ChiSquareChanceMatchesPublishedCriticalValues)
{
    struct Known {
        int degreesOfFreedom;
        double x;
        double p;
    };
    // Critical values from printed chi-square tables.
    for (const Known k : {Known{1, 3.8415, 0.05}, Known{1, 6.6349, 0.01}, Known{9, 16.919, 0.05},
                          Known{89, 112.022, 0.05}, Known{99, 123.225, 0.05}}) {
        // The tolerance fits tables printed to four or five figures.
        EXPECT_NEAR(chiSquareSurvival(k.x, k.degreesOfFreedom), k.p, 2e-5) << k.degreesOfFreedom;
    }
    // Two degrees of freedom have the closed form exp(-x/2).
    EXPECT_NEAR(chiSquareSurvival(5.0, 2), std::exp(-2.5), 1e-14);
    for (const double x : {0.5, 7.0, 15.5, 40.0})
        EXPECT_NEAR(chiSquareSurvival(x, 8), chiSquareSurvival8(x), 1e-13) << x;
    // At x = 0 the chance is exactly 1, even at 899 degrees of freedom.
    EXPECT_EQ(chiSquareSurvival(0, 899), 1.0);
}

TEST(BinFit, BandsAreEachTestsOwn)
{
    // Counts exactly proportional to what the first-two test expects (to a
    // count) lie well within its close band; the last two digits have none.
    BinCounts expected;
    for (int b = 0; b < binCount(DigitTest::FirstTwo); ++b) {
        // A million numbers spread by the expected shares and rounded, so the total is close to,
        // not exactly, 1,000,000.
        expected.counts.push_back(std::llround(1e6 * expectedShare(DigitTest::FirstTwo, b)));
        expected.total += expected.counts.back();
    }
    const BinFit close = binFit(DigitTest::FirstTwo, expected);
    EXPECT_EQ(close.band, ConformityBand::Close);
    // 90 bins less one.
    EXPECT_EQ(close.degreesOfFreedom, 89);

    // Every number in one bin of 90: far beyond the marginal limit 0.0022.
    BinCounts spike;
    spike.counts.assign(90, 0);
    // Bin 39 is "49", the first-two bins starting at "10".
    spike.counts[39] = 500;
    spike.total = 500;
    const BinFit spiked = binFit(DigitTest::FirstTwo, spike);
    EXPECT_EQ(spiked.band, ConformityBand::Nonconformity);
    EXPECT_TRUE(spiked.bins[39].standsOut());
    EXPECT_GT(spiked.bins[39].signedZ(), 0);
    // Bin 0 holds nothing, so it falls short of its share and its signed z is negative.
    EXPECT_LT(spiked.bins[0].signedZ(), 0);

    BinCounts even;
    even.counts.assign(100, 10);
    even.total = 1000;
    // 1,000 numbers, ten in each of the 100 bins, so the chi-square comes out exactly 0 and its
    // chance 1. The last-two test has no conformity band.
    const BinFit lastTwo = binFit(DigitTest::LastTwo, even);
    EXPECT_EQ(lastTwo.band, std::nullopt);
    EXPECT_DOUBLE_EQ(lastTwo.chiSquare, 0);
    EXPECT_EQ(lastTwo.chiSquarePValue, 1.0);
}

TEST(BinFit, NoNumbersLeaveTheExpectedSharesAndAChanceOfOne)
{
    const BinFit fit = binFit(DigitTest::FirstThree, binCounts(DigitsTally{}, DigitTest::FirstThree));
    // An empty tally still gives all 900 first-three bins, each with its expected share.
    EXPECT_EQ(fit.bins.size(), 900U);
    EXPECT_EQ(fit.total, 0);
    EXPECT_EQ(fit.chiSquarePValue, 1.0);
    // Bin 0 is "100", with share log10(1 + 1/100).
    EXPECT_DOUBLE_EQ(fit.bins[0].expectedShare, std::log10(1.01));
}

// ---- From a bin back to its numbers --------------------------------------------

TEST(BinNumbers, EachBinHoldsTheNumbersItCountedWhereTheyStand)
{
    std::mt19937 rng(3);
    for (int round = 0; round < 20; ++round) {
        const std::string text = randomText(rng, 300);
        const DigitsTally tally = tallyDigits(text);
        const std::vector<std::string> written = reference::writtenNumbers(std::string_view(text));
        for (const DigitTest test : AllDigitTests) {
            const BinCounts counts = binCounts(tally, test);
            std::size_t found = 0;
            for (int b = 0; b < binCount(test); ++b) {
                // The extents a bin lists must match its count, bin its text back to the same bin,
                // and be a number the reference writes.
                const std::vector<NumberExtent> numbers = numbersInBin(text, test, b);
                ASSERT_EQ(static_cast<std::int64_t>(numbers.size()), counts.counts[static_cast<std::size_t>(b)])
                    << nameOf(test) << ' ' << binLabel(test, b) << " of \"" << text << '"';
                for (const NumberExtent& number : numbers) {
                    const std::string_view there =
                        std::string_view(text).substr(number.begin, number.end - number.begin);
                    EXPECT_EQ(binOf(test, there), b);
                    EXPECT_NE(std::find(written.begin(), written.end(), there), written.end()) << there;
                }
                if (test == DigitTest::First) {
                    // For the first test, bin b holds the numbers that lead with the digit b + 1.
                    EXPECT_EQ(numbers, numbersLeadingWith(text, b + 1));
                }
                found += numbers.size();
            }
            // Summed over bins, the numbers found equal the test's total, so no number is listed
            // in two bins.
            EXPECT_EQ(static_cast<std::int64_t>(found), counts.total);
        }
    }
}

TEST(BinNumbers, ANumberIsFoundOnlyWhole)
{
    // "21,000" and "1000" are other numbers and do not match. The points around ".1,000." are no
    // part of it, so that match spans 14 to 19. The "x" separates, so the last match starts at 22.
    const std::u16string text = u"1,000 21,000 .1,000. x1,000 1000";
    const std::vector<NumberExtent> found = occurrencesOf(std::u16string_view(text), "1,000");
    ASSERT_EQ(found.size(), 3U);
    EXPECT_EQ(found[0].begin, 0U);
    EXPECT_EQ(found[1].begin, 14U);
    EXPECT_EQ(found[1].end, 19U);
    EXPECT_EQ(found[2].begin, 22U);
    // 49 is first-two bin 39. "0.0071" has only two significant digits, too few for last-two, and
    // "0.0" holds no number.
    EXPECT_EQ(binOf(DigitTest::FirstTwo, "49,000"), 39);
    EXPECT_EQ(binOf(DigitTest::LastTwo, "0.0071"), std::nullopt);
    EXPECT_EQ(binOf(DigitTest::First, "0.0"), std::nullopt);
}

// ---- Duplicated numbers -------------------------------------------------------

TEST(DuplicatedNumbers, MostFrequentFirstTiesInTheOrderTheyFirstAppear)
{
    // Twelve numbers: 7, 5, 5, 7, 1,000, 5, 1,000, 1000, 9, 0.5, 5, 0.5. The ties at two come in
    // the order first seen: 7, 1,000, then 0.5. 1000 and 9 appear once and are left out.
    const Duplicates found = duplicatedNumbers(std::string_view("7 5 5 7 1,000 5 1,000. 1000 9 0.5 .5 0.5"));
    // ".5" is written "5": the point before it is no part of the number.
    const std::vector<DuplicatedNumber> expected = {{"5", 4}, {"7", 2}, {"1,000", 2}, {"0.5", 2}};
    EXPECT_EQ(found.numbers, expected);
    EXPECT_EQ(found.total, 12);
}

TEST(DuplicatedNumbers, AgreeWithTheReferenceAtEveryCut)
{
    std::mt19937 rng(5);
    for (int round = 0; round < 30; ++round) {
        const std::string text = randomText(rng, 80);
        std::map<std::string, std::int64_t> counts;
        const std::vector<std::string> numbers = reference::writtenNumbers(std::string_view(text));
        for (const std::string& number : numbers)
            ++counts[number];
        const Duplicates whole = duplicatedNumbers(text);
        EXPECT_EQ(whole.total, static_cast<std::int64_t>(numbers.size()));
        std::size_t repeated = 0;
        for (const DuplicatedNumber& d : whole.numbers) {
            // Each number listed must carry the reference's count and appear more than once.
            EXPECT_EQ(d.count, counts[d.number]) << d.number;
            EXPECT_GT(d.count, 1);
        }
        for (const auto& [number, count] : counts)
            repeated += count > 1 ? 1 : 0;
        // The list holds every repeated number, the UTF-16 text's list as well.
        EXPECT_EQ(whole.numbers.size(), repeated);
        EXPECT_EQ(duplicatedNumbers(std::u16string(text.begin(), text.end())).numbers.size(), repeated);

        for (std::size_t cut = 0; cut <= text.size(); ++cut) {
            DuplicateCount count;
            count.feed(std::string_view(text).substr(0, cut));
            count.feed(std::string_view(text).substr(cut));
            // endText closes the last number before the duplicates are read.
            count.endText();
            ASSERT_EQ(count.duplicates(), whole.numbers) << '"' << text << "\" cut at " << cut;
        }
    }
}

// The reference's duplicated numbers: most frequent first, ties in the order
// they first appear.
std::vector<DuplicatedNumber> referenceDuplicates(std::string_view text)
{
    std::map<std::string, std::pair<std::int64_t, std::size_t>> seen; // count, first place
    const std::vector<std::string> numbers = reference::writtenNumbers(text);
    for (std::size_t i = 0; i < numbers.size(); ++i)
        ++seen.try_emplace(numbers[i], 0, i).first->second.first;
    std::vector<std::pair<std::size_t, DuplicatedNumber>> repeated;
    for (const auto& [number, found] : seen)
        if (found.first > 1)
            repeated.push_back({found.second, {number, found.first}});
    // Higher counts first; equal counts by first place.
    std::sort(repeated.begin(), repeated.end(), [](const auto& a, const auto& b) {
        return a.second.count != b.second.count ? a.second.count > b.second.count : a.first < b.first;
    });
    std::vector<DuplicatedNumber> expected;
    for (auto& [first, number] : repeated)
        expected.push_back(std::move(number));
    return expected;
}

// Tens of thousands of different numbers, some written again and again, some
// longer than 16 characters, exactly 16 or fewer, with commas and full stops at
// their ends and separators outside ASCII between them: the same numbers in
// the same order, whole, as UTF-16 and in pieces that cut numbers.
TEST(DuplicatedNumbers, MatchTheReferenceInOrderAcrossManyDifferentNumbers)
{
    std::mt19937 rng(11);
    static constexpr std::string_view Separators[] = {" ", "\t", "\n", " -", "\xc3\xa9", "x", "/"};
    // Half of the picks add nothing. Points and commas go both before and after each number, where
    // they must be dropped.
    static constexpr std::string_view Ends[] = {"", "", "", ".", ",", ".,"};
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<std::size_t> length(1, 24);
    std::string text;
    for (int i = 0; i < 60'000; ++i) {
        text += Ends[rng() % std::size(Ends)];
        const int kind = percent(rng);
        // Values "0.0" to "399.9", 4,000 in all, so many repeat.
        if (kind < 30) { // one of a few hundred, written many times
            text += std::to_string(rng() % 400) + "." + std::to_string(rng() % 10);
        } else if (kind < 35) { // 15 to 19 characters, each written a few times, as often as many others
            // 14 to 17 twos and then 0 to 99 make 15 to 19 characters, around the 16-character
            // length.
            text += std::string(14 + rng() % 4, '2') + std::to_string(rng() % 100);
        } else { // mostly different: digits, commas and full stops, up to 24 characters
            const std::size_t n = length(rng);
            for (std::size_t c = 0; c < n; ++c)
                text.push_back("0123456789012345678,."[rng() % 21]);
            // Ends on a digit from 1 to 9, so the drawn commas and points never end the number.
            text.push_back(static_cast<char>('1' + rng() % 9));
        }
        text += Ends[rng() % std::size(Ends)];
        text += Separators[rng() % std::size(Separators)];
    }
    const std::vector<DuplicatedNumber> expected = referenceDuplicates(text);
    // Over 500 repeated numbers, so the order and the ties are tried at scale.
    ASSERT_GT(expected.size(), 500U);
    const std::int64_t total = static_cast<std::int64_t>(reference::writtenNumbers(std::string_view(text)).size());

    const Duplicates whole = duplicatedNumbers(text);
    EXPECT_EQ(whole.total, total);
    EXPECT_EQ(whole.numbers, expected);
    const std::u16string wide(text.begin(), text.end()); // each byte a unit: é's two bytes separate as one unit does
    EXPECT_EQ(duplicatedNumbers(wide).numbers, expected);
    for (const std::size_t piece : {std::size_t{7}, std::size_t{64}, std::size_t{4099}}) {
        DuplicateCount count;
        // Pieces of 7, 64 and 4,099 characters cut numbers at many different places.
        for (std::size_t at = 0; at < text.size(); at += piece)
            count.feed(std::string_view(text).substr(at, piece));
        count.endText();
        EXPECT_EQ(count.total(), total) << "pieces of " << piece;
        EXPECT_EQ(count.duplicates(), expected) << "pieces of " << piece;
    }
}

TEST(DuplicatedNumbers, ManyDifferentNumbersGrowTheTableWithoutLosingCounts)
{
    std::string text;
    for (int i = 1; i <= 5000; ++i)
        text += std::to_string(i) + ' ';
    text += "4321 17";
    const Duplicates found = duplicatedNumbers(text);
    // Each of 1 to 5,000 is written once before 4321 and 17 come again. Both reach two, and 17 was
    // seen first, so it comes first; the total is 5,002.
    const std::vector<DuplicatedNumber> expected = {{"17", 2}, {"4321", 2}};
    EXPECT_EQ(found.numbers, expected);
    EXPECT_EQ(found.total, 5002);
}

} // namespace
} // namespace vorlind
