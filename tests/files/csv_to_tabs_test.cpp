/*
 * Tests that CSV text is turned in place into lines of tab-separated cells, and that the delimiter
 * is guessed from the first records. The helper `converted` guesses the delimiter over the whole
 * text, has one `CsvToTabs` reader rewrite the copy in place, then cuts the copy to what was
 * written. Each row of the CSV table runs twice: once whole, and once cut in two at every offset
 * with the same reader carrying over. Delimiter rows are checked on bytes and on a UTF-16 copy,
 * and `convertCsvToTabs` is checked on a `QString`, with and without a given delimiter.
 */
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

// Works on a copy, because the reader overwrites its input as it reads it.
std::string converted(std::string_view csv)
{
    std::string text(csv);
    // The delimiter is guessed over the whole text before any conversion, just as the cut test
    // below guesses it before either piece.
    CsvToTabs<char> reader(detectCsvDelimiter(text.data(), text.data() + text.size()));
    // The output starts where the input does and never runs ahead of it, so dropped quotes and
    // collapsed CR LF pairs shorten the text. For example, "a,b\r\n" has 5 chars and becomes
    // "a\tb\n" with 4, so the call returns data+4.
    char* const end = reader.convert(text.data(), text.data() + text.size(), text.data());
    // Drops the input left behind the written end. Without this, the tail of the original text
    // would stay in the result.
    text.resize(std::size_t(end - text.data()));
    return text;
}

struct CsvCase {
    const char* name;
    std::string_view csv;
    std::string_view lines; // records as lines of tab-separated cells
};

// Each row gives a name, the CSV input, and the exact lines both tests must produce from it.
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
    {"delimiters_in_quotes_do_not_vote", "\"a;b;c\",\"d;e\",f\n1;2,3,4\n", "a;b;c\td;e\tf\n1;2\t3\t4\n"},
    {"a_tie_in_records_goes_to_more_cells", "a;b\n1,2,3,4\n", "a;b\n1\t2\t3\t4\n"},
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
    // The cut runs from 0 through size, so an empty first piece and an empty last piece are both
    // tried.
    for (std::size_t cut = 0; cut <= csv.size(); ++cut) {
        std::string text = csv;
        CsvToTabs<char> reader(detectCsvDelimiter(text.data(), text.data() + text.size()));
        char* const begin = text.data();
        // The first piece writes its output from `begin`, and that output ends at or before `begin
        // + cut`.
        char* out = reader.convert(begin, begin + cut, begin);
        std::string lines(begin, out);
        // The same reader continues, so any state left by the first piece (an open quote, or a CR
        // whose LF is in this piece) must carry across. This piece writes its output from its own
        // start, so the two outputs are joined, not overlapped.
        out = reader.convert(begin + cut, begin + text.size(), begin + cut);
        lines.append(begin + cut, out);
        EXPECT_EQ(lines, GetParam().lines) << "cut at " << cut;
    }
}

// `CaseName{}` is passed as gtest's parameter name generator.
INSTANTIATE_TEST_SUITE_P(Files, CsvCaseTest, ::testing::ValuesIn(csvCases), CaseName{});

struct DelimiterCase {
    const char* name;
    std::string_view text;
    // The delimiter `detectCsvDelimiter` must return; the UTF-16 check compares it widened to
    // `char16_t`.
    char delimiter;
};

