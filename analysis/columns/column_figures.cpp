/*
 * Builds one ColumnFigures per column the scan met, numbered from 1, each with its header from the
 * first line's cell, its tally and, only when it holds numbers, its fit statistics; verdict() then
 * reads those figures.
 */
#include "analysis/columns/column_figures.h"

#include "analysis/columns/column_scan.h"

#include <string_view>

namespace vorlind {

ColumnVerdict ColumnFigures::verdict() const noexcept
{
    if (!hasNumbers())
        return ColumnVerdict::NoNumbers;
    if (weak())
        return ColumnVerdict::Weak;
    // Only columns with enough numbers reach the MAD band test.
    return fit.band == ConformityBand::Nonconformity ? ColumnVerdict::Departs : ColumnVerdict::Consistent;
}

std::string columnHeader(std::string_view firstCell, bool holdsDigit)
{
    if (holdsDigit)
        return {};
    constexpr std::string_view WhiteSpace = " \t\r\n\v\f";
    const std::size_t first = firstCell.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = firstCell.find_last_not_of(WhiteSpace);
    // For "  Sales \n", first is 2 and last is 6, so the header is the 5 bytes "Sales".
    return std::string(firstCell.substr(first, last - first + 1));
}

std::vector<ColumnFigures> columnFigures(const ColumnScan& scan)
{
    std::vector<ColumnFigures> columns(scan.columnCount());
    for (std::size_t c = 0; c < columns.size(); ++c) {
        ColumnFigures& column = columns[c];
        column.number = c + 1;
        const ColumnScan::FirstCell cell = scan.firstLineCell(c);
        column.header = columnHeader(cell.text, cell.holdsDigit);
        column.tally = scan.tally(c);
        // A column without numbers keeps the default fit.
        if (column.hasNumbers())
            column.fit = fitStatistics(column.tally);
    }
    return columns;
}

} // namespace vorlind
