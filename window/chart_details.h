#pragma once

#include "analysis/digit_array.h"
#include "analysis/fit_statistics.h"
#include "analysis/share_table.h"

#include <QObject>
#include <QPoint>

#include <initializer_list>
#include <optional>
#include <vector>

class QEvent;
class QKeyEvent;
class QMenu;
class QMimeData;
class QPoint;
class QShortcut;
class QWidget;

namespace vorlind {

struct LeadingDigitTally;

namespace forms {
class FormLabel;
}
namespace textbox {
class TextBox;
}

// The figures behind the chart, one hover or one keystroke away: tooltips and
// accessible names on the bars and the frame, and copying the chart as a
// picture or as a table (a context menu on the chart area, and Ctrl+C while
// the frame has the focus or the pointer is over the chart).
//
// The keyboard alone reaches them too, with the Tab order left to the text box
// and the buttons: Ctrl+Shift+C copies chart and table from anywhere in the
// window, Shift+F10 or the Menu key on Go or Reset opens the chart's menu, and
// Ctrl+C with the pointer over the chart copies it unless the text box has a
// selection to copy.
//
// It only describes the chart that the window has drawn, and adds no control:
// the window calls describe() after each Go that finds numbers, and a Go that
// finds none leaves the figures with the chart they belong to.
class ChartDetails : public QObject {
    Q_OBJECT

public:
    ChartDetails(QWidget* form, forms::FormLabel* frame, const DigitArray<forms::FormLabel*>& expectedBars,
                 const DigitArray<forms::FormLabel*>& actualBars, textbox::TextBox* textBox,
                 std::initializer_list<QWidget*> buttons);

    void describe(const LeadingDigitTally& tally, const PerMilleShares& actual);

    [[nodiscard]] bool hasChart() const noexcept { return fit_.total > 0; }

    // Put on the clipboard: the frame area as a picture, the figures as a
    // tab-separated table, or both at once (what Ctrl+C does).
    void copyChart() const;
    void copyTable() const;
    void copyChartAndTable() const;

Q_SIGNALS:
    // The context menu is about to open: others may add their items after
    // the chart's own. `pointerOnForm` is where the pointer asked for it, and
    // empty when the keyboard did (then no bar is meant).
    void menuOpening(QMenu* menu, std::optional<QPoint> pointerOnForm);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] bool isOverChart(const QPoint& formPosition) const;
    [[nodiscard]] bool isCopyForTheChart(const QObject* watched, const QKeyEvent& key) const;
    [[nodiscard]] bool isMenuKeyOnAButton(const QKeyEvent& key) const;
    [[nodiscard]] bool buttonHasFocus() const;
    // Each adds its form to `data` and hands it back.
    QMimeData* chartData(QMimeData* data) const;
    QMimeData* tableData(QMimeData* data) const;
    void showMenu(const QPoint& globalPosition, bool fromKeyboard = false);
    // From the keyboard: over the middle of the chart.
    void showMenuOverChart();

    QWidget* form_;
    forms::FormLabel* frame_;
    DigitArray<forms::FormLabel*> expectedBars_;
    DigitArray<forms::FormLabel*> actualBars_;
    textbox::TextBox* textBox_;
    std::vector<QWidget*> buttons_;
    QShortcut* copyBoth_;
    FitStatistics fit_;
    PerMilleShares actual_;
};

} // namespace vorlind
