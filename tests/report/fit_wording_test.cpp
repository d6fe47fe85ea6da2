// The figures in words. In the C locale, as the command line asks, English
// with a full stop and no grouping; in a person's locale, numbers a person
// there reads and a spreadsheet there takes as numbers. No translator is
// installed here, so every text is the English source.
#include "report/fit_wording.h"

#include "report/plain_report.h"

#include "tally_helpers.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <utility>

// Lets GoogleTest print a QString as text when an expectation fails.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace vorlind {
namespace {

// 2 of 3 numbers lead with 1, one with 2.
const LeadingDigitTally twoOnesOneTwo = tallyOfLeadingDigits("112");

LeadingDigitTally manyLeadingWithOne(std::int64_t ones, std::int64_t rest)
{
    LeadingDigitTally tally;
    tally.counts[1] = ones;
    for (int d = 2; d <= LastDigit; ++d)
        tally.counts[d] = rest;
    tally.total = ones + 8 * rest;
    return tally;
}

LeadingDigitTally tallyOf(const DigitArray<std::int64_t>& counts)
{
    LeadingDigitTally tally;
    tally.counts = counts;
    for (int d = FirstDigit; d <= LastDigit; ++d)
        tally.total += counts[d];
    return tally;
}

const FitWording Plain{QLocale::c()};
const FitWording UsEnglish{QLocale(QLocale::English, QLocale::UnitedStates)};

TEST(FitWording, DigitSummaryGivesCountSharesAndScore)
{
    const FitStatistics fit = fitStatistics(twoOnesOneTwo);
    EXPECT_EQ(Plain.digitSummary(fit, 1),
              QStringLiteral("Digit 1\n"
                             "2 of 3 values\n"
                             "Actual 66.7 %, expected 30.1 %\n"
                             "Expected count 0.9\n"
                             "z = +0.75 (above expected)"));
}

// The sign of z says which way a digit strays; a person's locale groups
// counts in thousands for reading, the C locale groups nothing.
TEST(FitWording, DigitSummarySignsTheScoreAndGroupsLargeCountsForReading)
{
    const LeadingDigitTally tally = manyLeadingWithOne(1234567, 1080247);
    const FitStatistics fit = fitStatistics(tally);
    EXPECT_EQ(fit.total, 9876543);
    const QString one = UsEnglish.digitSummary(fit, 1);
    EXPECT_TRUE(one.contains(QStringLiteral("1,234,567 of 9,876,543 values\n"))) << one.toStdString();
    EXPECT_TRUE(one.contains(QStringLiteral("Expected count 2,973,"))) << one.toStdString();
    EXPECT_TRUE(one.contains(QStringLiteral("\nz = -"))) << one.toStdString();
    EXPECT_TRUE(one.contains(QStringLiteral("(below expected)"))) << one.toStdString();
    const QString nine = UsEnglish.digitSummary(fit, 9);
    EXPECT_TRUE(nine.contains(QStringLiteral("\nz = +"))) << nine.toStdString();
    EXPECT_TRUE(nine.contains(QStringLiteral("(above expected)"))) << nine.toStdString();
    EXPECT_TRUE(UsEnglish.verdict(fit).startsWith(QStringLiteral("9,876,543 values analysed\n")));

    const QString plain = Plain.digitSummary(fit, 1);
    EXPECT_TRUE(plain.contains(QStringLiteral("1234567 of 9876543 values\n"))) << plain.toStdString();
    EXPECT_TRUE(plain.contains(QStringLiteral("Expected count 2973135.7\n"))) << plain.toStdString();
    EXPECT_TRUE(Plain.verdict(fit).startsWith(QStringLiteral("9876543 values analysed\n")));

    // A z within the continuity correction reads 0.00, with no direction.
    EXPECT_TRUE(Plain.digitSummary(fitStatistics(twoOnesOneTwo), 2).endsWith(QStringLiteral("\nz = 0.00")));

    // The table keeps plain numbers, the sign only where z is below zero.
    const QString table = UsEnglish.spreadsheetTable(fit, actualPerMille(tally));
    EXPECT_TRUE(table.contains(QStringLiteral("\n1\t1234567\t"))) << table.toStdString();
    EXPECT_TRUE(table.contains(QStringLiteral("\t-"))) << table.toStdString();
    EXPECT_FALSE(table.contains(u'+')) << table.toStdString();
}

TEST(FitWording, DigitThatStandsOutIsMarked)
{
    const FitStatistics fit = fitStatistics(manyLeadingWithOne(900, 10));
    EXPECT_TRUE(Plain.digitSummary(fit, 1).contains(QStringLiteral("  (stands out: |z| > 1.96)")));
    const FitStatistics even = fitStatistics(tallyOfLeadingDigits("123456789"));
    EXPECT_FALSE(Plain.digitSummary(even, 5).contains(QStringLiteral("stands out")));
}

TEST(FitWording, VerdictSaysConsistentOrDepartsAndWarnsOnFewValues)
{
    EXPECT_EQ(Plain.verdict(fitStatistics(twoOnesOneTwo)),
              QStringLiteral("3 values analysed\n"
                             "MAD 0.1162: nonconformity\n"
                             "Chi-square 3.32 (8 degrees of freedom), p = 0.913: consistent with the law\n"
                             "Kolmogorov-Smirnov 0.5229 against 0.7852 at 5 %: consistent with the law\n"
                             "Caution: fewer than 300 values, so the verdict is weak."));

    const QString skewed = Plain.verdict(fitStatistics(manyLeadingWithOne(900, 10)));
    EXPECT_TRUE(skewed.contains(QStringLiteral("nonconformity"))) << skewed.toStdString();
    EXPECT_TRUE(skewed.contains(QStringLiteral("p < 0.001: departs from the law"))) << skewed.toStdString();
    EXPECT_TRUE(skewed.contains(QStringLiteral("at 5 %: departs from the law"))) << skewed.toStdString();
    EXPECT_FALSE(skewed.contains(QStringLiteral("Caution"))) << skewed.toStdString();

    LeadingDigitTally lawful;
    for (int d = FirstDigit; d <= LastDigit; ++d)
        lawful.total += lawful.counts[d] = ExpectedPerMille[d];
    const QString conforming = Plain.verdict(fitStatistics(lawful));
    EXPECT_TRUE(conforming.contains(QStringLiteral("MAD 0.0001: close conformity"))) << conforming.toStdString();
    EXPECT_TRUE(conforming.contains(QStringLiteral("p = 1.000: consistent with the law"))) << conforming.toStdString();
    EXPECT_FALSE(conforming.contains(QStringLiteral("departs"))) << conforming.toStdString();
}

// The C locale groups no figure, however large: a script splits on spaces
// and reads each number whole.
TEST(FitWording, TheCLocaleGroupsNoNumber)
{
    const FitStatistics fit = fitStatistics(manyLeadingWithOne(11000000, 100));
    const QString verdict = Plain.verdict(fit);
    EXPECT_TRUE(verdict.startsWith(QStringLiteral("11000800 values analysed\n"))) << verdict.toStdString();
    EXPECT_FALSE(verdict.contains(QRegularExpression(QStringLiteral("[0-9],[0-9]")))) << verdict.toStdString();
    EXPECT_TRUE(verdict.contains(QRegularExpression(QStringLiteral("\nChi-square [0-9]{8}\\.[0-9]{2} "))))
        << verdict.toStdString();
    EXPECT_TRUE(UsEnglish.verdict(fit).startsWith(QStringLiteral("11,000,800 values analysed\n")));
}

TEST(FitWording, TableHasAHeaderAndFiveColumnsForEachDigit)
{
    const QStringList rows = Plain.spreadsheetTable(fitStatistics(twoOnesOneTwo), actualPerMille(twoOnesOneTwo))
                                 .split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 10);
    EXPECT_EQ(rows[0], QStringLiteral("Digit\tCount\tActual \u2030\tExpected \u2030\tz"));
    EXPECT_EQ(rows[1], QStringLiteral("1\t2\t666\t301\t0.75"));
    EXPECT_EQ(rows[2], QStringLiteral("2\t1\t333\t176\t0.00"));
    EXPECT_EQ(rows[9], QStringLiteral("9\t0\t0\t46\t0.00"));
}

