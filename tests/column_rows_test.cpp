#include "window/report/column_rows.h"

#include "analysis/columns/column_scan.h"

#include <gtest/gtest.h>

#include <string>

namespace vorlind {
namespace {

// The rows --columns prints, whole: a named column of 1,000 values in the
// law's proportions, one of nines under a header with digits (its 2 counts),
// one without numbers and one of two values. The figures were worked out
// apart from the code, from the counts.
TEST(ColumnRows, OneLineAColumnInTheTablesOrder)
{
    std::string text = "Amount\t2024\tNote\tCount\n";
    const int lawful[] = {301, 176, 125, 97, 79, 67, 58, 51, 46};
    int line = 0;
    for (int d = 1; d <= 9; ++d) {
        for (int n = 0; n < lawful[d - 1]; ++n, ++line)
            text += std::to_string(d) + "0.5\t9\tpaid\t" + (line < 2 ? "3" : "") + "\n";
    }
    ColumnScan scan;
    scan.feed(text);
    EXPECT_EQ(plainColumnRows(columnFigures(scan)),
              "1\tAmount\t1000\t0.0001\tclose conformity\t0.00\t1.0000\tconsistent\n"
              "2\tColumn 2\t1001\t0.2118\tnonconformity\t20831.52\t0.0000\tdeparts\n"
              "3\tNote\t0\t\t\t\t\tno numbers\n"
              "4\tCount\t2\t0.1945\tnonconformity\t14.01\t0.0816\tweak\n");
}

} // namespace
} // namespace vorlind
