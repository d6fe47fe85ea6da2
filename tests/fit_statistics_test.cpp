/*
 * Checks fitStatistics against hand-worked figures for four tallies: per-digit z scores and
 * expected counts, the mean absolute deviation and its conformity band, chi-square with its
 * p-value, and the Kolmogorov-Smirnov distance with its critical value. Counts are written digit 1
 * first in a nine-element array, which tallyOfCounts turns into a LeadingDigitTally with the
 * matching total. Further tests pin the unrounded expected shares, where the MAD bands fall, and
 * chiSquareSurvival8 at known points of the distribution with 8 degrees of freedom.
 */
#include "analysis/fit_statistics.h"

#include "case_name.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>

namespace vorlind {
namespace {

// Element i of counts is the count for digit i + 1, as MatchesHandWorkedFigures reads it back, and
// the total is their sum.
LeadingDigitTally tallyOfCounts(const std::array<std::int64_t, 9>& counts)
{
    LeadingDigitTally tally;
    tally.counts = DigitArray<std::int64_t>{counts};
    for (const std::int64_t c : counts)
        tally.total += c;
    return tally;
}

// Figures worked out independently, to six or more significant digits.
struct FitCase {
    const char* name;
    std::array<std::int64_t, 9> counts;
    std::array<double, 9> z;
    double meanAbsoluteDeviation;
    ConformityBand band;
    double chiSquare;
    double chiSquarePValue;
    double kolmogorovSmirnov;
    double kolmogorovSmirnovCritical;

    friend void PrintTo(const FitCase& c, std::ostream* out) { *out << c.name; }
};

// The law's shares log10(1 + 1/d), from a table of logarithms: what the
// expected counts are worked from.
constexpr std::array<double, 9> LawShare{0.301029996, 0.176091259, 0.124938737, 0.096910013, 0.079181246,
                                         0.066946790, 0.057991947, 0.051152522, 0.045757491};

// For the single number leading with 1, MAD is (0.69897 + 0.69897) / 9 ≈ 0.155327. Chi-square is
// 0.69897² / 0.30103 + 0.69897 ≈ 2.321928, and the KS critical value is 1.36 / √1. The other
// critical values follow as 1.36 / √10, 1.36 / √1000 and 1.36 / √1000000.
const FitCase fitCases[] = {
    {"one_number_leading_with_1",
     {1, 0, 0, 0, 0, 0, 0, 0, 0},
     {0.433764, 0, 0, 0, 0, 0, 0, 0, 0},
     0.15532667,
     ConformityBand::Nonconformity,
     2.321928,
     0.96951819,
     0.69897000,
     1.36},
    {"ten_numbers_correction_floors_small_gaps",
     {3, 2, 1, 1, 1, 0, 1, 0, 1},
     {0, 0, 0, 0, 0, 0.214422, 0, 0.016543, 0.064204},
     0.03201512,
     ConformityBand::Nonconformity,
     2.266299,
     0.97174006,
     0.05424251,
     0.43006976},
    {"thousand_numbers_on_the_rounded_law",
     {301, 176, 125, 97, 79, 67, 58, 51, 46},
     {0, 0, 0, 0, 0, 0, 0, 0, 0},
     0.00010112,
     ConformityBand::Close,
     0.002362,
     1.0,
     0.00024251,
     0.04300698},
    // A million numbers close to the law in MAD, yet every digit stands out
    // and chi-square rejects: large samples make small gaps significant.
    {"million_numbers_close_but_significant",
     {280000, 180000, 130000, 100000, 80000, 70000, 60000, 52000, 48000},
     {45.845288, 10.260603, 15.305526, 10.443271, 3.03033, 12.21427, 8.589262, 3.844503, 10.729438},
     0.00467333,
     ConformityBand::Close,
     2200.664780,
     0,
     0.02103,
     0.00136},
};

class FitCaseTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitCaseTest, MatchesHandWorkedFigures)
{
    const FitCase& c = GetParam();
    const FitStatistics fit = fitStatistics(tallyOfCounts(c.counts));
    for (int d = FirstDigit; d <= LastDigit; ++d) {
        const auto i = static_cast<std::size_t>(d - 1);
        EXPECT_NEAR(fit.digits[d].z, c.z[i], 1e-5) << "digit " << d;
        EXPECT_EQ(fit.digits[d].count, c.counts[i]);
        const double total = static_cast<double>(fit.total);
        // The tolerance grows with the total because LawShare holds only nine decimals.
        EXPECT_NEAR(fit.digits[d].expectedCount, total * LawShare[i], total * 1e-9) << "digit " << d;
    }
    EXPECT_NEAR(fit.meanAbsoluteDeviation, c.meanAbsoluteDeviation, 1e-8);
    EXPECT_EQ(fit.band, c.band);
    EXPECT_NEAR(fit.chiSquare, c.chiSquare, 1e-5);
    EXPECT_NEAR(fit.chiSquarePValue, c.chiSquarePValue, 1e-7);
    EXPECT_NEAR(fit.kolmogorovSmirnov, c.kolmogorovSmirnov, 1e-8);
    EXPECT_NEAR(fit.kolmogorovSmirnovCritical, c.kolmogorovSmirnovCritical, 1e-8);
}

INSTANTIATE_TEST_SUITE_P(Tallies, FitCaseTest, ::testing::ValuesIn(fitCases), CaseName{});

TEST(FitStatistics, ExpectedSharesAreTheUnroundedLaw)
{
    const FitStatistics fit = fitStatistics(tallyOfCounts({1, 1, 1, 1, 1, 1, 1, 1, 1}));
    // These are the unrounded log10(2) and log10(10/9), to double precision; with one number per
    // digit, every observed share is 1/9.
    EXPECT_DOUBLE_EQ(fit.digits[1].expectedShare, 0.30102999566398120);
    EXPECT_DOUBLE_EQ(fit.digits[9].expectedShare, 0.045757490560675115);
    EXPECT_DOUBLE_EQ(fit.digits[1].observedShare, 1.0 / 9);
}

TEST(FitStatistics, BandsFollowTheMeanAbsoluteDeviation)
{
    // A thousand numbers on the rounded law, with k of the 1s moved to 9.
    struct Case {
        std::int64_t moved;
        ConformityBand band;
    };
    // Moving k numbers from digit 1 to digit 9 adds about k/1000 to each of those two deviations.
    // MAD rises to roughly 0.0090, 0.0134 and 0.0179 for 40, 60 and 80 moved.
    for (const Case c : {Case{0, ConformityBand::Close}, Case{40, ConformityBand::Acceptable},
                         Case{60, ConformityBand::Marginal}, Case{80, ConformityBand::Nonconformity}}) {
        const auto fit = fitStatistics(tallyOfCounts({301 - c.moved, 176, 125, 97, 79, 67, 58, 51, 46 + c.moved}));
        EXPECT_EQ(fit.band, c.band) << c.moved << " moved, MAD " << fit.meanAbsoluteDeviation;
    }
}

TEST(FitStatistics, ChiSquareSurvivalAtKnownPoints)
{
    // Upper critical values of chi-square with 8 degrees of freedom.
    EXPECT_NEAR(chiSquareSurvival8(15.507313), 0.05, 1e-6);
    EXPECT_NEAR(chiSquareSurvival8(20.090235), 0.01, 1e-6);
    EXPECT_NEAR(chiSquareSurvival8(7.344121), 0.5, 1e-6); // the median
    // At a chi-square of zero the survival is exactly 1, not merely near it.
    EXPECT_EQ(chiSquareSurvival8(0), 1.0);
}

} // namespace
} // namespace vorlind
