#pragma once

#include "analysis/digit_array.h"
#include "analysis/leading_digit_tally.h"

#include <QObject>
#include <QPoint>

#include <cstddef>
#include <optional>

class QMenu;
class QShortcut;
class QWidget;

namespace vorlind {

class ChartDetails;
struct NumberExtent;

namespace forms {
class FormLabel;
}
namespace textbox {
class TextBox;
}

// From a bar to the numbers behind it. Once a chart is shown, a click on
// either bar of digit d selects in the text box the first number leading
// with d after the cursor (from the top if there is none), brings it into
// view and gives the text box the focus; F3 and Shift+F3 then step to the
// next and previous such number, wrapping at the ends. The chart's context
// menu offers every number leading with the digit under the pointer as lines
// of plain text.
//
// Stepping reads the text as it is now. The text box's accessible
// description says "number k of n leading with d", and adds when the text no
// longer tallies as the chart did.
class NumberFinder : public QObject {
    Q_OBJECT

public:
    NumberFinder(QWidget* form, textbox::TextBox* textBox, const DigitArray<forms::FormLabel*>& expectedBars,
                 const DigitArray<forms::FormLabel*>& actualBars, ChartDetails* chartDetails);

    // After each Go that draws a chart, with the tally it drew.
    void chartDrawn(const LeadingDigitTally& tally);

    // What a click on a bar of `digit` does; F3 and Shift+F3 step on with
    // the digit last clicked.
    void findFirst(int digit);
    void findNext();
    void findPrevious();

    // The numbers leading with `digit`, one a line, to the clipboard.
    void copyNumbers(int digit) const;

    // The digit being stepped through, 0 before any bar is clicked.
    [[nodiscard]] int digit() const noexcept { return digit_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Direction { Forward, Backward };

    // Steps from `from` to the next or previous number leading with the
    // digit, wrapping, selects it and says where it is.
    void step(std::size_t from, Direction direction);
    void select(const NumberExtent& number);
    void describe(const QString& where);
    // Where a step starts: the number this finder selected, if the text box
    // still holds that selection, else the cursor.
    [[nodiscard]] std::size_t stepStart(Direction direction) const;
    // The digit whose pair of bars stands under a point of the form, or 0.
    [[nodiscard]] int digitAt(const QPoint& formPosition) const;
    void addMenuItems(QMenu* menu, std::optional<QPoint> pointerOnForm);

    QWidget* form_;
    textbox::TextBox* textBox_;
    DigitArray<forms::FormLabel*> expectedBars_;
    DigitArray<forms::FormLabel*> actualBars_;
    QShortcut* nextKey_;
    QShortcut* previousKey_;
    LeadingDigitTally chartTally_;
    int digit_ = 0;
    // The number last selected here, [begin, end), while it is the selection.
    std::size_t selectedBegin_ = 0;
    std::size_t selectedEnd_ = 0;
    bool hasSelected_ = false;
    // The whole text's tally and the text box revision it was taken at:
    // stepping through an unchanged text then counts only before the number.
    LeadingDigitTally textTally_;
    std::optional<quint64> talliedRevision_;
};

} // namespace vorlind
