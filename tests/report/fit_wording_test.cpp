// The figures as the window words them: in English with US number formats
// exactly what the command line says, and in other locales numbers a person
// there reads and a spreadsheet there takes as numbers.
#include "report/fit_wording.h"

#include "tally_helpers.h"
#include "report/fit_report.h"

#include <QLocale>
#include <QStringList>

#include <gtest/gtest.h>

namespace vorlind {
namespace {

LeadingDigitTally tallyOf(const DigitArray<std::int64_t>& counts)
{
    LeadingDigitTally tally;
    tally.counts = counts;
    for (int d = FirstDigit; d <= LastDigit; ++d)
        tally.total += counts[d];
    return tally;
}

// Few values (the caution), many (grouping), one digit far from the law
// (stands out, negative z), one that rounds to z = 0.
const LeadingDigitTally Tallies[] = {
    tallyOfLeadingDigits("112"),
    tallyOf({{1234567, 700000, 500000, 390000, 310000, 260000, 225000, 198000, 177000}}),
    tallyOf({{30, 18, 12, 10, 8, 7, 6, 5, 4}}),
    tallyOf({{301, 176, 125, 97, 79, 67, 58, 51, 46}}),
};

// Where the two differ: the window groups every figure for reading, the
// command line only counts (chi-square is 1797.21 there, 1,797.21 here).
TEST(FitWording, InUsEnglishItSaysWhatTheCommandLineSays)
{
    const FitWording words(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const LeadingDigitTally& tally : Tallies) {
        SCOPED_TRACE(tally.total);
        if (tally.total == Tallies[1].total) {
            EXPECT_TRUE(words.verdict(fitStatistics(tally)).contains(QStringLiteral("Chi-square 1,797.21 ")));
            continue;
        }
        const FitStatistics fit = fitStatistics(tally);
        for (int d = FirstDigit; d <= LastDigit; ++d)
            EXPECT_EQ(words.digitSummary(fit, d), QString::fromStdString(digitSummary(fit, d)));
        EXPECT_EQ(words.verdict(fit), QString::fromStdString(fitVerdict(fit)));
        EXPECT_EQ(words.spreadsheetTable(fit, actualPerMille(tally)),
                  QString::fromStdString(tabSeparatedTable(fit, actualPerMille(tally))));
    }
}

// Read in German: a decimal comma and full stops between thousands.
TEST(FitWording, TooltipsAndVerdictWriteTheLocalesNumbers)
{
    const FitWording words(QLocale(QLocale::German, QLocale::Germany));
    const FitStatistics fit = fitStatistics(Tallies[1]);
    EXPECT_TRUE(words.verdict(fit).startsWith(QStringLiteral("3.994.567 ")));
    EXPECT_TRUE(words.digitSummary(fit, 1).contains(QStringLiteral("1.234.567 ")));
    EXPECT_TRUE(words.digitSummary(fit, 1).contains(QStringLiteral(",")));
    EXPECT_EQ(words.percent(0.301), QStringLiteral("30,1 %"));
}

// Every cell below the header parses as a number in the table's locale, with
// no grouping even for counts in the millions, and a plain minus.
TEST(FitWording, TheTablesNumberCellsParseInTheirLocale)
{
    for (const QLocale& locale :
         {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::French, QLocale::France),
          QLocale(QLocale::Spanish, QLocale::Spain), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        SCOPED_TRACE(locale.name().toStdString());
        QLocale strict = locale;
        strict.setNumberOptions(QLocale::RejectGroupSeparator);
        for (const LeadingDigitTally& tally : Tallies) {
            const FitStatistics fit = fitStatistics(tally);
            const QStringList rows =
                FitWording(locale).spreadsheetTable(fit, actualPerMille(tally)).split(u'\n', Qt::SkipEmptyParts);
            ASSERT_EQ(rows.size(), 10);
            bool negative = false;
            for (const QString& row : rows.mid(1)) {
                const QStringList cells = row.split(u'\t');
                ASSERT_EQ(cells.size(), 5) << row.toStdString();
                for (const QString& cell : cells) {
                    bool ok = false;
                    const double value = strict.toDouble(cell, &ok);
                    EXPECT_TRUE(ok) << cell.toStdString();
                    negative = negative || value < 0;
                }
                EXPECT_TRUE(cells[4].contains(locale.decimalPoint())) << row.toStdString();
            }
            if (tally.total == 100) {
                EXPECT_TRUE(negative);
            }
        }
    }
}

} // namespace
} // namespace vorlind
