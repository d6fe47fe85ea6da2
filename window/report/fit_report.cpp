#include "window/report/fit_report.h"

#include <array>
#include <charconv>

namespace vorlind {

namespace {

constexpr std::string_view Consistent = "consistent with the law";
constexpr std::string_view Departs = "departs from the law";
constexpr double FivePercent = 0.05;

// Fixed-point with a full stop, independent of the C locale.
[[nodiscard]] std::string fixed(double value, int decimals)
{
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                            std::chars_format::fixed, decimals);
    if (error != std::errc{})
        return "?";
    return std::string(buffer.data(), end);
}

[[nodiscard]] std::string percent(double share)
{
    return fixed(share * 100, 1) + " %";
}

[[nodiscard]] std::string chance(double p)
{
    return p < 0.001 ? "p < 0.001" : "p = " + fixed(p, 3);
}

} // namespace

std::string digitSummary(const FitStatistics& fit, int digit)
{
    const DigitFit& d = fit.digits[digit];
    std::string text = "Digit " + std::to_string(digit) + "\n";
    text += std::to_string(d.count) + " of " + std::to_string(fit.total) + " values\n";
    text += "Actual " + percent(d.observedShare) + ", expected " + percent(d.expectedShare) + "\n";
    text += "Expected count " + fixed(d.expectedCount, 1) + "\n";
    text += "z = " + fixed(d.z, 2);
    if (d.standsOut())
        text += "  (stands out: |z| > 1.96)";
    return text;
}

std::string digitAccessibleName(const FitStatistics& fit, int digit)
{
    const DigitFit& d = fit.digits[digit];
    return "digit " + std::to_string(digit) + ", expected " + percent(d.expectedShare) + ", actual " +
           percent(d.observedShare);
}

std::string fitVerdict(const FitStatistics& fit)
{
    std::string text = std::to_string(fit.total) + " values analysed\n";
    text += "MAD " + fixed(fit.meanAbsoluteDeviation, 4) + ": " + std::string(describe(fit.band)) + "\n";
    text += "Chi-square " + fixed(fit.chiSquare, 2) + " (8 degrees of freedom), " +
            chance(fit.chiSquarePValue) + ": " +
            std::string(fit.chiSquarePValue >= FivePercent ? Consistent : Departs) + "\n";
    text += "Kolmogorov-Smirnov " + fixed(fit.kolmogorovSmirnov, 4) + " against " +
            fixed(fit.kolmogorovSmirnovCritical, 4) + " at 5 %: " +
            std::string(fit.kolmogorovSmirnovConsistent() ? Consistent : Departs);
    if (fit.total < FewNumbersForAVerdict)
        text += "\nCaution: fewer than " + std::to_string(FewNumbersForAVerdict) +
                " values, so the verdict is weak.";
    return text;
}

std::string tabSeparatedTable(const FitStatistics& fit, const PerMilleShares& actual)
{
    std::string text = "Digit\tCount\tActual \u2030\tExpected \u2030\tz\n";
    for (int d = FirstDigit; d <= LastDigit; ++d) {
        text += std::to_string(d) + '\t' + std::to_string(fit.digits[d].count) + '\t' +
                std::to_string(actual[d]) + '\t' + std::to_string(ExpectedPerMille[d]) + '\t' +
                fixed(fit.digits[d].z, 2) + '\n';
    }
    return text;
}

} // namespace vorlind
