#include "analysis/scan/number_scan.h"
#include "analysis/scan/plain_scan.h"
#include "analysis/scan/scan_kernels.h"

#include "case_name.h"
#include "kernels_here.h"
#include "tally_helpers.h"
#include "tests/reference/ordered_passes.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace vorlind {
namespace {

using namespace std::string_view_literals;
using detail::KernelName;
using detail::kernelsHere;
using detail::ScanKernel;
using detail::scanWith;
using detail::totalled;

struct ScanCase {
    const char* name;
    std::string_view text;
    std::string_view leadingDigits; // expected, one per number
};

// Texts as users paste them, and the ones that pin down what joins and what
// splits a number.
const ScanCase scanCases[] = {
    {"empty", "", ""},
    {"only_zeros_and_points", "0 0.0 000", ""},
    {"only_separators", " \t\r\n-+$%abc", ""},
    {"thousands_and_decimals", "1,234.50", "1"},
    {"leading_zeros_after_point", "0.0071", "7"},
    {"minus_sign_separates", "-0.25", "2"},
    {"comma_joins", "3,5", "3"},
    {"point_joins", "3.5", "3"},
    {"spaced_thousands", "1 000 000", "1"},
    {"iso_date", "1998-04-02", "142"},
    {"clock_time", "12:30", "13"},
    {"exponent_splits", "1e5", "15"},
    {"letters_split", "A4 x2y3", "423"},
    {"number_at_very_end", "abc 7", "7"},
    {"number_at_very_start", "9 abc", "9"},
    {"repeated_digits", "1 1 2", "112"},
    {"crlf_lines", "12\r\n34\r\n56", "135"},
    {"tabbed_columns", "Item\t1,200.00\t-35.5%\n", "13"},
    {"currency",
     "$1,000 EUR 250 \xa3"
     "75",
     "127"},
    {"transparent_only_between", "5,.0.,5", "5"},
    {"zero_after_separator", "x 05 y", "5"},
    {"nul_separates",
     "4\0"
     "8"sv,
     "48"},
    {"high_bytes_separate",
     "7\xb9"
     "3\xff"
     "2",
     "732"},
    {"utf8_superscript_two", "x\xc2\xb2 9", "9"},
    // Bytes next to the transparent ones: '/' and '-' and '+' are not.
    {"neighbours_of_transparent_bytes",
     "1/2-3+4*5"
     "\x2f"
     "6"
     "\xae"
     "7"
     "\xac"
     "8"
     "\xb0"
     "9",
     "123456789"},
    {"neighbours_of_digits",
     "1:2;3"
     "\xb1"
     "4"
     "\xb9"
     "5",
     "12345"},
    {"every_digit_leads", "1 2 3 4 5 6 7 8 9", "123456789"},
};

void PrintTo(const ScanCase& c, std::ostream* os)
{
    *os << c.name;
}

// The oracle is held to the same table once, so a fault there shows too.
class OracleCaseTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(OracleCaseTest, FindsTheLeadingDigits)
{
    const ScanCase& c = GetParam();
    EXPECT_EQ(reference::orderedPassesScan(c.text), tallyOfLeadingDigits(c.leadingDigits));
}

INSTANTIATE_TEST_SUITE_P(Texts, OracleCaseTest, ::testing::ValuesIn(scanCases), CaseName{});

class ScanCaseTest : public ::testing::TestWithParam<std::tuple<const ScanKernel*, ScanCase>> {};

// Each text alone (all tail, for the block kernels), and framed in spaces so
// that it sits inside whole blocks and straddles the edge between two.
TEST_P(ScanCaseTest, FindsTheLeadingDigits)
{
    const auto& [kernel, c] = GetParam();
    const LeadingDigitTally expected = tallyOfLeadingDigits(c.leadingDigits);
    EXPECT_EQ(scanWith(*kernel, c.text), expected);
    for (const std::size_t before : {0U, 1U, 60U, 63U, 64U, 127U}) {
        std::string framed(before, ' ');
        framed.append(c.text);
        framed.append(200, ' ');
        EXPECT_EQ(scanWith(*kernel, framed), expected) << before << " spaces before";
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, ScanCaseTest,
                         ::testing::Combine(::testing::ValuesIn(kernelsHere()), ::testing::ValuesIn(scanCases)),
                         KernelName{});

class KernelTest : public ::testing::TestWithParam<const ScanKernel*> {
protected:
    const ScanKernel& kernel() const { return *GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Kernels, KernelTest, ::testing::ValuesIn(kernelsHere()), KernelName{});

struct Utf16Case {
    const char* name;
    std::u16string_view text;
    std::string_view leadingDigits; // expected, one per number
};

// Code units outside ASCII whose low byte, read alone, would join a number.
const Utf16Case utf16Cases[] = {
    {"ascii_in_code_units", u"1,234.50 and 7", "17"},
    {"dotless_i_low_byte_one",
     u"5\u0131"
     "2",
     "52"},
    {"dotted_capital_i_low_byte_zero",
     u"5\u0130"
     "2",
     "52"},
    {"low_byte_comma",
     u"5\u012c"
     "2",
     "52"},
    {"low_byte_point",
     u"5\u012e"
     "2",
     "52"},
    {"negative_as_signed_low_byte_zero",
     u"5\u8030"
     "2",
     "52"},
    {"full_width_comma",
     u"5\uff0c"
     "2",
     "52"},
    {"full_width_digits", u"\uff11\uff12 3", "3"},
    {"superscript_digits", u"\u00b9 \u00b2 8", "8"},
    {"euro_sign",
     u"6\u20ac"
     "4",
     "64"},
    {"latin1_and_nul",
     u"7\u00ff"
     "1\u0000"
     "2"sv,
     "712"},
};

void PrintTo(const Utf16Case& c, std::ostream* os)
{
    *os << c.name;
}

class Utf16CaseTest : public ::testing::TestWithParam<std::tuple<const ScanKernel*, Utf16Case>> {};

// Alone, and framed in spaces so that it sits inside whole blocks and
// straddles the edge between two.
TEST_P(Utf16CaseTest, CodeUnitsOutsideAsciiSeparate)
{
    const auto& [kernel, c] = GetParam();
    const LeadingDigitTally expected = tallyOfLeadingDigits(c.leadingDigits);
    EXPECT_EQ(reference::orderedPassesScan(c.text), expected);
    EXPECT_EQ(scanWith(*kernel, c.text), expected);
    for (const std::size_t before : {0U, 1U, 60U, 63U, 64U, 127U}) {
        std::u16string framed(before, u' ');
        framed.append(c.text);
        framed.append(200, u' ');
        EXPECT_EQ(scanWith(*kernel, framed), expected) << before << " spaces before";
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, Utf16CaseTest,
                         ::testing::Combine(::testing::ValuesIn(kernelsHere()), ::testing::ValuesIn(utf16Cases)),
                         KernelName{});

// A planted text and what to expect of it. The oracle is slow and ctest runs
// every kernel in a process of its own, so the SWAR kernel answers to the
// oracle on these texts and every other kernel answers to the SWAR kernel.
template <typename Text>
struct Planted {
    Text text;
    std::string what;
};

template <typename Text>
LeadingDigitTally expectedOf(const ScanKernel& kernel, const Text& text)
{
    const ScanKernel& swar = detail::builtScanKernels().front();
    return &kernel == &swar ? reference::orderedPassesScan(text) : scanWith(swar, text);
}

// Faster scans work in 64-unit blocks; a number that starts, ends or is
// joined by a transparent character on any side of a block edge must count
// exactly once. 200 units cross the 64, 128 and 192 edges.
const std::vector<Planted<std::string>>& bytePlantings()
{
    static const std::vector<Planted<std::string>> plantings = [] {
        constexpr std::size_t length = 200;
        const std::string_view plants[] = {"7",
                                           "70",
                                           "0,7",
                                           "7.",
                                           "7,0.7",
                                           "77",
                                           "7 7",
                                           "07",
                                           "9\xb1"
                                           "1"};
        std::vector<Planted<std::string>> all;
        for (const char background : {' ', '0', ',', 'x', '\xff', '\0'}) {
            for (const std::string_view plant : plants) {
                for (std::size_t at = 0; at + plant.size() <= length; ++at) {
                    std::string text(length, background);
                    text.replace(at, plant.size(), plant);
                    all.push_back({std::move(text),
                                   "plant '" + std::string(plant) + "' at " + std::to_string(at) + " on byte " +
                                       std::to_string(static_cast<unsigned char>(background))});
                }
            }
        }
        return all;
    }();
    return plantings;
}

TEST_P(KernelTest, AgreesWithOracleForEveryPlantingAcrossBlockEdges)
{
    for (const auto& p : bytePlantings())
        ASSERT_EQ(scanWith(kernel(), p.text), expectedOf(kernel(), p.text)) << p.what;
}

// The same in code units: a 64-unit block is 128 bytes, and units whose low
// byte is a digit or a transparent byte must stay separators.
const std::vector<Planted<std::u16string>>& unitPlantings()
{
    static const std::vector<Planted<std::u16string>> plantings = [] {
        constexpr std::size_t length = 200;
        const std::u16string_view plants[] = {u"7",
                                              u"70",
                                              u"0,7",
                                              u"7,0.7",
                                              u"7 7",
                                              u"7\u0131",
                                              u"7\u0130"
                                              "7",
                                              u"\u0131"
                                              "7",
                                              u"07"};
        std::vector<Planted<std::u16string>> all;
        for (const char16_t background : {u' ', u'0', u',', u'\u0130', u'\u0131', u'\u8031', u'\uff10'}) {
            for (const std::u16string_view plant : plants) {
                for (std::size_t at = 0; at + plant.size() <= length; ++at) {
                    std::u16string text(length, background);
                    text.replace(at, plant.size(), plant);
                    all.push_back({std::move(text),
                                   "plant " + std::to_string(&plant - plants) + " at " + std::to_string(at) +
                                       " on unit " + std::to_string(static_cast<unsigned>(background))});
                }
            }
        }
        return all;
    }();
    return plantings;
}

TEST_P(KernelTest, AgreesWithOracleForEveryUtf16PlantingAcrossBlockEdges)
{
    for (const auto& p : unitPlantings())
        ASSERT_EQ(scanWith(kernel(), p.text), expectedOf(kernel(), p.text)) << p.what;
}

// A transparent run longer than a block carries the number (or the lack of
// one) through whole blocks: "7" + run + "3" is one number, and with a
// separator before the run, the 3 starts one of its own.
TEST_P(KernelTest, LongTransparentRunsCarryAcrossSeveralBlocks)
{
    for (const std::size_t run : {63U, 64U, 65U, 127U, 128U, 129U, 200U, 300U}) {
        std::string transparent;
        for (std::size_t i = 0; i < run; ++i)
            transparent.push_back(",.0"[i % 3]);
        for (std::size_t at = 0; at < 70; ++at) {
            const std::string joined = std::string(at, 'x') + "7" + transparent + "3" + std::string(70, 'x');
            const std::string split = std::string(at, 'x') + "7 " + transparent + "3" + std::string(70, 'x');
            ASSERT_EQ(scanWith(kernel(), joined), tallyOfLeadingDigits("7")) << run << " at " << at;
            ASSERT_EQ(scanWith(kernel(), split), tallyOfLeadingDigits("73")) << run << " at " << at;

            const std::u16string wideJoined(joined.begin(), joined.end());
            std::u16string wideSplit(joined.begin(), joined.end());
            wideSplit[at + 1] = u'\u0130'; // low byte '0', but a separator
            ASSERT_EQ(scanWith(kernel(), wideJoined), tallyOfLeadingDigits("7")) << run << " at " << at;
            ASSERT_EQ(scanWith(kernel(), wideSplit), tallyOfLeadingDigits("73")) << run << " at " << at;
        }
    }
}

// The block kernels keep small counters in registers and empty them every
// few blocks; texts where the same byte lane starts a number in every block,
// for many blocks, would overflow a counter that was emptied too late. The
// plain loop, with no blocks and no such counters, is the reference.
TEST_P(KernelTest, DenseNumbersOverManyBlocksCountExactly)
{
    for (const std::string_view unit : {"1 "sv, "2 "sv, "9 "sv, "8,"sv, "7\n3\t"sv, "123456789 "sv}) {
        std::string text;
        while (text.size() < (1U << 20))
            text.append(unit);
        DigitArray<std::int64_t> plainCounts;
        bool inside = false;
        detail::scanPlain(text.data(), text.data() + text.size(), plainCounts, inside);
        const LeadingDigitTally expected = totalled(plainCounts);
        EXPECT_EQ(scanWith(kernel(), text), expected) << unit;
        EXPECT_EQ(scanWith(kernel(), std::u16string(text.begin(), text.end())), expected) << unit;
    }
    std::string ones;
    for (int i = 0; i < 100'000; ++i)
        ones.append("1 ");
    LeadingDigitTally expected;
    expected.counts[1] = expected.total = 100'000;
    EXPECT_EQ(scanWith(kernel(), ones), expected);
}

// Blocks crowded with short numbers of every leading digit, shifted by one
// byte at a time so that each start falls at an odd place and an even one
// within a block, answered by the oracle for every kernel: a kernel may tally
// crowded blocks apart from sparse ones.
TEST_P(KernelTest, CrowdedBlocksOfEveryDigitAgreeWithOracle)
{
    const std::string_view crowds[] = {"1 2 3 4 5 6 7 8 9 "sv,
                                       "9,1 8.2 7\t3 6\n4 50 "sv,
                                       "12 34 56 78 91 "sv,
                                       "1\xb1"
                                       "2\xff"
                                       "3-4/5 6"sv,
                                       "0.1 0,2 03 "sv,
                                       "9 8 7 6 5 4 3 2 1 x"sv};
    for (const std::string_view crowd : crowds) {
        std::string body;
        while (body.size() < 700)
            body.append(crowd);
        for (std::size_t shift = 0; shift < 64; ++shift) {
            const std::string text = std::string(shift, ' ') + body;
            ASSERT_EQ(scanWith(kernel(), text), reference::orderedPassesScan(text)) << crowd << " shifted " << shift;
            std::u16string wide(text.begin(), text.end());
            for (char16_t& unit : wide)
                unit = static_cast<char16_t>(static_cast<unsigned char>(unit));
            ASSERT_EQ(scanWith(kernel(), wide), reference::orderedPassesScan(wide))
                << crowd << " shifted " << shift << " in code units";
        }
    }
}

// The block kernels hand the units before the first 64-byte boundary to the
// plain loop and load whole aligned blocks after it. The same text, begun at
// every place within a cache line, puts that hand-over inside a number, in a
// transparent run and between numbers.
TEST_P(KernelTest, AgreesWithOracleFromEveryStartWithinACacheLine)
{
    constexpr std::size_t length = 600;
    std::string text;
    while (text.size() < length)
        text.append("7,0.7 12 0.5 x9 ,,00..3 1998-04-02\t-4.5% ");
    text.resize(length);
    const LeadingDigitTally expected = reference::orderedPassesScan(text);
    const std::u16string wideText(text.begin(), text.end());

    alignas(64) static char bytes[64 + length];
    alignas(64) static char16_t units[32 + length];
    for (std::size_t start = 0; start < 64; ++start) {
        std::copy(text.begin(), text.end(), bytes + start);
        ASSERT_EQ(scanWith(kernel(), std::string_view(bytes + start, text.size())), expected) << "from byte " << start;
        if (start < 32) {
            std::copy(wideText.begin(), wideText.end(), units + start);
            ASSERT_EQ(scanWith(kernel(), std::u16string_view(units + start, wideText.size())), expected)
                << "from unit " << start;
        }
    }
}

// Code units at an odd address can't reach a 64-byte boundary: the block
// kernels then load every block unaligned, from the first unit on. A UTF-16
// text inside a byte buffer (read from a file or a socket) can lie so.
TEST_P(KernelTest, AgreesWithOracleForCodeUnitsAtAnOddAddress)
{
    std::u16string wideText;
    while (wideText.size() < 600)
        wideText.append(u"7,0.7 12 0.5 x9 \u0131"
                        "7 ,,00..3 1998-04-02\t-4.5% ");
    const LeadingDigitTally expected = reference::orderedPassesScan(wideText);
    const std::size_t bytes = wideText.size() * sizeof(char16_t);

    alignas(64) static char buffer[128 + 2 * 600 + 64];
    for (const std::size_t start : {1U, 3U, 63U, 65U, 127U}) {
        std::memcpy(buffer + start, wideText.data(), bytes);
        const auto* units = reinterpret_cast<const char16_t*>(buffer + start);
        ASSERT_EQ(scanWith(kernel(), std::u16string_view(units, wideText.size())), expected) << "from byte " << start;
    }
}

// A text scanned in pieces, with the inside-a-number state carried from one
// piece to the next, tallies as the whole text does: in bytes and in code
// units, where a piece can end inside a block and inside a number.
TEST_P(KernelTest, CarriesANumberAcrossPieces)
{
    std::string text;
    for (int i = 0; i < 40; ++i)
        text.append("12,0.5 x0.07 1998-04-02 ,,,000...9");
    const std::u16string wide(text.begin(), text.end());
    const LeadingDigitTally whole = reference::orderedPassesScan(text);
    for (std::size_t cut = 0; cut <= text.size(); cut += 13) {
        DigitArray<std::int64_t> counts;
        bool inside = false;
        kernel().bytes(text.data(), text.data() + cut, counts, inside);
        kernel().bytes(text.data() + cut, text.data() + text.size(), counts, inside);
        ASSERT_EQ(totalled(counts), whole) << "cut at " << cut;

        DigitArray<std::int64_t> unitCounts;
        bool insideUnits = false;
        kernel().units(wide.data(), wide.data() + cut, unitCounts, insideUnits);
        kernel().units(wide.data() + cut, wide.data() + wide.size(), unitCounts, insideUnits);
        ASSERT_EQ(totalled(unitCounts), whole) << "code units cut at " << cut;
    }
}

// Texts over an alphabet rich in the characters that matter, with runs long
// enough to reach across blocks. Seeded, so a failure repeats.
std::string randomText(std::mt19937_64& rng, std::size_t length)
{
    static constexpr std::string_view alphabet = "0123456789,.,.000 \t\n-e\xb2\xc3\xff";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() + 1);
    std::uniform_int_distribution<int> anyByte(0, 255);
    std::string text;
    text.reserve(length);
    while (text.size() < length) {
        const std::size_t i = pick(rng);
        if (i == alphabet.size())
            text.push_back('\0');
        else if (i == alphabet.size() + 1)
            text.push_back(static_cast<char>(anyByte(rng)));
        else
            text.push_back(alphabet[i]);
    }
    return text;
}

struct RandomTexts {
    std::vector<Planted<std::string>> bytes;
    std::vector<Planted<std::u16string>> units;
};

const RandomTexts& randomTexts()
{
    static const RandomTexts texts = [] {
        RandomTexts all;
        std::mt19937_64 rng(20261212);
        std::uniform_int_distribution<std::size_t> lengths(0, 700);
        for (int round = 0; round < 400; ++round) {
            // A few long ones reach past the kernels' counter flushes.
            std::string text = randomText(rng, round % 50 == 0 ? 20'000 : lengths(rng));
            std::u16string wide(text.begin(), text.end());
            for (std::size_t i = 0; i < wide.size(); i += 7)
                wide[i] = static_cast<char16_t>(wide[i] | 0x100); // low byte kept, not a byte
            const std::string what = "round " + std::to_string(round);
            all.bytes.push_back({std::move(text), what});
            all.units.push_back({std::move(wide), what});
        }
        return all;
    }();
    return texts;
}

TEST_P(KernelTest, AgreesWithOracleOnSeededRandomTexts)
{
    for (const auto& t : randomTexts().bytes)
        ASSERT_EQ(scanWith(kernel(), t.text), expectedOf(kernel(), t.text)) << t.what;
    for (const auto& t : randomTexts().units)
        ASSERT_EQ(scanWith(kernel(), t.text), expectedOf(kernel(), t.text)) << t.what;
}

TEST(NumberScan, PublicScanUsesTheActiveKernel)
{
    const std::string& text = randomTexts().bytes[1].text;
    const std::u16string& wide = randomTexts().units[1].text;
    EXPECT_EQ(scanLeadingDigits(text), reference::orderedPassesScan(text));
    EXPECT_EQ(scanLeadingDigits(std::u16string_view(wide)), reference::orderedPassesScan(wide));
    EXPECT_EQ(scanLeadingDigits(std::string_view()), LeadingDigitTally{});
    EXPECT_EQ(scanLeadingDigits(std::u16string_view()), LeadingDigitTally{});
}

} // namespace
} // namespace vorlind
