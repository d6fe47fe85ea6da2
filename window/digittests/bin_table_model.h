#pragma once

#include "analysis/digit_tests/bin_fit.h"
#include "analysis/digit_tests/duplicated_numbers.h"

#include <QAbstractTableModel>

namespace vorlind {

// A digit test's bins as a table, one row a bin: bin, count, actual %,
// expected %, z and a flag where the bin stands out. SortRole holds each
// cell as a number, so a sort proxy orders 100 after 99 and -2.5 before 1.
class BinTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { BinColumn, CountColumn, ActualColumn, ExpectedColumn, ZColumn, FlagColumn, ColumnCount };
    static constexpr int SortRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    void setFit(BinFit fit);
    [[nodiscard]] const BinFit& fit() const noexcept { return fit_; }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;

private:
    BinFit fit_;
};

// The numbers written more than once, most frequent first: number, count and
// share of all numbers.
class DuplicatesModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { NumberColumn, CountColumn, ShareColumn, ColumnCount };
    static constexpr int SortRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    void setDuplicates(Duplicates duplicates);
    [[nodiscard]] const Duplicates& duplicates() const noexcept { return duplicates_; }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;

private:
    Duplicates duplicates_;
};

} // namespace vorlind
