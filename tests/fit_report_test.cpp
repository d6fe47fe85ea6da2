/*
 * Checks the text a leading-digit fit is shown in: the per-digit summary and its accessible name,
 * the overall verdict, and the tab-separated table. Each test builds a LeadingDigitTally, turns it
 * into FitStatistics with fitStatistics, and passes that to digitSummary, fitVerdict or
 * tabSeparatedTable. Short strings are matched whole, and long ones by key phrases.
 */
#include "window/report/fit_report.h"

#include "tally_helpers.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace vorlind {
namespace {

// 2 of 3 numbers lead with 1, one with 2.
const LeadingDigitTally twoOnesOneTwo = tallyOfLeadingDigits("112");

// Gives digit 1 its own count and each of the eight digits 2 to 9 the same count, so the total is
// ones plus eight times rest; 1234567 and 1080247 make 9876543.
LeadingDigitTally manyLeadingWithOne(std::int64_t ones, std::int64_t rest)
{
    LeadingDigitTally tally;
    tally.counts[1] = ones;
    for (int d = 2; d <= LastDigit; ++d)
        tally.counts[d] = rest;
    tally.total = ones + 8 * rest;
    return tally;
}

TEST(FitReport, DigitSummaryGivesCountSharesAndScore)
{
    const FitStatistics fit = fitStatistics(twoOnesOneTwo);
    EXPECT_EQ(digitSummary(fit, 1),
              "Digit 1\n"
              "2 of 3 values\n"
              "Actual 66.7 %, expected 30.1 %\n"
              "Expected count 0.9\n"
              "z = +0.75 (above expected)");
    EXPECT_EQ(digitAccessibleName(fit, 9), "digit 9, expected 4.6 %, actual 0.0 %");
}

// The sign of z says which way a digit strays; counts are grouped in
// thousands for reading.
TEST(FitReport, DigitSummarySignsTheScoreAndGroupsLargeCounts)
{
    // Digit 1 holds 1234567 against an expected 9876543 × 0.30103 ≈ 2,973,136, so its z is
    // negative. Digit 9 holds 1080247 against about 451,929, so its z is positive.
    const LeadingDigitTally tally = manyLeadingWithOne(1234567, 1080247);
    const FitStatistics fit = fitStatistics(tally);
    EXPECT_EQ(fit.total, 9876543);
    const std::string one = digitSummary(fit, 1);
    EXPECT_NE(one.find("1,234,567 of 9,876,543 values\n"), std::string::npos) << one;
    EXPECT_NE(one.find("Expected count 2,973,"), std::string::npos) << one;
    EXPECT_NE(one.find("\nz = -"), std::string::npos) << one;
    EXPECT_NE(one.find("(below expected)"), std::string::npos) << one;
    const std::string nine = digitSummary(fit, 9);
    EXPECT_NE(nine.find("\nz = +"), std::string::npos) << nine;
    EXPECT_NE(nine.find("(above expected)"), std::string::npos) << nine;
    // An rfind from position 0 that returns 0 means the verdict starts with that line.
    EXPECT_EQ(fitVerdict(fit).rfind("9,876,543 values analysed\n", 0), 0U);

    // A z within the continuity correction reads 0.00, with no direction.
    const std::string two = digitSummary(fitStatistics(twoOnesOneTwo), 2);
    EXPECT_TRUE(two.ends_with("\nz = 0.00")) << two;

    // The table keeps plain numbers, the sign only where z is below zero.
    const std::string table = tabSeparatedTable(fit, actualPerMille(tally));
    EXPECT_NE(table.find("\n1\t1234567\t"), std::string::npos) << table;
    EXPECT_NE(table.find("\t-"), std::string::npos) << table;
    EXPECT_EQ(table.find('+'), std::string::npos) << table;
}

TEST(FitReport, DigitThatStandsOutIsMarked)
{
    // Here 900 of 980 numbers lead with 1, about 92 % against the expected 30.1 %. With one number
    // for each digit, digit 5's 11.1 % against 7.9 % is not marked.
    const FitStatistics fit = fitStatistics(manyLeadingWithOne(900, 10));
    EXPECT_NE(digitSummary(fit, 1).find("stands out"), std::string::npos);
    const FitStatistics even = fitStatistics(tallyOfLeadingDigits("123456789"));
    EXPECT_EQ(digitSummary(even, 5).find("stands out"), std::string::npos);
}

TEST(FitReport, VerdictSaysConsistentOrDepartsAndWarnsOnFewValues)
{
    // Three values bring the caution for fewer than 300, while the 980 values of the skewed tally
    // below do not.
    const std::string few = fitVerdict(fitStatistics(twoOnesOneTwo));
    EXPECT_EQ(few.rfind("3 values analysed\n", 0), 0U) << few;
    EXPECT_NE(few.find("Caution: fewer than 300 values"), std::string::npos) << few;

    const std::string skewed = fitVerdict(fitStatistics(manyLeadingWithOne(900, 10)));
    EXPECT_NE(skewed.find("nonconformity"), std::string::npos) << skewed;
    EXPECT_NE(skewed.find("p < 0.001: departs from the law"), std::string::npos) << skewed;
    EXPECT_NE(skewed.find("at 5 %: departs from the law"), std::string::npos) << skewed;
    EXPECT_EQ(skewed.find("Caution"), std::string::npos) << skewed;

    LeadingDigitTally lawful;
    for (int d = FirstDigit; d <= LastDigit; ++d)
        lawful.total += lawful.counts[d] = ExpectedPerMille[d];
    const std::string conforming = fitVerdict(fitStatistics(lawful));
    EXPECT_NE(conforming.find("MAD 0.0001: close conformity"), std::string::npos) << conforming;
    EXPECT_NE(conforming.find("p = 1.000: consistent with the law"), std::string::npos) << conforming;
    EXPECT_EQ(conforming.find("departs"), std::string::npos) << conforming;
}

TEST(FitReport, TableHasAHeaderAndFiveColumnsForEachDigit)
{
    const std::string table = tabSeparatedTable(fitStatistics(twoOnesOneTwo), actualPerMille(twoOnesOneTwo));
    std::vector<std::string> rows;
    std::istringstream lines(table);
    for (std::string row; std::getline(lines, row);)
        rows.push_back(row);
    // One header row and nine digit rows.
    ASSERT_EQ(rows.size(), 10U);
    EXPECT_EQ(rows[0], "Digit\tCount\tActual \u2030\tExpected \u2030\tz");
    // For 2 of 3 the actual per mille reads 666, not the 667 rounding would give, while the
    // summary shows 66.7 %.
    EXPECT_EQ(rows[1], "1\t2\t666\t301\t0.75");
    EXPECT_EQ(rows[2], "2\t1\t333\t176\t0.00");
    EXPECT_EQ(rows[9], "9\t0\t0\t46\t0.00");
}

} // namespace
} // namespace vorlind
