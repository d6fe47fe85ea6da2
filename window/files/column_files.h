#pragma once

#include "analysis/columns/column_figures.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace vorlind {

// Every column of the files together, read as the command line reads them
// (piecewise_file_tally.h: in pieces, a CSV file as cells): the columns of
// the same number in each file add up, and the first file's first line names
// them. Stops at the first file that cannot be read.
struct FilesColumns {
    std::vector<ColumnFigures> columns;
    QString error; // empty when every file was read
};
[[nodiscard]] FilesColumns columnsOfFiles(const QStringList& paths);

// Whether any column holds a number.
[[nodiscard]] bool anyNumbers(const std::vector<ColumnFigures>& columns) noexcept;

} // namespace vorlind
