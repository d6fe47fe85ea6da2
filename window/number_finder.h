#pragma once

#include "analysis/digit_array.h"
#include "analysis/leading_digit_tally.h"
#include "analysis/text_range.h"

#include <QObject>
#include <QString>

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

class QMenu;

namespace vorlind {

struct NumberExtent;

namespace textbox {
class TextBox;
}

// From a bar to the numbers behind it. Once a chart is shown, a click on
// either bar of digit d (findFirst) selects in the text box the first number
// leading with d after the cursor (from the top if there is none); F3 and
// Shift+F3 (findNext, findPrevious) then step to the next and previous such
// number, wrapping at the ends. The chart's menu offers every number leading
// with a digit as lines of plain text.
//
// It follows what the chart analysed: the whole text after Go, only the
// chosen ranges (a selection, a column's cells) after Analyse Selection, each
// range read as a text of its own, as the tally read it.
//
// Stepping reads the text as it is now; it asks for what it found to be
// selected (selectionWanted) and says where it is (stepped), and the window,
// which owns the controls, selects, shows and speaks it. It listens to the
// text box's signals to know when its number is no longer the selection.
class NumberFinder : public QObject {
    Q_OBJECT

public:
    NumberFinder(QObject* parent, textbox::TextBox* textBox);

    // After each Go or Analyse Selection that draws a chart, with the tally
    // it drew and the ranges it read (none: the whole text). Ranges kept
    // across later edits are cut at the text's end.
    void chartDrawn(const LeadingDigitTally& tally, std::optional<std::vector<TextRange>> ranges = std::nullopt);

    // The line a bar's tooltip ends with.
    [[nodiscard]] static QString clickHint();

    // What a click on a bar of `digit` does; F3 and Shift+F3 step on with
    // the digit last clicked.
    void findFirst(int digit);
    void findNext();
    void findPrevious();

    // Whether the text box still holds, unedited, the number last selected
    // here: what "number k of n" describes.
    [[nodiscard]] bool holdsItsNumber() const noexcept { return hasSelected_; }

    // The numbers leading with `digit`, one a line, to the clipboard.
    void copyNumbers(int digit) const;

    // Copy Numbers Leading with `digit` (none for digit 0).
    void addMenuItems(QMenu* menu, int digit);
    // Find Numbers Leading with 1 ... 9, with their keys Ctrl+1 ... Ctrl+9:
    // for a menu opened from the keyboard, which points at no bar.
    void addFindItems(QMenu* menu);

    // The digit being stepped through, 0 before any bar is clicked.
    [[nodiscard]] int digit() const noexcept { return digit_; }

Q_SIGNALS:
    // A number was found: select [begin, end), the cursor at its end, where
    // the text box scrolls to.
    void selectionWanted(qsizetype begin, qsizetype end);
    // A step selected a number, or found none: where it is, in words
    // ("number k of n leading with d"), or why there is none.
    void stepped(const QString& where, bool found);

private:
    enum class Direction { Forward, Backward };

    // Steps from `from` to the next or previous number leading with the
    // digit, wrapping, selects it and says where it is.
    void step(std::size_t from, Direction direction);
    void select(const NumberExtent& number);
    // Where a step starts: the number this finder selected, if the text box
    // still holds it, else the cursor.
    [[nodiscard]] std::size_t stepStart(Direction direction) const;
    // What the chart analysed, in a text of `size` characters.
    [[nodiscard]] std::span<const TextRange> analysed(std::size_t size);

    textbox::TextBox* textBox_;
    LeadingDigitTally chartTally_;
    std::optional<std::vector<TextRange>> ranges_;
    TextRange wholeText_;
    int digit_ = 0;
    // The number last selected here, [begin, end), while it is the selection:
    // until the text box says its selection or its text changed, other than
    // by this finder's asking.
    std::size_t selectedBegin_ = 0;
    std::size_t selectedEnd_ = 0;
    bool hasSelected_ = false;
    bool selecting_ = false;
    // The analysed text's tally and the text box revision it was taken at:
    // stepping through an unchanged text then counts only before the number.
    LeadingDigitTally textTally_;
    std::optional<quint64> talliedRevision_;
};

} // namespace vorlind
