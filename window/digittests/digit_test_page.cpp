/*
 * Builds one test's page: a BinChart and a table beside it in a splitter, with the verdict label
 * below. The table shows a BinTableModel through a sort proxy, so every view row is mapped back to
 * a model row before it reaches the chart or leaves in a signal; that model row is the bin index.
 * setFit fills the chart, the verdict and the model from a single BinFit. The chart and the table
 * keep each other's current bin, and both report activation and menus only through the page's own
 * signals.
 */
#include "window/digittests/digit_test_page.h"

#include "window/chart/bin_chart.h"
#include "window/digittests/bin_table_model.h"
#include "window/digittests/digit_test_wording.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace vorlind {

DigitTestPage::DigitTestPage(QWidget* parent, DigitTest test) : QWidget(parent), test_(test)
{
    chart_ = new BinChart(this);
    chart_->setObjectName(QStringLiteral("Chart"));

    model_ = new BinTableModel(this);
    sorted_ = new QSortFilterProxyModel(this);
    sorted_->setSourceModel(model_);
    sorted_->setSortRole(BinTableModel::SortRole);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("Table"));
    table_->setModel(sorted_);
    table_->setSortingEnabled(true);
    table_->sortByColumn(BinTableModel::BinColumn, Qt::AscendingOrder);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    table_->setAccessibleName(DigitTestWording::testName(test));

    verdict_ = new QLabel(this);
    verdict_->setObjectName(QStringLiteral("Verdict"));
    verdict_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    verdict_->setWordWrap(true);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(chart_);
    splitter->addWidget(table_);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addWidget(verdict_);
    setTabOrder(chart_, table_);
    setTabOrder(table_, verdict_);

    connect(chart_, &BinChart::binActivated, this, &DigitTestPage::binActivated);
    // The chart's copy request goes straight back to the chart, so the page adds nothing to it.
    connect(chart_, &BinChart::copyRequested, chart_, &BinChart::copyPicture);
    // The chart's third argument is dropped, so a chart menu and a table menu reach the owner in
    // the same shape.
    connect(chart_, &BinChart::menuOpening, this,
            [this](QMenu* menu, int bin, bool) { Q_EMIT menuOpening(menu, bin); });
    // The table's Enter, double click, and the chart's ring follow each other.
    connect(table_, &QTableView::activated, this,
            [this](const QModelIndex& index) { Q_EMIT binActivated(sorted_->mapToSource(index).row()); });
    connect(table_, &QWidget::customContextMenuRequested, this, &DigitTestPage::showTableMenu);
    connect(chart_, &BinChart::currentBinChanged, this, [this](int bin) {
        // Maps the chart's bin to the row where the proxy's current sort has put it.
        const QModelIndex at = sorted_->mapFromSource(model_->index(bin, BinTableModel::BinColumn));
        // The row is set only when it differs, so the chart and the table stop once they agree
        // instead of setting each other again.
        if (at.isValid() && table_->currentIndex().row() != at.row())
            table_->setCurrentIndex(at);
    });
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, chart_,
            [this](const QModelIndex& current) {
                // An invalid current index, as after a reset, leaves the chart's bin as it was.
                if (current.isValid())
                    chart_->setCurrentBin(sorted_->mapToSource(current).row());
            });
}

void DigitTestPage::setFit(BinFit fit)
{
    // The chart and the verdict are worded from fit before it is moved into the model, because fit
    // is no longer usable after the move.
    const DigitTestWording words;
    chart_->setBins(words.chartBins(fit));
    chart_->setCaption(words.caption(fit));
    chart_->setVerdict(words.verdict(fit));
    verdict_->setText(words.verdict(fit));
    model_->setFit(std::move(fit));
    // Every column in view beside the chart, rows as tall as a line of text.
    table_->resizeColumnsToContents();
    // The minimum width is the header's full length plus a vertical scroll bar and the frame on
    // both sides, so no column is cut off even when the rows scroll.
    table_->setMinimumWidth(table_->horizontalHeader()->length() + table_->verticalScrollBar()->sizeHint().width() +
                            2 * table_->frameWidth());
}

const BinFit& DigitTestPage::fit() const
{
    return model_->fit();
}

int DigitTestPage::currentBin() const
{
    // The table's row is used only while the table has focus; otherwise the chart's keys decide.
    if (table_->hasFocus() && table_->currentIndex().isValid())
        return sorted_->mapToSource(table_->currentIndex()).row();
    return chart_->currentBin();
}

void DigitTestPage::showTableMenu(const QPoint& at)
{
    const QModelIndex index = table_->indexAt(at);
    // A click beside the rows falls back to the current bin, which may be -1.
    const int bin = index.isValid() ? sorted_->mapToSource(index).row() : currentBin();
    QMenu menu(this);
    // Emitted before exec, so the owner's items are in place when the menu shows. The menu lives
    // on the stack and is gone once exec returns.
    Q_EMIT menuOpening(&menu, bin);
    menu.exec(table_->viewport()->mapToGlobal(at));
}

} // namespace vorlind
