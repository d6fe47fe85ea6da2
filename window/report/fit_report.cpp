/*
 * Turns fit statistics into English text for tooltips, screen readers and the clipboard, writing
 * decimals with std::to_chars so a full stop is used in any locale. Small helpers format
 * fixed-point numbers, thousands grouping, signed z-scores, percentages and p-values, and the four
 * public functions join them line by line.
 */
#include "window/report/fit_report.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace vorlind {

namespace {

constexpr std::string_view Consistent = "consistent with the law";
constexpr std::string_view Departs = "departs from the law";
// A chi-square p at or above this reads as consistent with the law.
constexpr double FivePercent = 0.05;

// Fixed-point with a full stop, independent of the C locale.
[[nodiscard]] std::string fixed(double value, int decimals)
{
    std::array<char, 64> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
    // Fails only if the text does not fit the 64 characters, as for a very large value; "?" is
    // then written rather than a cut number.
    if (error != std::errc{})
        return "?";
    return std::string(buffer.data(), end);
}

// Thousands grouped with commas in the whole part of a number written out:
// "1234567" becomes "1,234,567", "-1234.5" becomes "-1,234.5".
[[nodiscard]] std::string grouped(std::string number)
{
    const std::size_t start = number.starts_with('-') ? 1 : 0;
    std::size_t end = number.find('.');
    if (end == std::string::npos)
        end = number.size();
    // Commas go in from the right, so earlier insert points stay valid. Example: "-1234567.5" has
    // start 1 and end 8; commas go in at 5 and then 2, giving "-1,234,567.5".
    for (std::size_t at = end; at > start + 3; at -= 3)
        number.insert(at - 3, 1, ',');
    return number;
}

[[nodiscard]] std::string grouped(std::int64_t count)
{
    return grouped(std::to_string(count));
}

// z is written with two decimals, so below this it reads as zero.
constexpr double ZeroAtTwoDecimals = 0.005;

// A z that rounds to zero has no sign ("-0.00" would say a direction that is
// not there).
[[nodiscard]] std::string zText(double z, bool plusSign)
{
    // Example: z = -0.004 gives "0.00"; z = 2.314 with plusSign gives "+2.31".
    if (std::abs(z) < ZeroAtTwoDecimals)
        return fixed(0, 2);
    std::string text = fixed(z, 2);
    // Inserted, not concatenated: g++ 12 at -O3 warns falsely (restrict)
    // about a literal joined to a std::string temporary.
    if (plusSign && z > 0)
        text.insert(text.begin(), '+');
    return text;
}

[[nodiscard]] std::string percent(double share)
{
    return fixed(share * 100, 1) + " %";
}

[[nodiscard]] std::string chance(double p)
{
    // Below 0.001, three fixed decimals would print "p = 0.000", which would read as zero.
    return p < 0.001 ? "p < 0.001" : "p = " + fixed(p, 3);
}

} // namespace

std::string digitSummary(const FitStatistics& fit, int digit)
{
    // digit indexes fit.digits with no check here.
    const DigitFit& d = fit.digits[digit];
    std::string text = "Digit " + std::to_string(digit) + "\n";
    text += grouped(d.count) + " of " + grouped(fit.total) + " values\n";
    text += "Actual " + percent(d.observedShare) + ", expected " + percent(d.expectedShare) + "\n";
    text += "Expected count " + grouped(fixed(d.expectedCount, 1)) + "\n";
    const double z = d.signedZ();
    text += "z = " + zText(z, true);
    // Words follow only when z is printed non-zero, by the same threshold zText uses.
    if (std::abs(z) >= ZeroAtTwoDecimals)
        text += z > 0 ? " (above expected)" : " (below expected)";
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
    std::string text = grouped(fit.total) + " values analysed\n";
    text += "MAD " + fixed(fit.meanAbsoluteDeviation, 4) + ": " + std::string(describe(fit.band)) + "\n";
    text += "Chi-square " + fixed(fit.chiSquare, 2) + " (8 degrees of freedom), " + chance(fit.chiSquarePValue) + ": " +
        std::string(fit.chiSquarePValue >= FivePercent ? Consistent : Departs) + "\n";
    text += "Kolmogorov-Smirnov " + fixed(fit.kolmogorovSmirnov, 4) + " against " +
        fixed(fit.kolmogorovSmirnovCritical, 4) +
        " at 5 %: " + std::string(fit.kolmogorovSmirnovConsistent() ? Consistent : Departs);
    // The last line ends without a newline, with or without the caution.
    if (fit.total < FewNumbersForAVerdict)
        text += "\nCaution: fewer than " + std::to_string(FewNumbersForAVerdict) + " values, so the verdict is weak.";
    return text;
}

std::string tabSeparatedTable(const FitStatistics& fit, const PerMilleShares& actual)
{
    // Counts and per-mille shares are plain integers, not grouped, and z has no plus sign, so
    // every cell pastes as a number.
    std::string text = "Digit\tCount\tActual \u2030\tExpected \u2030\tz\n";
    for (int d = FirstDigit; d <= LastDigit; ++d) {
        text += std::to_string(d) + '\t' + std::to_string(fit.digits[d].count) + '\t' + std::to_string(actual[d]) +
            '\t' + std::to_string(ExpectedPerMille[d]) + '\t' + zText(fit.digits[d].signedZ(), false) + '\n';
    }
    return text;
}

} // namespace vorlind
