#include "analysis/number_scan.h"

#include "reference/ordered_passes.h"
#include "case_name.h"
#include "tally_helpers.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

namespace vorlind {
namespace {

using namespace std::string_view_literals;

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
    {"currency", "$1,000 EUR 250 \xa3" "75", "127"},
    {"transparent_only_between", "5,.0.,5", "5"},
    {"zero_after_separator", "x 05 y", "5"},
    {"nul_separates", "4\0" "8"sv, "48"},
    {"high_bytes_separate", "7\xb9" "3\xff" "2", "732"},
    {"utf8_superscript_two", "x\xc2\xb2 9", "9"},
};

class ScanCaseTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(ScanCaseTest, FindsTheLeadingDigits)
{
    const ScanCase& c = GetParam();
    const LeadingDigitTally expected = tallyOfLeadingDigits(c.leadingDigits);
    EXPECT_EQ(scanLeadingDigits(c.text), expected);
    // The oracle is held to the same table, so a fault there shows too.
    EXPECT_EQ(reference::orderedPassesScan(c.text), expected);
}

INSTANTIATE_TEST_SUITE_P(Texts, ScanCaseTest, ::testing::ValuesIn(scanCases),
                         CaseName{});

TEST(NumberScan, Utf16CodeUnitsOutsideAsciiSeparate)
{
    struct Utf16Case {
        std::u16string_view text;
        std::string_view leadingDigits;
    };
    const Utf16Case cases[] = {
        {u"1,234.50 and 7", "17"},
        {u"5\u0131" "2", "52"},  // dotless i: low byte is '1'
        {u"5\u0130" "2", "52"},  // I with dot: low byte is '0'
        {u"5\u012c" "2", "52"},  // low byte is ','
        {u"5\u012e" "2", "52"},  // low byte is '.'
        {u"\uff11\uff12 3", "3"}, // full-width digits are not ASCII digits
        {u"\u00b9 \u00b2 8", "8"}, // superscripts neither
        {u"6\u20ac" "4", "64"},
    };
    for (const Utf16Case& c : cases) {
        const LeadingDigitTally expected = tallyOfLeadingDigits(c.leadingDigits);
        EXPECT_EQ(scanLeadingDigits(c.text), expected) << c.leadingDigits;
        EXPECT_EQ(reference::orderedPassesScan(c.text), expected) << c.leadingDigits;
    }
}

// Faster scans work in blocks; a number that starts, ends or is joined by a
// transparent character on any side of a block edge must count exactly once.
TEST(NumberScan, AgreesWithOracleForEveryPlantingAcrossBlockEdges)
{
    constexpr std::size_t length = 200; // crosses the 64, 128 and 192 edges
    const std::string_view plants[] = {"7", "70", "0,7", "7.", "7,0.7", "77", "7 7", "07"};
    for (const char background : {' ', '0', ',', 'x', '\xff'}) {
        for (const std::string_view plant : plants) {
            for (std::size_t at = 0; at + plant.size() <= length; ++at) {
                std::string text(length, background);
                text.replace(at, plant.size(), plant);
                ASSERT_EQ(scanLeadingDigits(text), reference::orderedPassesScan(text))
                    << "plant '" << plant << "' at " << at << " on '" << background << "'";
            }
        }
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

TEST(NumberScan, AgreesWithOracleOnSeededRandomTexts)
{
    std::mt19937_64 rng(20261212);
    std::uniform_int_distribution<std::size_t> lengths(0, 700);
    for (int round = 0; round < 400; ++round) {
        const std::string text = randomText(rng, lengths(rng));
        ASSERT_EQ(scanLeadingDigits(text), reference::orderedPassesScan(text)) << "round " << round;

        std::u16string wide(text.begin(), text.end());
        for (std::size_t i = 0; i < wide.size(); i += 7)
            wide[i] = static_cast<char16_t>(wide[i] | 0x100); // low byte kept, not a byte
        ASSERT_EQ(scanLeadingDigits(wide), reference::orderedPassesScan(wide)) << "round " << round;
    }
}

} // namespace
} // namespace vorlind
