#include "analysis/comma_separated_look.h"

#include "case_name.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace vorlind {
namespace {

struct LookCase {
    const char* name;
    std::string_view text;
    bool looksCommaSeparated;
};

const LookCase lookCases[] = {
    // Comma-separated values pasted as they are: the scan would join cells.
    {"dates_and_amounts", "2024,17,5\n2024,18,12\n2024,19,7\n", true},
    {"header_then_records", "Year,Month,Amount\n2024,1,17.5\n2024,2,120\n", true},
    {"quoted_cell_with_a_comma", "\"Acme, Ltd\",3,1234.5\n\"Bolt\",4,99.9\n", true},
    {"quoted_line_break_is_one_record", "\"a\nb\",1,22\n\"c\",2,33\n", true},
    {"crlf_records", "1,22,333\r\n4,55,666\r\n", true},
    {"last_record_without_a_line_end", "1,22,7\n4,55,8", true},
    {"one_record", "3,1234.5,17", true},
    {"blank_lines_do_not_vote", "1,22,7\n\n\n\n4,55,8\n", true},
    {"one_odd_record_among_many", "1,2,3\n4,5,6\n7,8\n9,1,2\n", true},

    // Text the scan already reads right, or that is not a table of cells.
    {"empty", "", false},
    {"prose_with_commas", "Apples, pears, and 3 plums.\nThen 4, 5, and 6 more.\n", false},
    {"cells_of_words", "Alice,Smith,London\nBob,Jones,Leeds\n", false},
    {"commas_beside_letters_only", "2024-01-05,Rent,1200.00\n2024-02-05,Rent,1200.00\n", false},
    {"spaces_after_commas", "1, 2, 3\n4, 5, 6\n", false},
    {"thousands_separators", "1,234,567\n2,345,678\n12,000,000\n", false},
    {"amounts_with_grouping_and_points", "1,234.50\n17,000.25\n", false},
    {"one_comma_a_line", "3,5\n4,2\n", false},
    {"semicolon_file_with_decimal_commas", "Jahr;Betrag;Rest\n2024;1,5;2,25\n2025;3,75;1,5\n", false},
    {"tab_separated_cells_with_commas", "a\t1,5,7\nb\t2,5,8\n", false},
    {"decimal_commas_between_spaces", "1,5 2,5 3,5\n4,5 5,5 6,5\n", false},
    {"commas_only_inside_quotes", "\"1,2,3\"\n\"4,5,6\"\n", false},
    {"too_few_records_agree", "1,2,3\n4,5,6,7\nx\ny\nz\n", false},
};

void PrintTo(const LookCase& row, std::ostream* os)
{
    *os << row.name;
}

class CommaSeparatedLookTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(CommaSeparatedLookTest, BytesAndUtf16Agree)
{
    EXPECT_EQ(looksCommaSeparated(GetParam().text), GetParam().looksCommaSeparated);
    const std::u16string wide(GetParam().text.begin(), GetParam().text.end());
    EXPECT_EQ(looksCommaSeparated(std::u16string_view(wide)), GetParam().looksCommaSeparated);
}

INSTANTIATE_TEST_SUITE_P(Analysis, CommaSeparatedLookTest, ::testing::ValuesIn(lookCases), CaseName{});

// Only the head of the text is read: a huge text costs no more than its
// first records, and records past them do not vote.
TEST(CommaSeparatedLook, ReadsOnlyTheHead)
{
    std::string records;
    std::string words;
    for (std::size_t i = 0; i < SampledRecords; ++i) {
        records += "2024,17,5\n";
        words += "x\n";
    }
    EXPECT_TRUE(looksCommaSeparated(records + std::string(10'000'000, 'x')));
    EXPECT_FALSE(looksCommaSeparated(words + records));
    // A record longer than the sample is cut, and does not count.
    EXPECT_FALSE(looksCommaSeparated(std::string(SampledUnits, 'x') + "\n1,22,7\n"));
}

} // namespace
} // namespace vorlind
