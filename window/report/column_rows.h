#pragma once

#include "analysis/columns/column_figures.h"

#include <string>
#include <string_view>
#include <vector>

namespace vorlind {

// Every column of a table as plain text for scripts: one line a column, in
// the table's order, tab-separated: its number, its name, the values
// analysed, MAD to four decimals, its band, chi-square, p, and the verdict in
// a word. Full stops and no grouping, whatever the locale. A column with no
// number has its figures' cells empty.
[[nodiscard]] std::string plainColumnRows(const std::vector<ColumnFigures>& columns);

// "consistent", "departs", "weak" (under 300 values), "no numbers".
[[nodiscard]] std::string_view verdictWord(ColumnVerdict verdict) noexcept;

// The column's header, or "Column k" when it has none.
[[nodiscard]] std::string plainColumnName(const ColumnFigures& column);

} // namespace vorlind
