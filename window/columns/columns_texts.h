#pragma once

#include "analysis/columns/column_figures.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include <vector>

namespace vorlind {

// The Columns window's copies, in the user's language and number format, of
// the columns in the order the table shows them.
class ColumnsTexts {
    Q_DECLARE_TR_FUNCTIONS(ColumnsTexts)

public:
    explicit ColumnsTexts(QLocale locale = QLocale()) : locale_(std::move(locale)) {}

    // For a spreadsheet: tab-separated under a header row, one row a column;
    // numbers with the locale's decimal separator and no grouping, so a
    // spreadsheet set to the same locale reads each as a number. A column
    // with no number has its figures' cells empty.
    [[nodiscard]] QString table(const std::vector<const ColumnFigures*>& columns) const;
    // For reading: a paragraph a column, its name, verdict and figures.
    [[nodiscard]] QString report(const std::vector<const ColumnFigures*>& columns) const;

private:
    [[nodiscard]] QString cellDecimal(double value, int decimals) const;

    QLocale locale_;
};

} // namespace vorlind