const DelimiterCase delimiterCases[] = {
    {"nothing_splits_reads_commas", "12 34\n56\n", ','},
    {"title_line_above_a_semicolon_export",
     "Paketliste Debian bookworm\nName;Gr\xC3\xB6\xC3\x9F"
     "e;Version\nbash;1,84;5.2\ncoreutils;7,53;9.1\n",
     ';'},
    {"title_with_commas_above_a_semicolon_export", "Sales, by month, 2024\nMonth;Amount\nJan;1,5\nFeb;2,5\nMar;3\n",
     ';'},
    {"decimal_commas_split_records_unevenly", "a;b;c\n1,5;2;3\n4;5,5;6,25\n7;8;9\n", ';'},
    {"quote_inside_a_cell_does_not_open_quotes", "Size 12\" pipe;Price;Count\n1;2,50;3\n", ';'},
    {"quoted_cells_hide_their_delimiters", "\"1;5\",\"a;b\"\n\"2;5\",c\n", ','},
    {"quoted_line_break_stays_in_the_record", "a;\"b\nc\";d\n1;2;3\n", ';'},
    {"crlf_records", "a\tb\r\n1,5\t2\r\n3\t4,5\r\n", '\t'},
    {"one_record_without_a_line_end", "1;2;3", ';'},
    {"a_record_cut_by_the_end_does_not_vote", "a,b\n3;4;5;6;7", ','},
    {"comma_file_with_a_semicolon_in_one_cell", "x,y,z\n1,2,a;b\n3,4,5\n", ','},
};

void PrintTo(const DelimiterCase& row, std::ostream* os)
{
    *os << row.name;
}

class DelimiterCaseTest : public ::testing::TestWithParam<DelimiterCase> {};

// The delimiter is guessed from the records, as bytes and as UTF-16 alike.
TEST_P(DelimiterCaseTest, SplitsTheMostRecordsAlike)
{
    // The view spans the whole row text, with no terminator counted.
    const std::string_view text = GetParam().text;
    EXPECT_EQ(detectCsvDelimiter(text.data(), text.data() + text.size()), GetParam().delimiter);
    const std::u16string wide(text.begin(), text.end()); // ASCII widened, other bytes as Latin-1: same quotes
    EXPECT_EQ(detectCsvDelimiter(wide.data(), wide.data() + wide.size()), char16_t(GetParam().delimiter));
}

INSTANTIATE_TEST_SUITE_P(Texts, DelimiterCaseTest, ::testing::ValuesIn(delimiterCases), CaseName{});

// Past the records read for the guess, what follows does not change it.
TEST(DetectCsvDelimiter, ReadsOnlyTheFirstRecords)
{
    // The first `CsvGuessRecords` records split on semicolons into two cells each.
    std::string text;
    for (std::size_t i = 0; i < CsvGuessRecords; ++i)
        text += "1;2\n";
    // Twice as many later records split on commas into three cells each. If these were counted,
    // commas would win, so the expected ';' holds only if the guess stops after the first records.
    for (std::size_t i = 0; i < 2 * CsvGuessRecords; ++i)
        text += "1,2,3\n";
    EXPECT_EQ(detectCsvDelimiter(text.data(), text.data() + text.size()), ';');
}

// Paste as Table: a quote inside a cell does not hide the record's
// semicolons, so the decimal comma stays in its number.
TEST(ConvertCsvToTabs, QuoteInsideACellKeepsTheDecimalComma)
{
    QString text = QStringLiteral("Size 12\" pipe;Price;Count\n1;2,50;3\n");
    convertCsvToTabs(text);
    EXPECT_EQ(text, QStringLiteral("Size 12\" pipe\tPrice\tCount\n1\t2,50\t3\n"));
}

TEST(ConvertCsvToTabs, TakesTheDelimiterGiven)
{
    // The comma passed in is used as the delimiter, so "1,5" splits and the semicolon stays inside
    // the second cell.
    QString text = QStringLiteral("1,5;2\n");
    convertCsvToTabs(text, u',');
    EXPECT_EQ(text, QStringLiteral("1\t5;2\n"));
}

TEST(ConvertCsvToTabs, ReadsUtf16TextInPlace)
{
    // A CR LF ending each record becomes one LF, and the doubled quote in "a""b" becomes one
    // quote, while the text is rewritten in its own UTF-16 storage.
    QString text = QStringLiteral("Betrag;€\r\n\"1.234,50\";\"a\"\"b\"\r\n");
    convertCsvToTabs(text);
    EXPECT_EQ(text, QStringLiteral("Betrag\t€\n1.234,50\ta\"b\n"));
}

} // namespace
} // namespace vorlind
