/*
 * Compares one digit test's bin counts with the shares the test expects, and fills a BinFit.
 * binFit first writes every bin's expected share, so an empty tally still reports them. It then
 * makes one pass over the bins in order, adding up the observed shares, the continuity-corrected
 * z, the absolute deviations, the chi-square terms and the largest gap between the cumulative
 * shares. After the loop it works out the mean absolute deviation and the band, takes the p-value
 * from chiSquareSurvival, and sets the Kolmogorov-Smirnov critical value for N.
 */
#include "analysis/digit_tests/bin_fit.h"

#include <boost/math/special_functions/gamma.hpp>

#include <algorithm>
#include <cmath>

namespace vorlind {

namespace {

// Divided by sqrt(N) to give the critical gap: N = 10000 gives 0.0136.
constexpr double KolmogorovSmirnov5Percent = 1.36;

// Boost reports a bad argument through errno rather than an exception: the
// arguments are checked before, and the figures never throw.
using NoThrow =
    boost::math::policies::policy<boost::math::policies::domain_error<boost::math::policies::errno_on_error>,
                                  boost::math::policies::overflow_error<boost::math::policies::errno_on_error>,
                                  boost::math::policies::evaluation_error<boost::math::policies::errno_on_error>>;

// The limits are tried from the tightest up with <=, so a deviation equal to a limit falls in the
// better band: a first-digit deviation of exactly 0.012 is Acceptable, and 0.0121 is Marginal.
[[nodiscard]] ConformityBand bandOf(double meanAbsoluteDeviation, const ConformityLimits& limits) noexcept
{
    if (meanAbsoluteDeviation <= limits.close)
        return ConformityBand::Close;
    if (meanAbsoluteDeviation <= limits.acceptable)
        return ConformityBand::Acceptable;
    if (meanAbsoluteDeviation <= limits.marginal)
        return ConformityBand::Marginal;
    return ConformityBand::Nonconformity;
}

} // namespace

double chiSquareSurvival(double x, int degreesOfFreedom) noexcept
{
    // !(x > 0) also catches NaN, so a zero, negative or NaN statistic gives chance 1, as does a
    // degree count of zero or less.
    if (!(x > 0) || degreesOfFreedom <= 0)
        return 1;
    // An infinite statistic is answered here as 0, without passing infinity to gamma_q.
    if (std::isinf(x))
        return 0;
    return boost::math::gamma_q(degreesOfFreedom / 2.0, x / 2, NoThrow());
}

BinFit binFit(DigitTest test, const BinCounts& counts)
{
    BinFit fit;
    fit.test = test;
    fit.total = counts.total;
    const int bins = binCount(test);
    fit.bins.resize(static_cast<std::size_t>(bins));
    fit.degreesOfFreedom = bins - 1;
    for (int b = 0; b < bins; ++b)
        fit.bins[static_cast<std::size_t>(b)].expectedShare = expectedShare(test, b);
    // Leaving here keeps n nonzero in every division below.
    if (counts.total <= 0)
        return fit;

    const auto n = static_cast<double>(counts.total);
    double absoluteDeviations = 0;
    double observedCumulative = 0;
    double expectedCumulative = 0;
    for (int b = 0; b < bins; ++b) {
        DigitFit& bin = fit.bins[static_cast<std::size_t>(b)];
        bin.count = counts.counts[static_cast<std::size_t>(b)];
        bin.observedShare = static_cast<double>(bin.count) / n;
        bin.expectedCount = n * bin.expectedShare;

        const double gap = std::abs(bin.observedShare - bin.expectedShare);
        const double spread = std::sqrt(bin.expectedShare * (1 - bin.expectedShare) / n);
        // The continuity correction is taken off the gap before dividing by the binomial standard
        // error, and a gap smaller than the correction clamps to 0. With N = 100, expected 0.301
        // and observed 0.35: (0.049 - 0.005) / 0.0459 ≈ 0.96.
        bin.z = std::max(0.0, (gap - 1 / (2 * n)) / spread);

        absoluteDeviations += gap;
        const double countGap = static_cast<double>(bin.count) - bin.expectedCount;
        // Every expected share from expectedShare is positive, so expectedCount is nonzero once N
        // > 0.
        fit.chiSquare += countGap * countGap / bin.expectedCount;

        observedCumulative += bin.observedShare;
        expectedCumulative += bin.expectedShare;
        // The cumulative shares run in bin order, so the largest gap depends on how the bins are
        // ordered.
        fit.kolmogorovSmirnov = std::max(fit.kolmogorovSmirnov, std::abs(observedCumulative - expectedCumulative));
    }
    // Averaged over every bin, empty ones included.
    fit.meanAbsoluteDeviation = absoluteDeviations / bins;
    if (const std::optional<ConformityLimits> limits = conformityLimits(test))
        fit.band = bandOf(fit.meanAbsoluteDeviation, *limits);
    fit.chiSquarePValue = chiSquareSurvival(fit.chiSquare, fit.degreesOfFreedom);
    fit.kolmogorovSmirnovCritical = KolmogorovSmirnov5Percent / std::sqrt(n);
    return fit;
}

} // namespace vorlind