// The MAD's band can be read from the printed figure: four places, more
// where four would put a figure on the other side of a band's edge.
TEST(FitWording, MadIsPrintedWithThePlacesItsBandNeeds)
{
    const struct {
        double mad;
        const char* printed;
    } cases[] = {
        {0.0001, "0.0001"},       {0.006, "0.0060"}, // the edge belongs to close
        {0.00604, "0.00604"},     {0.006004, "0.006004"},
        {0.0123, "0.0123"},       {0.01199, "0.0120"}, // rounds onto the edge from its own side
        {0.0150001, "0.0150001"}, {0.1162, "0.1162"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Plain.meanAbsoluteDeviation(c.mad), QString::fromLatin1(c.printed)) << c.mad;
    EXPECT_EQ(FitWording(QLocale(QLocale::German, QLocale::Germany)).meanAbsoluteDeviation(0.00604),
              QStringLiteral("0,00604"));
}

const QDateTime Morning(QDate(2026, 12, 14), QTime(9, 5, 7), Qt::UTC);

ReportHeading headingOf(QStringList files, QString column = {}, qint64 first = 0, qint64 last = 0,
                        bool selection = false)
{
    return ReportHeading{std::move(files), std::move(column), first, last, selection, Morning, QStringLiteral("0.1.0")};
}

// What a report analysed, worded for each source the window and the command
// line have.
TEST(FitWording, HeadingSaysWhatWasAnalysedWhenAndByWhichVersion)
{
    const QString first = QStringLiteral("Vorlind 0.1.0 report, 2026-12-14 09:05:07 UTC\n");
    EXPECT_EQ(Plain.heading(headingOf({QStringLiteral("a.txt"), QStringLiteral("b.csv")})),
              first + QStringLiteral("Analysed: a.txt, b.csv\n"));
    EXPECT_EQ(Plain.heading(headingOf({QStringLiteral("-")})), first + QStringLiteral("Analysed: standard input\n"));
    EXPECT_EQ(Plain.heading(headingOf({}, {}, 3, 40, true)),
              first + QStringLiteral("Analysed: pasted text, the selection's lines 3 to 40\n"));
    EXPECT_EQ(Plain.heading(headingOf({}, {}, 7, 7, true)),
              first + QStringLiteral("Analysed: pasted text, the selection's line 7\n"));
    EXPECT_EQ(Plain.heading(headingOf({QStringLiteral("a.txt")}, QStringLiteral("2"), 5, 5)),
              first + QStringLiteral("Analysed: a.txt, column 2, line 5\n"));
    EXPECT_EQ(Plain.heading(headingOf({QStringLiteral("ledger.csv")}, QStringLiteral("Amount"), 2, 12000)),
              first + QStringLiteral("Analysed: ledger.csv, column Amount, lines 2 to 12000\n"));
    EXPECT_TRUE(UsEnglish.heading(headingOf({QStringLiteral("ledger.csv")}, QStringLiteral("3"), 2, 12000))
                    .endsWith(QStringLiteral("\nAnalysed: ledger.csv, column 3, lines 2 to 12,000\n")));
    const QString german = FitWording(QLocale(QLocale::German, QLocale::Germany)).heading(headingOf({}));
    EXPECT_TRUE(german.contains(QStringLiteral("14. Dezember 2026"))) << german.toStdString();
}

// The command line's report: the heading, a blank line, the table, a blank
// line, the verdict.
TEST(FitWording, PlainReportOpensWithItsHeading)
{
    const QString report =
        QString::fromStdString(plainReport(tallyOfLeadingDigits("112"), headingOf({QStringLiteral("-")})));
    EXPECT_TRUE(report.startsWith(QStringLiteral("Vorlind 0.1.0 report, 2026-12-14 09:05:07 UTC\n"
                                                 "Analysed: standard input\n"
                                                 "\n"
                                                 "Digit\tCount\t")))
        << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("\t0.00\n\n3 values analysed\n"))) << report.toStdString();
}

// Few values (the caution), many (grouping), one digit far from the law
// (stands out, negative z), one that rounds to z = 0.
const LeadingDigitTally Tallies[] = {
    tallyOfLeadingDigits("112"),
    tallyOf({{1234567, 700000, 500000, 390000, 310000, 260000, 225000, 198000, 177000}}),
    tallyOf({{30, 18, 12, 10, 8, 7, 6, 5, 4}}),
    tallyOf({{301, 176, 125, 97, 79, 67, 58, 51, 46}}),
};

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
          QLocale(QLocale::Spanish, QLocale::Spain), QLocale(QLocale::English, QLocale::UnitedStates), QLocale::c()}) {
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
