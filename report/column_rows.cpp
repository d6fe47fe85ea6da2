/*
 * Builds the per-column summary as tab-separated text, one line a column: number, name, total,
 * then MAD, band, chi-square and p when the column has numbers, and the verdict word last. MAD and
 * band are worded by FitWording in the C locale and the rest by fixedPoint.
 */
#include "report/column_rows.h"

#include "report/fit_wording.h"
#include "report/fixed_point.h"

#include <QLocale>

namespace vorlind {

std::string_view verdictWord(ColumnVerdict verdict) noexcept
{
    switch (verdict) {
    case ColumnVerdict::NoNumbers:
        return "no numbers";
    case ColumnVerdict::Weak:
        return "weak";
    case ColumnVerdict::Consistent:
        return "consistent";
    case ColumnVerdict::Departs:
        return "departs";
    }
    // Reached only for a value outside the four named ones; the empty view then leaves the verdict
    // cell empty.
    return {};
}

std::string plainColumnName(const ColumnFigures& column)
{
    return column.header.empty() ? "Column " + std::to_string(column.number) : column.header;
}

std::string plainColumnRows(const std::vector<ColumnFigures>& columns)
{
    std::string text;
    for (const ColumnFigures& column : columns) {
        text += std::to_string(column.number) + '\t' + plainColumnName(column) + '\t' +
            std::to_string(column.tally.total) + '\t';
        if (column.hasNumbers()) {
            const FitStatistics& fit = column.fit;
            // The band named and MAD printed as the report prints them: enough
            // places that the band can be read from the figure.
            const FitWording plain(QLocale::c());
            text += plain.meanAbsoluteDeviation(fit.meanAbsoluteDeviation).toStdString() + '\t' +
                plain.bandName(fit.band).toStdString() + '\t' + fixedPoint(fit.chiSquare, 2) + '\t' +
                fixedPoint(fit.chiSquarePValue, 4) + '\t';
        } else {
            // Four empty cells, for MAD, band, chi-square and p, keep the verdict in the same
            // column as in rows with figures.
            text += "\t\t\t\t";
        }
        text += std::string(verdictWord(column.verdict())) + '\n';
    }
    return text;
}

} // namespace vorlind
