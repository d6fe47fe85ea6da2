/*
 * Writes a digit test's bins and verdict as plain text: binFit turns a tally's bin counts into
 * figures, binTable and binVerdict print them, and plainTestTable and plainTestReport chain those
 * steps. Band names come from FitWording in the C locale; every other decimal goes through
 * fixedPoint, so a full stop is the mark whatever the machine's locale.
 */
#include "report/digit_test_report.h"

#include "report/fit_wording.h"
#include "report/fixed_point.h"

#include <QLocale>

#include <cmath>

namespace vorlind {

namespace {

constexpr double FivePercent = 0.05;
constexpr double ZeroAtTwoDecimals = 0.005;

// A z that rounds to zero has no sign.
[[nodiscard]] std::string zText(double z)
{
    // fixedPoint(-0.003, 2) would print "-0.00"; any |z| under 0.005 is printed from a literal 0
    // instead, so it reads "0.00".
    return std::abs(z) < ZeroAtTwoDecimals ? fixedPoint(0, 2) : fixedPoint(z, 2);
}

[[nodiscard]] std::string chance(double p)
{
    // Below 0.001 three places would print 0.000, so the bound is written instead.
    return p < 0.001 ? "p < 0.001" : "p = " + fixedPoint(p, 3);
}

// The leading-digit tests hold the counts to the logarithmic law, the last
// two digits to even shares.
[[nodiscard]] std::string_view expectation(DigitTest test)
{
    return test == DigitTest::LastTwo ? "even shares" : "the law";
}

[[nodiscard]] std::string judged(bool consistent, DigitTest test)
{
    return std::string(consistent ? "consistent with " : "departs from ") + std::string(expectation(test));
}

// The bands of the first three digits lie a few hundred-thousandths apart.
[[nodiscard]] int madDecimals(DigitTest test)
{
    return test == DigitTest::First ? 4 : 5;
}

} // namespace

std::string binTable(const BinFit& fit)
{
    std::string text = "Digits\tCount\tActual %\tExpected %\tz\n";
    // The index stays an int because binLabel takes one; it is cast back to size_t only to index
    // the bins.
    for (int b = 0; b < static_cast<int>(fit.bins.size()); ++b) {
        const DigitFit& bin = fit.bins[static_cast<std::size_t>(b)];
        text += binLabel(fit.test, b) + '\t' + std::to_string(bin.count) + '\t' +
            fixedPoint(bin.observedShare * 100, 4) + '\t' + fixedPoint(bin.expectedShare * 100, 4) + '\t' +
            zText(bin.signedZ()) + '\n';
    }
    return text;
}

std::string binVerdict(const BinFit& fit)
{
    // Whole numbers for scripts: no grouping.
    std::string text = std::to_string(fit.total) + " values analysed\n";
    text += "MAD " + fixedPoint(fit.meanAbsoluteDeviation, madDecimals(fit.test)) + ": ";
    // fit.band is empty for tests with no published bands, and the sentence then says so in place
    // of a band name.
    text += fit.band ? FitWording(QLocale::c()).bandName(*fit.band).toStdString()
                     : "no conformity bands are published for this test";
    text += "\nChi-square " + fixedPoint(fit.chiSquare, 2) + " (" + std::to_string(fit.degreesOfFreedom) +
        " degrees of freedom), " + chance(fit.chiSquarePValue) + ": " +
        judged(fit.chiSquarePValue >= FivePercent, fit.test) + "\n";
    text += "Kolmogorov-Smirnov " + fixedPoint(fit.kolmogorovSmirnov, 4) + " against " +
        fixedPoint(fit.kolmogorovSmirnovCritical, 4) +
        " at 5 %: " + judged(fit.kolmogorovSmirnovConsistent(), fit.test);
    // The caution starts with its own line break, so the text still ends without one.
    if (fit.total < FewNumbersForAVerdict)
        text += "\nCaution: fewer than " + std::to_string(FewNumbersForAVerdict) + " values, so the verdict is weak.";
    return text;
}

std::string plainTestTable(const DigitsTally& tally, DigitTest test)
{
    return binTable(binFit(test, binCounts(tally, test)));
}

std::string plainTestReport(const DigitsTally& tally, DigitTest test)
{
    // One binFit shared by table and verdict, so both print the same figures.
    const BinFit fit = binFit(test, binCounts(tally, test));
    return binTable(fit) + "\n" + binVerdict(fit) + "\n";
}

std::string duplicatesTable(const std::vector<DuplicatedNumber>& numbers)
{
    std::string text;
    for (const DuplicatedNumber& number : numbers)
        text += std::to_string(number.count) + '\t' + number.number + '\n';
    return text;
}

} // namespace vorlind
