/*
 * Turns a BinFit or a Duplicates into the texts the window shows, speaks, copies and saves. The
 * static members need only a test and a bin. The other members format numbers through a FitWording
 * built from the same locale, and spreadsheet cells through cellDecimal with locale_. report()
 * joins caption, verdict and spreadsheetTable, so a copied or saved report carries the same
 * figures as the page.
 */
#include "window/digittests/digit_test_wording.h"

#include "analysis/fit_statistics.h"

#include <cmath>

namespace vorlind {

namespace {

// The chi-square p-value at or above which the verdict says the numbers are consistent with the
// law.
constexpr double FivePercent = 0.05;

[[nodiscard]] QString labelOf(DigitTest test, int bin)
{
    // chartBins, spreadsheetTable and binWords all label a bin through here, so they always agree.
    return QString::fromStdString(binLabel(test, bin));
}

} // namespace

QString DigitTestWording::testName(DigitTest test)
{
    // Every enumerator returns inside the switch; the empty string after it is reached only by a
    // value outside them.
    switch (test) {
    case DigitTest::First:
        return tr("First Digit");
    case DigitTest::Second:
        return tr("Second Digit");
    case DigitTest::FirstTwo:
        return tr("First Two Digits");
    case DigitTest::FirstThree:
        return tr("First Three Digits");
    case DigitTest::LastTwo:
        return tr("Last Two Digits");
    }
    return {};
}

QString DigitTestWording::tabTitle(DigitTest test)
{
    switch (test) {
    case DigitTest::First:
        // The & marks each tab's mnemonic. No two of these titles, nor "&Duplicated Numbers",
        // share a letter.
        return tr("F&irst Digit");
    case DigitTest::Second:
        return tr("&Second Digit");
    case DigitTest::FirstTwo:
        return tr("First &Two Digits");
    case DigitTest::FirstThree:
        return tr("First T&hree Digits");
    case DigitTest::LastTwo:
        return tr("&Last Two Digits");
    }
    return {};
}

QString DigitTestWording::binWords(DigitTest test, int bin)
{
    const QString label = labelOf(test, bin);
    switch (test) {
    case DigitTest::First:
        return tr("leading with %1").arg(label);
    case DigitTest::Second:
        return tr("with second digit %1").arg(label);
    case DigitTest::FirstTwo:
        return tr("with first two digits %1").arg(label);
    case DigitTest::FirstThree:
        return tr("with first three digits %1").arg(label);
    case DigitTest::LastTwo:
        return tr("with last two digits %1").arg(label);
    }
    return {};
}

QString DigitTestWording::caption(const BinFit& fit) const
{
    // The total goes through numbers_.count, so it is grouped the locale's way, as in "4,021".
    return tr("%1 Values Analysed (%2)").arg(numbers_.count(fit.total), testName(fit.test));
}

QString DigitTestWording::verdict(const BinFit& fit) const
{
    const QString consistent = tr("consistent with the law");
    const QString departs = tr("departs from the law");
    // A p-value under 0.001 is shown as a bound. For example, p = 0.0004 reads "p < 0.001", while
    // 0.0312 reads "p = 0.031" and departs, since it is under FivePercent.
    const QString chance = fit.chiSquarePValue < 0.001 ? tr("p < %1").arg(numbers_.decimal(0.001, 3))
                                                       : tr("p = %1").arg(numbers_.decimal(fit.chiSquarePValue, 3));
    QString text = tr("%1 values analysed").arg(numbers_.count(fit.total)) + u'\n';
    const QString mad = numbers_.decimal(fit.meanAbsoluteDeviation, 5);
    // band is empty for tests that have no published MAD limits, and then the note replaces the
    // band's name.
    text += fit.band ? tr("MAD %1: %2").arg(mad, numbers_.bandName(*fit.band))
                     : tr("MAD %1: no conformity limits are published for this test").arg(mad);
    text += u'\n';
    text += tr("Chi-square %1 (%2 degrees of freedom), %3: %4")
                .arg(numbers_.decimal(fit.chiSquare, 2), numbers_.count(fit.degreesOfFreedom), chance,
                     fit.chiSquarePValue >= FivePercent ? consistent : departs) +
        u'\n';
    text += tr("Kolmogorov-Smirnov %1 against %2 at 5 %: %3")
                .arg(numbers_.decimal(fit.kolmogorovSmirnov, 4), numbers_.decimal(fit.kolmogorovSmirnovCritical, 4),
                     fit.kolmogorovSmirnovConsistent() ? consistent : departs);
    // The caution line is added only when there are too few values, so a large sample's verdict
    // ends at the Kolmogorov-Smirnov line.
    if (fit.total < FewNumbersForAVerdict)
        text += u'\n' +
            tr("Caution: fewer than %1 values, so the verdict is weak.").arg(numbers_.count(FewNumbersForAVerdict));
    return text;
}

std::vector<ChartBin> DigitTestWording::chartBins(const BinFit& fit) const
{
    std::vector<ChartBin> bins;
    bins.reserve(fit.bins.size());
    // Position i in fit.bins is the bin number, which is the index binLabel needs.
    for (std::size_t i = 0; i < fit.bins.size(); ++i) {
        const DigitFit& d = fit.bins[i];
        ChartBin bin;
        bin.label = labelOf(fit.test, static_cast<int>(i));
        bin.count = d.count;
        bin.actualShare = d.observedShare;
        bin.expectedShare = d.expectedShare;
        bin.expectedCount = d.expectedCount;
        // The z here is signed, so the chart can tell a bin above expectation from one below it.
        bin.z = d.signedZ();
        bin.flagged = d.standsOut();
        bins.push_back(std::move(bin));
    }
    return bins;
}

QString DigitTestWording::cellDecimal(double value, int decimals) const
{
    // Fixed-point in the C locale, then the locale's decimal separator: no
    // group separators, and a minus every spreadsheet reads.
    QString text = QString::number(value, 'f', decimals);
    // Only the point is replaced. For example, -2.5 with 2 decimals becomes "-2.50", and in a
    // locale with a comma separator "-2,50".
    text.replace(u'.', locale_.decimalPoint());
    return text;
}

QString DigitTestWording::spreadsheetTable(const BinFit& fit) const
{
    QString text =
        tr("Bin") + u'\t' + tr("Count") + u'\t' + tr("Actual %") + u'\t' + tr("Expected %") + u'\t' + tr("z") + u'\n';
    for (std::size_t i = 0; i < fit.bins.size(); ++i) {
        const DigitFit& d = fit.bins[i];
        // A z that would round to zero is written as 0. For example, -0.003 would otherwise show
        // as "-0.00" after rounding to two places.
        const double z = d.signedZ();
        // A label of digits that a spreadsheet would read as a number ("07")
        // keeps its zero only as text: it is written as the digits are.
        text += labelOf(fit.test, static_cast<int>(i)) + u'\t' + QString::number(d.count) + u'\t' +
            cellDecimal(d.observedShare * 100, 3) + u'\t' + cellDecimal(d.expectedShare * 100, 3) + u'\t' +
            cellDecimal(std::abs(z) < 0.005 ? 0.0 : z, 2) + u'\n';
    }
    return text;
}

QString DigitTestWording::duplicatesTable(const Duplicates& duplicates) const
{
    QString text = tr("Number") + u'\t' + tr("Count") + u'\t' + tr("Share %") + u'\n';
    for (const DuplicatedNumber& number : duplicates.numbers) {
        // Each share is taken of all numbers counted, not only the duplicated ones. With a total
        // of zero it is 0 instead of a division by zero; 3 of 200 gives 1.5, written "1.500".
        const double share =
            duplicates.total > 0 ? static_cast<double>(number.count) / static_cast<double>(duplicates.total) : 0;
        text += QString::fromStdString(number.number) + u'\t' + QString::number(number.count) + u'\t' +
            cellDecimal(share * 100, 3) + u'\n';
    }
    return text;
}

QString DigitTestWording::report(const BinFit& fit) const
{
    // Two line breaks leave a blank line between the verdict's last line and the table's header.
    return caption(fit) + u'\n' + verdict(fit) + QStringLiteral("\n\n") + spreadsheetTable(fit);
}

} // namespace vorlind
