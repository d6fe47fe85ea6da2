#include "window/chart_details.h"

#include "window/report/fit_report.h"
#include "analysis/leading_digit_tally.h"
#include "window/forms/form_label.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace vorlind {

namespace {

[[nodiscard]] QString fromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

ChartDetails::ChartDetails(QWidget* form, forms::FormLabel* frame,
                           const DigitArray<forms::FormLabel*>& expectedBars,
                           const DigitArray<forms::FormLabel*>& actualBars)
    : QObject(form), form_(form), frame_(frame), expectedBars_(expectedBars), actualBars_(actualBars)
{
    // A click on the frame gives it the focus, so Ctrl+C there copies the
    // chart; Tab still goes only through the text box and the buttons.
    frame_->setFocusPolicy(Qt::ClickFocus);
    form_->installEventFilter(this);
    frame_->installEventFilter(this);
}

void ChartDetails::describe(const LeadingDigitTally& tally, const PerMilleShares& actual)
{
    fit_ = fitStatistics(tally);
    actual_ = actual;
    for (int d = FirstDigit; d <= LastDigit; ++d) {
        const QString summary = fromUtf8(digitSummary(fit_, d));
        const QString name = fromUtf8(digitAccessibleName(fit_, d));
        for (forms::FormLabel* bar : {expectedBars_[d], actualBars_[d]}) {
            bar->setToolTip(summary);
            bar->setAccessibleName(name);
            bar->setAccessibleDescription(summary);
        }
    }
    const QString verdict = fromUtf8(fitVerdict(fit_));
    frame_->setToolTip(verdict);
    frame_->setAccessibleName(frame_->text());
    frame_->setAccessibleDescription(verdict);
}

QMimeData* ChartDetails::chartData(QMimeData* data) const
{
    // The frame with everything drawn on it (caption, legend, bars, baseline),
    // at the screen's device pixel ratio.
    data->setImageData(form_->grab(frame_->geometry()).toImage());
    return data;
}

QMimeData* ChartDetails::tableData(QMimeData* data) const
{
    data->setText(fromUtf8(tabSeparatedTable(fit_, actual_)));
    return data;
}

void ChartDetails::copyChart() const
{
    QApplication::clipboard()->setMimeData(chartData(new QMimeData));
}

void ChartDetails::copyTable() const
{
    QApplication::clipboard()->setMimeData(tableData(new QMimeData));
}

void ChartDetails::copyChartAndTable() const
{
    // One copy that pastes as columns into a spreadsheet and as a picture
    // into anything that takes pictures.
    QApplication::clipboard()->setMimeData(tableData(chartData(new QMimeData)));
}

bool ChartDetails::isOverChart(const QPoint& formPosition) const
{
    return hasChart() && frame_->geometry().contains(formPosition);
}

void ChartDetails::showMenu(const QPoint& globalPosition)
{
    QMenu menu(form_);
    menu.addAction(tr("Copy Chart"), this, &ChartDetails::copyChart);
    menu.addAction(tr("Copy Table"), this, &ChartDetails::copyTable);
    Q_EMIT menuOpening(&menu, form_->mapFromGlobal(globalPosition));
    menu.exec(globalPosition);
}

bool ChartDetails::isCopyForTheChart(const QKeyEvent& key) const
{
    if (!key.matches(QKeySequence::Copy) || !hasChart())
        return false;
    return frame_->hasFocus() || isOverChart(form_->mapFromGlobal(QCursor::pos()));
}

// Context menus that the chart's labels leave unhandled come up to the window,
// and so do keys pressed on a button; a key pressed on the frame stays with the
// frame. The ones meant for the chart are taken here.
bool ChartDetails::eventFilter(QObject* /*watched*/, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ContextMenu: {
        auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        const QPoint onForm = form_->mapFromGlobal(menuEvent->globalPos());
        if (!isOverChart(onForm))
            return false;
        showMenu(menuEvent->globalPos());
        return true;
    }
    case QEvent::ShortcutOverride: // claim Ctrl+C before any shortcut does
    case QEvent::KeyPress:
        if (!isCopyForTheChart(*static_cast<QKeyEvent*>(event)))
            return false;
        if (event->type() == QEvent::KeyPress)
            copyChartAndTable();
        event->accept();
        return true;
    default:
        return false;
    }
}

} // namespace vorlind
