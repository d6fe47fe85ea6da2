/*
 * Compares a tally of leading digits with the logarithmic law. fitStatistics walks digits 1 to 9
 * once, filling each digit's shares, z and chi-square term and tracking the widest cumulative gap.
 * It then derives the mean absolute deviation's band, the chi-square p-value through
 * chiSquareSurvival8, and the Kolmogorov-Smirnov critical value.
 */
#include "analysis/fit_statistics.h"

#include <algorithm>
#include <cmath>

namespace vorlind {

namespace {

constexpr double CloseLimit = 0.006;
constexpr double AcceptableLimit = 0.012;
constexpr double MarginalLimit = 0.015;
constexpr double KolmogorovSmirnov5Percent = 1.36;

} // namespace

ConformityBand conformityBand(double meanAbsoluteDeviation) noexcept
{
    if (meanAbsoluteDeviation <= CloseLimit)
        return ConformityBand::Close;
    if (meanAbsoluteDeviation <= AcceptableLimit)
        return ConformityBand::Acceptable;
    if (meanAbsoluteDeviation <= MarginalLimit)
        return ConformityBand::Marginal;
    return ConformityBand::Nonconformity;
}

double chiSquareSurvival8(double x) noexcept
{
    if (x <= 0)
        return 1;
    const double half = x / 2;
    double term = 1;
    double sum = 1;
    // Three terms after the leading 1 give the closed form for 8 degrees of freedom (k = 4): for x
    // = 2, half = 1, sum = 1 + 1 + 0.5 + 0.167 = 2.667, times exp(-1) gives about 0.981.
    for (int i = 1; i < 4; ++i) {
        term *= half / i;
        sum += term;
    }
    return std::min(1.0, std::exp(-half) * sum);
}

FitStatistics fitStatistics(const LeadingDigitTally& tally) noexcept
{
    FitStatistics fit;
    fit.total = tally.total;
    // Returning here keeps every later division by n away from zero.
    if (tally.total <= 0)
        return fit;

    const auto n = static_cast<double>(tally.total);
    double absoluteDeviations = 0;
    double observedCumulative = 0;
    double expectedCumulative = 0;
    for (int d = FirstDigit; d <= LastDigit; ++d) {
        DigitFit& digit = fit.digits[d];
        digit.count = tally.counts[d];
        digit.observedShare = static_cast<double>(digit.count) / n;
        digit.expectedShare = std::log10(1.0 + 1.0 / d);
        digit.expectedCount = n * digit.expectedShare;

        const double gap = std::abs(digit.observedShare - digit.expectedShare);
        const double spread = std::sqrt(digit.expectedShare * (1 - digit.expectedShare) / n);
        // A gap smaller than the correction, 1/(2n), would give a negative score, so it reads 0.
        digit.z = std::max(0.0, (gap - 1 / (2 * n)) / spread);

        absoluteDeviations += gap;
        const double countGap = static_cast<double>(digit.count) - digit.expectedCount;
        fit.chiSquare += countGap * countGap / digit.expectedCount;

        observedCumulative += digit.observedShare;
        expectedCumulative += digit.expectedShare;
        // After digit 9 both cumulative sums reach 1, so the widest gap falls at an earlier digit.
        fit.kolmogorovSmirnov = std::max(fit.kolmogorovSmirnov, std::abs(observedCumulative - expectedCumulative));
    }
    fit.meanAbsoluteDeviation = absoluteDeviations / 9;
    fit.band = conformityBand(fit.meanAbsoluteDeviation);
    fit.chiSquarePValue = chiSquareSurvival8(fit.chiSquare);
    fit.kolmogorovSmirnovCritical = KolmogorovSmirnov5Percent / std::sqrt(n);
    return fit;
}

} // namespace vorlind
