/*
 * Feeds every file into one ColumnScan, so columns of the same number add up, then turns the scan
 * into figures once.
 */
#include "window/files/column_files.h"

#include "analysis/columns/column_scan.h"
#include "window/files/piecewise_file_tally.h"

#include <algorithm>

namespace vorlind {

FilesColumns columnsOfFiles(const QStringList& paths)
{
    ColumnScan scan;
    FilesColumns result;
    for (const QString& path : paths) {
        // A file that cannot be read returns its message at once, with columns left empty.
        result.error = tallyFileInPieces(path, scan);
        if (!result.error.isEmpty())
            return result;
    }
    result.columns = columnFigures(scan);
    return result;
}

bool anyNumbers(const std::vector<ColumnFigures>& columns) noexcept
{
    return std::any_of(columns.begin(), columns.end(), [](const ColumnFigures& c) { return c.hasNumbers(); });
}

} // namespace vorlind
