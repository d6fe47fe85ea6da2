/*
 * Turns fit statistics into text for the window and the command line. count, decimal and percent
 * format through the held locale, and the tooltips, verdict, heading and spreadsheet table are
 * built from them with tr(), so each sentence can be translated whole. meanAbsoluteDeviation
 * widens its places until the printed figure falls in the same band as the value, and cellDecimal
 * formats without group separators for spreadsheet cells.
 */
#include "report/fit_wording.h"

#include <QStringList>

#include <cmath>

namespace vorlind {

namespace {

constexpr double FivePercent = 0.05;
// z is written with two decimals, so below this it reads as zero.
constexpr double ZeroAtTwoDecimals = 0.005;

} // namespace

QString FitWording::count(std::int64_t value) const
{
    // QLocale::toString groups digits by the locale's rules; the C locale adds no separators.
    return locale_.toString(static_cast<qlonglong>(value));
}

QString FitWording::decimal(double value, int decimals) const
{
    return locale_.toString(value, 'f', decimals);
}

QString FitWording::percent(double share) const
{
    // A share of 0.1234 becomes decimal(12.34, 1), so "12.3 %"; the space and sign come from the
    // translatable pattern.
    return tr("%1 %", "a percentage").arg(decimal(share * 100, 1));
}

QString FitWording::signedZ(const DigitFit& digit) const
{
    const double z = digit.signedZ();
    // The same zero rule as the plain bin table: -0.004 is written as zero with no sign.
    if (std::abs(z) < ZeroAtTwoDecimals)
        return decimal(0, 2);
    const QString text = decimal(std::abs(z), 2);
    // The absolute value is formatted and the locale's own sign put in front, so the locale
    // decides how a minus looks.
    return (z > 0 ? locale_.positiveSign() : locale_.negativeSign()) + text;
}

QString FitWording::meanAbsoluteDeviation(double mad) const
{
    // Read back from the C locale's text, which has the same digits as the
    // locale's.
    constexpr int MostPlaces = 15;
    int places = 4;
    // Rounds at `places` in the C locale, reads it back, and stops once its band matches the
    // unrounded value's or at 15 places. For 0.006004: four places read 0.0060 (close), five
    // 0.00600 (close), six 0.006004 (acceptable, a match), so six are printed.
    while (places < MostPlaces && conformityBand(QString::number(mad, 'f', places).toDouble()) != conformityBand(mad))
        ++places;
    return decimal(mad, places);
}

QString FitWording::chance(double p) const
{
    // The bound goes through decimal too, so it takes the locale's decimal mark.
    return p < 0.001 ? tr("p < %1").arg(decimal(0.001, 3)) : tr("p = %1").arg(decimal(p, 3));
}

QString FitWording::bandName(ConformityBand band) const
{
    switch (band) {
    case ConformityBand::Close:
        return tr("close conformity");
    case ConformityBand::Acceptable:
        return tr("acceptable conformity");
    case ConformityBand::Marginal:
        return tr("marginally acceptable conformity");
    case ConformityBand::Nonconformity:
        return tr("nonconformity");
    }
    // Reached only for a value outside the four named bands, giving an empty string.
    return {};
}

QString FitWording::digitSummary(const FitStatistics& fit, int digit) const
{
    // digit is used unchecked as the index into fit.digits.
    const DigitFit& d = fit.digits[digit];
    QString text = tr("Digit %1").arg(digit) + u'\n';
    text += tr("%1 of %2 values").arg(count(d.count), count(fit.total)) + u'\n';
    text += tr("Actual %1, expected %2").arg(percent(d.observedShare), percent(d.expectedShare)) + u'\n';
    text += tr("Expected count %1").arg(decimal(d.expectedCount, 1)) + u'\n';
    text += tr("z = %1").arg(signedZ(d));
    const double z = d.signedZ();
    // Direction words are added only when the printed z is not zero, matching signedZ.
    if (std::abs(z) >= ZeroAtTwoDecimals)
        text += z > 0 ? tr(" (above expected)") : tr(" (below expected)");
    if (d.standsOut())
        text += tr("  (stands out: |z| > %1)").arg(decimal(1.96, 2));
    return text;
}

QString FitWording::verdict(const FitStatistics& fit) const
{
    const QString consistent = tr("consistent with the law");
    const QString departs = tr("departs from the law");
    const QString band = bandName(fit.band);
    QString text = tr("%1 values analysed").arg(count(fit.total)) + u'\n';
    text += tr("MAD %1: %2").arg(meanAbsoluteDeviation(fit.meanAbsoluteDeviation), band) + u'\n';
    // Unlike binVerdict, the degrees of freedom are fixed at 8 in this wording.
    text += tr("Chi-square %1 (8 degrees of freedom), %2: %3")
                .arg(decimal(fit.chiSquare, 2), chance(fit.chiSquarePValue),
                     fit.chiSquarePValue >= FivePercent ? consistent : departs) +
        u'\n';
    text += tr("Kolmogorov-Smirnov %1 against %2 at 5 %: %3")
                .arg(decimal(fit.kolmogorovSmirnov, 4), decimal(fit.kolmogorovSmirnovCritical, 4),
                     fit.kolmogorovSmirnovConsistent() ? consistent : departs);
    if (fit.total < FewNumbersForAVerdict)
        text += u'\n' + tr("Caution: fewer than %1 values, so the verdict is weak.").arg(count(FewNumbersForAVerdict));
    return text;
}

QString FitWording::heading(const ReportHeading& analysed) const
{
    // Scripts and working papers read an unambiguous date; a person reads
    // the locale's.
    const QString when = locale_.language() == QLocale::C
        ? analysed.analysedAt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss t"))
        : locale_.toString(analysed.analysedAt, QLocale::LongFormat);
    QString text = tr("Vorlind %1 report, %2").arg(analysed.version, when) + u'\n';

    QStringList what;
    for (const QString& file : analysed.files)
        what << (file == ReportHeading::StandardInput ? tr("standard input") : file);
    // No files at all means the text was pasted.
    if (what.isEmpty())
        what << tr("pasted text");
    QString source = what.join(QStringLiteral(", "));
    if (!analysed.column.isEmpty())
        source = tr("%1, column %2").arg(source, analysed.column);
    // firstLine 0 means every line was analysed, so no line clause is added.
    if (analysed.firstLine > 0) {
        const QString first = count(analysed.firstLine);
        const QString last = count(analysed.lastLine);
        if (analysed.lastLine <= analysed.firstLine)
            source = analysed.selection ? tr("%1, the selection's line %2").arg(source, first)
                                        : tr("%1, line %2").arg(source, first);
        else
            source = analysed.selection ? tr("%1, the selection's lines %2 to %3").arg(source, first, last)
                                        : tr("%1, lines %2 to %3").arg(source, first, last);
    }
    text += tr("Analysed: %1").arg(source) + u'\n';
    return text;
}

QString FitWording::cellDecimal(double value, int decimals) const
{
    // Fixed-point in the C locale, then the locale's decimal separator: no
    // group separators, and a minus every spreadsheet reads.
    QString text = QString::number(value, 'f', decimals);
    text.replace(u'.', locale_.decimalPoint());
    return text;
}

QString FitWording::spreadsheetTable(const FitStatistics& fit, const PerMilleShares& actual) const
{
    QString text = tr("Digit") + u'\t' + tr("Count") + u'\t' + tr("Actual \u2030") + u'\t' + tr("Expected \u2030") +
        u'\t' + tr("z") + u'\n';
    for (int d = FirstDigit; d <= LastDigit; ++d) {
        const double z = fit.digits[d].signedZ();
        const QString zCell = std::abs(z) < ZeroAtTwoDecimals ? cellDecimal(0, 2) : cellDecimal(z, 2);
        // Digit, count and both per-mille cells go through QString::number, so they carry no
        // grouping; only z goes through cellDecimal.
        text += QString::number(d) + u'\t' + QString::number(fit.digits[d].count) + u'\t' + QString::number(actual[d]) +
            u'\t' + QString::number(ExpectedPerMille[d]) + u'\t' + zCell + u'\n';
    }
    return text;
}

} // namespace vorlind
