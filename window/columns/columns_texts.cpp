/*
 * Builds the Columns window's copied and saved texts from a list of column figures, in the list's
 * order. table gives tab-separated rows under a header row, and report gives a paragraph for each
 * column. A local ColumnsModel supplies the column names and verdict words, and FitWording
 * supplies the band names and verdict sentences.
 */
#include "window/columns/columns_texts.h"

#include "report/fit_wording.h"
#include "window/columns/columns_model.h"

namespace vorlind {

QString ColumnsTexts::cellDecimal(double value, int decimals) const
{
    // Fixed-point in the C locale, then the locale's decimal separator: no
    // group separators, whatever the locale.
    QString text = QString::number(value, 'f', decimals);
    // 0.01234 with 4 decimals gives "0.0123", and "0,0123" in a locale with a decimal comma.
    text.replace(u'.', locale_.decimalPoint());
    return text;
}

QString ColumnsTexts::table(const std::vector<const ColumnFigures*>& columns) const
{
    const ColumnsModel words(nullptr, locale_);
    const FitWording wording(locale_);
    // This header has a Chi-square cell that the model's table lacks; its nine cells match each
    // row's nine.
    QString text = tr("No.", "the column's number") + u'\t' + tr("Name") + u'\t' + tr("Values") + u'\t' + tr("MAD") +
        u'\t' + tr("Band") + u'\t' + tr("Chi-square") + u'\t' + tr("Chi-square p") + u'\t' + tr("Kolmogorov-Smirnov") +
        u'\t' + tr("Verdict") + u'\n';
    for (const ColumnFigures* column : columns) {
        // A name is one cell: a tab or line end in it would split the row.
        QString name = words.name(*column);
        name.replace(u'\t', u' ').replace(u'\n', u' ').replace(u'\r', u' ');
        // The number and the count go through QString::number, so no group separator splits them.
        text += QString::number(column->number) + u'\t' + name + u'\t' + QString::number(column->tally.total) + u'\t';
        if (column->hasNumbers()) {
            const FitStatistics& fit = column->fit;
            text += cellDecimal(fit.meanAbsoluteDeviation, 4) + u'\t' + wording.bandName(fit.band) + u'\t' +
                cellDecimal(fit.chiSquare, 2) + u'\t' + cellDecimal(fit.chiSquarePValue, 4) + u'\t' +
                cellDecimal(fit.kolmogorovSmirnov, 4) + u'\t';
        } else {
            // Five empty cells, for MAD, band, chi-square, its p and Kolmogorov-Smirnov, keep the
            // verdict under its header.
            text += QStringLiteral("\t\t\t\t\t");
        }
        text += ColumnsModel::verdictWord(column->verdict()) + u'\n';
    }
    return text;
}

QString ColumnsTexts::report(const std::vector<const ColumnFigures*>& columns) const
{
    const ColumnsModel words(nullptr, locale_);
    const FitWording wording(locale_);
    // %n picks the plural form for the number of columns.
    QString text = tr("Leading digits of every column against the logarithmic law: %n columns", nullptr,
                      static_cast<int>(columns.size())) +
        u'\n';
    for (const ColumnFigures* column : columns) {
        text += u'\n' +
            tr("Column %1, %2: %3")
                .arg(column->number)
                .arg(words.name(*column), ColumnsModel::verdictWord(column->verdict())) +
            u'\n';
        text += column->hasNumbers() ? wording.verdict(column->fit) : tr("No numbers found");
        text += u'\n';
    }
    return text;
}

} // namespace vorlind
