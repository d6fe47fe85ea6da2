/*
 * Checks that csvFromTabSeparated turns tab-and-line-feed text into delimited rows ending in CR
 * LF. A cell holding the delimiter or a quote is quoted, with inner quotes doubled. Empty cells
 * and a last line without a line feed are kept, and empty input gives empty output. The last test
 * runs plainTable's output through the same conversion.
 */
#include "report/table_csv.h"

#include "report/plain_report.h"

#include "case_name.h"
#include "tally_helpers.h"

#include <gtest/gtest.h>

#include <string>

namespace vorlind {
namespace {

// One conversion case: the tab-separated input, the delimiter, and the exact CSV expected; name is
// handed to CaseName{} to label the instantiation.
struct CsvCase {
    std::string name;
    std::string table;
    char delimiter;
    std::string csv;
};

class TableCsv : public ::testing::TestWithParam<CsvCase> {};

TEST_P(TableCsv, WritesTheCellsAsTheyAre)
{
    EXPECT_EQ(csvFromTabSeparated(GetParam().table, GetParam().delimiter), GetParam().csv);
}

INSTANTIATE_TEST_SUITE_P(Cases, TableCsv,
                         ::testing::Values(CsvCase{"comma", "a\tb\n1\t-0.5\n", ',', "a,b\r\n1,-0.5\r\n"},
                                           CsvCase{"semicolon", "a\tb\n1\t-0.5\n", ';', "a;b\r\n1;-0.5\r\n"},
                                           // A decimal comma under a comma delimiter stays one cell.
                                           CsvCase{"delimiter_in_a_cell", "1\t2,5\n", ',', "1,\"2,5\"\r\n"},
                                           CsvCase{"decimal_comma_beside_semicolons", "1\t2,5\n", ';', "1;2,5\r\n"},
                                           CsvCase{"quote_doubled", "say \"hi\"\t1\n", ',', "\"say \"\"hi\"\"\",1\r\n"},
                                           CsvCase{"empty_cells_kept", "\t\t\n", ',', ",,\r\n"},
                                           CsvCase{"last_line_without_line_feed", "a\tb", ',', "a,b\r\n"},
                                           CsvCase{"nothing", "", ',', ""}),
                         CaseName{});

// The saved table is the copied table, cell for cell.
TEST(TableCsv, TheReportTableKeepsItsHeaderAndNumbers)
{
    const std::string csv = csvFromTabSeparated(plainTable(tallyOfLeadingDigits("1123")), ';');
    // Cuts the CSV just after its second CR LF, leaving the header and digit 1's row; "1123" gives
    // 2 of 4 ones, so 500 per mille against the law's 301.
    EXPECT_EQ(csv.substr(0, csv.find("\r\n", csv.find("\r\n") + 2) + 2),
              "Digit;Count;Actual \u2030;Expected \u2030;z\r\n1;2;500;301;0.32\r\n");
}

} // namespace
} // namespace vorlind
