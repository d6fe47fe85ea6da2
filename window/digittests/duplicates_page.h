#pragma once

#include "analysis/digit_tests/duplicated_numbers.h"

#include <QWidget>

class QLabel;
class QMenu;
class QSortFilterProxyModel;
class QTableView;

namespace vorlind {

class DuplicatesModel;

// The numbers written more than once, in the Digit Tests window: a caption
// and a sortable table (number, count, share of all numbers). Enter or a
// double click on a row asks for that number's places in the text.
class DuplicatesPage : public QWidget {
    Q_OBJECT

public:
    explicit DuplicatesPage(QWidget* parent);

    void setDuplicates(Duplicates duplicates);
    [[nodiscard]] const Duplicates& duplicates() const;
    [[nodiscard]] QTableView* table() const noexcept { return table_; }
    // The number on the table's current row, or none.
    [[nodiscard]] QString currentNumber() const;
    // "3 numbers written more than once among 1,024"
    [[nodiscard]] QString summary() const;

Q_SIGNALS:
    void numberActivated(const QString& written);
    void menuOpening(QMenu* menu, const QString& written);

private:
    [[nodiscard]] QString numberAt(int sortedRow) const;

    QLabel* caption_ = nullptr;
    QTableView* table_ = nullptr;
    DuplicatesModel* model_ = nullptr;
    QSortFilterProxyModel* sorted_ = nullptr;
};

} // namespace vorlind
