#pragma once

#include "analysis/columns/column_figures.h"

#include <QString>

#include <functional>
#include <vector>

namespace vorlind {

// Every column of the text in the box, for the Columns window: the text's
// tab-separated cells (a CSV file opened, a table pasted) read in one pass.
// Safe to run off the event thread on a copy of the text (QString shares it).
struct TextColumns {
    bool hasCells = false; // some line has a tab; without one there is no table
    std::vector<ColumnFigures> columns;
};

// `progress` (may be empty) hears the share of the text read, 0 to 1, a few
// dozen times over a big text; its false stops the reading there (the user
// cancelled), and the text then has no columns.
[[nodiscard]] TextColumns columnsOfText(const QString& text, const std::function<bool(double)>& progress = {});

} // namespace vorlind
