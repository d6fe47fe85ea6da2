#pragma once

#include "analysis/digit_tests/digit_test.h"
#include "analysis/digit_tests/digits_tally.h"
#include "analysis/fit_statistics.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vorlind {

// One digit test's counts against what it expects: the leading digit's
// figures (fit_statistics.h) for any number of bins. Each bin's DigitFit
// holds its count, actual and expected share, expected count and z with a
// continuity correction of 1/(2N).
struct BinFit {
    DigitTest test = DigitTest::First;
    std::int64_t total = 0; // the numbers with digits enough for the test
    std::vector<DigitFit> bins;
    double meanAbsoluteDeviation = 0; // over all the bins' shares
    // The band the published limits give; none where none are published
    // (the last two digits).
    std::optional<ConformityBand> band;
    double chiSquare = 0;
    int degreesOfFreedom = 0; // one fewer than the bins
    double chiSquarePValue = 1;
    double kolmogorovSmirnov = 0;         // largest gap between the cumulative shares, bin order
    double kolmogorovSmirnovCritical = 0; // 1.36 / sqrt(N)

    [[nodiscard]] bool kolmogorovSmirnovConsistent() const noexcept
    {
        return kolmogorovSmirnov <= kolmogorovSmirnovCritical;
    }
};

// With no numbers (total 0) the bins hold their expected shares and zeros,
// and the chance stays 1.
[[nodiscard]] BinFit binFit(DigitTest test, const BinCounts& counts);

// The chance that a chi-square variable with `degreesOfFreedom` is at least x:
// the regularised upper incomplete gamma function Q(df / 2, x / 2).
[[nodiscard]] double chiSquareSurvival(double x, int degreesOfFreedom) noexcept;

} // namespace vorlind
