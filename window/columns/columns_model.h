#pragma once

#include "analysis/columns/column_figures.h"

#include <QAbstractTableModel>
#include <QLocale>

#include <vector>

namespace vorlind {

// The Columns table: one row a column of the text's table, with its figures
// in the user's language and number format. A view sorts it through a proxy
// on SortRole (numbers as numbers; a column with no number after every
// other when sorted by a figure, worst first); the Shares cell has no text
// but its nine actual shares in SharesRole for a small picture, and says
// them to a screen reader.
class ColumnsModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Field { Number, Name, Values, Mad, Band, ChiSquareP, KolmogorovSmirnov, Verdict, Weak, Shares, FieldCount };
    enum Role {
        SortRole = Qt::UserRole + 1, // a number or a text that sorts as the figure does
        SharesRole,                  // QList<double>: the actual share of digits 1-9
        CellIndexRole,               // the column's cell index on its lines, from 0, for selecting it
    };

    explicit ColumnsModel(QObject* parent = nullptr, QLocale locale = QLocale());

    void setColumns(std::vector<ColumnFigures> columns);
    [[nodiscard]] const ColumnFigures& column(int row) const { return columns_.at(static_cast<std::size_t>(row)); }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;

    // "Amount", or "Column 3" when the first line's cell does not name it.
    [[nodiscard]] QString name(const ColumnFigures& column) const;
    // consistent, departs, weak, no numbers: the verdict in a word.
    [[nodiscard]] static QString verdictWord(ColumnVerdict verdict);

private:
    [[nodiscard]] QString text(const ColumnFigures& column, int field) const;
    [[nodiscard]] QVariant sortKey(const ColumnFigures& column, int field) const;
    [[nodiscard]] QString sharesSaid(const ColumnFigures& column) const;

    std::vector<ColumnFigures> columns_;
    QLocale locale_;
};

} // namespace vorlind
