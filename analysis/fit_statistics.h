#pragma once

#include "analysis/digit_array.h"
#include "analysis/leading_digit_tally.h"

#include <cstdint>

namespace vorlind {

// How far one leading digit strays from the logarithmic law.
struct DigitFit {
    std::int64_t count = 0;
    double observedShare = 0; // count / N
    double expectedShare = 0; // log10(1 + 1/d), the law itself, unrounded
    double expectedCount = 0; // N * expectedShare
    // Standard score of the difference in shares, with a continuity
    // correction of 1/(2N), floored at 0.
    double z = 0;

    // Beyond the two-sided 5% point of the normal distribution.
    [[nodiscard]] bool standsOut() const noexcept { return z > 1.96; }
    // z with the direction: above zero when the digit leads more often than
    // the law expects, below when less often.
    [[nodiscard]] double signedZ() const noexcept { return observedShare < expectedShare ? -z : z; }
};

// The usual reading of the mean absolute deviation for first digits.
enum class ConformityBand { Close, Acceptable, Marginal, Nonconformity };

// Up to 0.006 close, to 0.012 acceptable, to 0.015 marginally acceptable,
// beyond that nonconformity (each limit belongs to the band below it).
[[nodiscard]] ConformityBand conformityBand(double meanAbsoluteDeviation) noexcept;

// The whole distribution against the law.
struct FitStatistics {
    std::int64_t total = 0;
    DigitArray<DigitFit> digits;
    double meanAbsoluteDeviation = 0; // of the nine shares
    ConformityBand band = ConformityBand::Close;
    double chiSquare = 0;                 // 8 degrees of freedom
    double chiSquarePValue = 1;           // chance of a chi-square at least this large under the law
    double kolmogorovSmirnov = 0;         // largest gap between the cumulative shares
    double kolmogorovSmirnovCritical = 0; // its 5% critical value, 1.36 / sqrt(N)

    [[nodiscard]] bool kolmogorovSmirnovConsistent() const noexcept
    {
        return kolmogorovSmirnov <= kolmogorovSmirnovCritical;
    }
};

// Below this many numbers any verdict on the fit is weak.
inline constexpr std::int64_t FewNumbersForAVerdict = 300;

// Precondition: tally.total >= 1 (with no numbers every figure stays at its
// default and the chance is 1).
[[nodiscard]] FitStatistics fitStatistics(const LeadingDigitTally& tally) noexcept;

// The chance that a chi-square variable with 8 degrees of freedom is at least
// x, in closed form (for an even number 2k of degrees of freedom it is
// exp(-x/2) * sum over i < k of (x/2)^i / i!).
[[nodiscard]] double chiSquareSurvival8(double x) noexcept;

} // namespace vorlind
