#include "window/chart_details.h"

#include "window/report/fit_report.h"
#include "analysis/leading_digit_tally.h"
#include "window/forms/form_label.h"
#include "window/textbox/text_box.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPixmap>
#include <QShortcut>
#include <QString>
#include <QWidget>

#include <algorithm>

namespace vorlind {

namespace {

[[nodiscard]] QString fromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

ChartDetails::ChartDetails(QWidget* form, forms::FormLabel* frame,
                           const DigitArray<forms::FormLabel*>& expectedBars,
                           const DigitArray<forms::FormLabel*>& actualBars, textbox::TextBox* textBox,
                           std::initializer_list<QWidget*> buttons)
    : QObject(form),
      form_(form),
      frame_(frame),
      expectedBars_(expectedBars),
      actualBars_(actualBars),
      textBox_(textBox),
      buttons_(buttons),
      copyBoth_(new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), form))
{
    // A click on the frame gives it the focus, so Ctrl+C there copies the
    // chart; Tab still goes only through the text box and the buttons.
    frame_->setFocusPolicy(Qt::ClickFocus);
    form_->installEventFilter(this);
    frame_->installEventFilter(this);
    textBox_->installEventFilter(this);
    // Until there is a chart the keys stay with whoever has the focus.
    copyBoth_->setEnabled(false);
    connect(copyBoth_, &QShortcut::activated, this, &ChartDetails::copyChartAndTable);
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
    copyBoth_->setEnabled(true);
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

void ChartDetails::showMenu(const QPoint& globalPosition, bool fromKeyboard)
{
    QMenu menu(form_);
    menu.addAction(tr("Copy Chart"), this, &ChartDetails::copyChart);
    menu.addAction(tr("Copy Table"), this, &ChartDetails::copyTable);
    std::optional<QPoint> pointer;
    if (!fromKeyboard)
        pointer = form_->mapFromGlobal(globalPosition);
    Q_EMIT menuOpening(&menu, pointer);
    menu.exec(globalPosition);
}

void ChartDetails::showMenuOverChart()
{
    showMenu(form_->mapToGlobal(frame_->geometry().center()), true);
}

bool ChartDetails::buttonHasFocus() const
{
    // The window's own focus: keys reach the form only while it is active.
    return std::find(buttons_.begin(), buttons_.end(), form_->focusWidget()) != buttons_.end();
}

// In the text box Ctrl+C copies its selection; with none, and the pointer
// over the chart, the chart is what the user means.
bool ChartDetails::isCopyForTheChart(const QObject* watched, const QKeyEvent& key) const
{
    if (!key.matches(QKeySequence::Copy) || !hasChart())
        return false;
    if (watched == textBox_ && !textBox_->selectedText().isEmpty())
        return false;
    return frame_->hasFocus() || isOverChart(form_->mapFromGlobal(QCursor::pos()));
}

// Shift+F10 or the Menu key: the keyboard's way to a context menu. The
// buttons have none of their own, so on them it is the chart's.
bool ChartDetails::isMenuKeyOnAButton(const QKeyEvent& key) const
{
    const bool menuKey = key.key() == Qt::Key_Menu ||
                         (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
    return menuKey && hasChart() && buttonHasFocus();
}

// Context menus that the chart's labels leave unhandled come up to the window,
// and so do keys pressed on a button; a key pressed on the frame stays with the
// frame, and one pressed in the text box is looked at before the box acts on
// it. The ones meant for the chart are taken here.
bool ChartDetails::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ContextMenu: {
        if (watched == textBox_)
            return false;
        auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        // A menu asked for from the keyboard on a button (where the desktop
        // turns the Menu key into one).
        if (menuEvent->reason() == QContextMenuEvent::Keyboard && hasChart() && buttonHasFocus()) {
            showMenuOverChart();
            return true;
        }
        const QPoint onForm = form_->mapFromGlobal(menuEvent->globalPos());
        if (!isOverChart(onForm))
            return false;
        showMenu(menuEvent->globalPos());
        return true;
    }
    case QEvent::ShortcutOverride: // claim Ctrl+C before any shortcut does
    case QEvent::KeyPress: {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (event->type() == QEvent::KeyPress && watched == form_ && isMenuKeyOnAButton(key)) {
            showMenuOverChart();
            return true;
        }
        if (!isCopyForTheChart(watched, key))
            return false;
        if (event->type() == QEvent::KeyPress)
            copyChartAndTable();
        event->accept();
        return true;
    }
    default:
        return false;
    }
}

} // namespace vorlind
