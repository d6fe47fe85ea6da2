/*
 * Shows the numbers written more than once as a caption over a read-only, single-selection table,
 * with a sort proxy between the view and DuplicatesModel. setDuplicates hands the list to the
 * model and rewrites the caption from summary(). Rows the view reports are sorted rows, so every
 * lookup goes through the proxy and never straight to the model. Enter or a double click emits
 * numberActivated with the row's number; a right click emits menuOpening so the owner can fill the
 * menu before it runs.
 */
#include "window/digittests/duplicates_page.h"

#include "report/fit_wording.h"
#include "window/digittests/bin_table_model.h"

#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

namespace vorlind {

DuplicatesPage::DuplicatesPage(QWidget* parent) : QWidget(parent)
{
    caption_ = new QLabel(this);
    caption_->setObjectName(QStringLiteral("DuplicatesCaption"));
    model_ = new DuplicatesModel(this);
    sorted_ = new QSortFilterProxyModel(this);
    sorted_->setSourceModel(model_);
    // Sorting compares the model's SortRole values, not the text the cells show.
    sorted_->setSortRole(DuplicatesModel::SortRole);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("DuplicatesTable"));
    table_->setModel(sorted_);
    table_->setSortingEnabled(true);
    table_->sortByColumn(DuplicatesModel::NumberColumn, Qt::AscendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    table_->setAccessibleName(tr("Duplicated Numbers"));
    // The caption's shortcut moves the focus to the table.
    caption_->setBuddy(table_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption_);
    layout->addWidget(table_, 1);

    connect(table_, &QTableView::activated, this,
            [this](const QModelIndex& index) { Q_EMIT numberActivated(numberAt(index.row())); });
    connect(table_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        const QModelIndex index = table_->indexAt(at);
        QMenu menu(this);
        // A click away from any row falls back to the current row's number, or an empty string
        // when there is none. exec() blocks, so the stack menu lives until it closes.
        Q_EMIT menuOpening(&menu, index.isValid() ? numberAt(index.row()) : currentNumber());
        menu.exec(table_->viewport()->mapToGlobal(at));
    });
}

void DuplicatesPage::setDuplicates(Duplicates duplicates)
{
    model_->setDuplicates(std::move(duplicates));
    caption_->setText(summary());
}

const Duplicates& DuplicatesPage::duplicates() const
{
    return model_->duplicates();
}

// sortedRow counts rows as the view shows them. An invalid row gives an empty string.
QString DuplicatesPage::numberAt(int sortedRow) const
{
    const QModelIndex index = sorted_->index(sortedRow, DuplicatesModel::NumberColumn);
    return index.isValid() ? sorted_->data(index).toString() : QString();
}

QString DuplicatesPage::currentNumber() const
{
    return table_->currentIndex().isValid() ? numberAt(table_->currentIndex().row()) : QString();
}

QString DuplicatesPage::summary() const
{
    const FitWording words;
    const Duplicates& d = model_->duplicates();
    // The size is cast so both counts go through the same words.count overload. For example, 3
    // duplicated numbers among 1024 reads "3 numbers written more than once, among 1024 numbers",
    // formatted by FitWording.
    return tr("%1 numbers written more than once, among %2 numbers")
        .arg(words.count(static_cast<std::int64_t>(d.numbers.size())), words.count(d.total));
}

} // namespace vorlind
