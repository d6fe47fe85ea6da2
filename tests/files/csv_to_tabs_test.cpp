#include "files/csv_to_tabs.h"
#include "files/text_file_loader.h"

#include "case_name.h"

#include <gtest/gtest.h>

#include <QString>

#include <ostream>
#include <string>
#include <string_view>

namespace vorlind {
namespace {

std::string converted(std::string_view csv)
{
    std::string text(csv);
    CsvToTabs<char> reader(detectCsvDelimiter(text.data(), text.data() + text.size()));
    char* const end = reader.convert(text.data(), text.data() + text.size(), text.data());
    text.resize(std::size_t(end - text.data()));
    return text;
}

struct CsvCase {
    const char* name;
    std::string_view csv;
    std::string_view lines; // records as lines of tab-separated cells
};

const CsvCase csvCases[] = {
    {"empty_file", "", ""},
    {"header_only", "Year,Amount\n", "Year\tAmount\n"},
    {"unquoted_comma_splits_numbers", "2024,17.5\n", "2024\t17.5\n"},
    {"quoted_delimiter_stays_in_the_cell", "\"1,234.50\",7\n", "1,234.50\t7\n"},
    {"doubled_quote_is_one_quote", "\"say \"\"12\"\"\",3\n", "say \"12\"\t3\n"},
    {"line_break_in_a_cell_is_a_space", "\"12\n34\",5\n6,7\n", "12 34\t5\n6\t7\n"},
    {"crlf_in_a_cell_is_one_space", "\"12\r\n34\",5\r\n", "12 34\t5\n"},
    {"crlf_records", "a,b\r\n1,2\r\n3,4", "a\tb\n1\t2\n3\t4"},
    {"lone_cr_ends_a_record", "1,2\r3,4\r", "1\t2\n3\t4\n"},
    {"semicolon_file_keeps_decimal_commas", "Jahr;Betrag\n2024;1.234,50\n", "Jahr\tBetrag\n2024\t1.234,50\n"},
    {"tab_file", "a\tb\tc,d\n1,5\t2\t3\n", "a\tb\tc,d\n1,5\t2\t3\n"},
    {"tab_inside_a_cell_is_a_space", "\"1\t2\",3\n", "1 2\t3\n"},
    {"unquoted_tab_inside_a_cell_is_a_space", "x\ty,3,4\n", "x y\t3\t4\n"},
    {"quote_inside_an_unquoted_cell_is_kept", "5\"7,8\n", "5\"7\t8\n"},
    {"text_after_a_closing_quote_stays", "\"12\"34,5\n", "1234\t5\n"},
    {"unclosed_quote_runs_to_the_end", "\"1,2\n3", "1,2 3"},
    {"empty_cells", ",,\n", "\t\t\n"},
    {"quoted_empty_cell", "\"\",1\n", "\t1\n"},
    {"delimiters_in_quotes_do_not_vote", "\"a;b;c\",\"d;e\",f\n1;2,3\n", "a;b;c\td;e\tf\n1;2\t3\n"},
    {"only_the_first_record_votes", "a;b\n1,2,3,4\n", "a\tb\n1,2,3,4\n"},
    {"tie_goes_to_comma", "a,b;c\n", "a\tb;c\n"},
    {"utf8_bytes_pass_through",
     "\"caf\xC3\xA9\",\xE2\x82\xAC"
     "5\n",
     "caf\xC3\xA9\t\xE2\x82\xAC"
     "5\n"},
};

// A row in a failure message or a test list is its name.
void PrintTo(const CsvCase& row, std::ostream* os)
{
    *os << row.name;
}

class CsvCaseTest : public ::testing::TestWithParam<CsvCase> {};

TEST_P(CsvCaseTest, RecordsBecomeTabSeparatedLines)
{
    EXPECT_EQ(converted(GetParam().csv), GetParam().lines);
}

// Read in two pieces, cut anywhere (inside quotes, between a CR and its LF,
// between doubled quotes), the lines are the same.
TEST_P(CsvCaseTest, AnyCutIntoPiecesGivesTheSameLines)
{
    const std::string csv(GetParam().csv);
    for (std::size_t cut = 0; cut <= csv.size(); ++cut) {
        std::string text = csv;
        CsvToTabs<char> reader(detectCsvDelimiter(text.data(), text.data() + text.size()));
        char* const begin = text.data();
        char* out = reader.convert(begin, begin + cut, begin);
        std::string lines(begin, out);
        out = reader.convert(begin + cut, begin + text.size(), begin + cut);
        lines.append(begin + cut, out);
        EXPECT_EQ(lines, GetParam().lines) << "cut at " << cut;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, CsvCaseTest, ::testing::ValuesIn(csvCases), CaseName{});

TEST(ConvertCsvToTabs, ReadsUtf16TextInPlace)
{
    QString text = QStringLiteral("Betrag;€\r\n\"1.234,50\";\"a\"\"b\"\r\n");
    convertCsvToTabs(text);
    EXPECT_EQ(text, QStringLiteral("Betrag\t€\n1.234,50\ta\"b\n"));
}

} // namespace
} // namespace vorlind
