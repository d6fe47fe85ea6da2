#pragma once

#include "analysis/digit_tests/bin_fit.h"

#include <QWidget>

class QLabel;
class QMenu;
class QModelIndex;
class QSortFilterProxyModel;
class QTableView;

namespace vorlind {

class BinChart;
class BinTableModel;

// One digit test in the Digit Tests window: its chart (actual against
// expected, bin by bin), a sortable table of the same bins beside it, and its
// verdict below. It writes only to its own children; a bin clicked or
// activated with Enter, in the chart or the table, and a menu about to show,
// it says through signals.
class DigitTestPage : public QWidget {
    Q_OBJECT

public:
    DigitTestPage(QWidget* parent, DigitTest test);

    [[nodiscard]] DigitTest test() const noexcept { return test_; }
    void setFit(BinFit fit);
    [[nodiscard]] const BinFit& fit() const;
    [[nodiscard]] BinChart* chart() const noexcept { return chart_; }
    [[nodiscard]] QTableView* table() const noexcept { return table_; }
    // The bin the chart's keys, or the table's current row, are on.
    [[nodiscard]] int currentBin() const;

Q_SIGNALS:
    void binActivated(int bin);
    // The chart's or the table's menu: the owner adds its items for `bin`
    // (-1: none).
    void menuOpening(QMenu* menu, int bin);

private:
    void showTableMenu(const QPoint& at);

    DigitTest test_;
    BinChart* chart_ = nullptr;
    QTableView* table_ = nullptr;
    QLabel* verdict_ = nullptr;
    BinTableModel* model_ = nullptr;
    QSortFilterProxyModel* sorted_ = nullptr;
};

} // namespace vorlind
