#include "window/number_finder.h"

#include "analysis/find/number_extents.h"
#include "analysis/scan/number_scan.h"
#include "window/chart_details.h"
#include "window/forms/form_label.h"
#include "window/textbox/text_box.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMouseEvent>
#include <QShortcut>
#include <QString>
#include <QStringView>
#include <QToolTip>
#include <QWidget>

#include <optional>
#include <string_view>

namespace vorlind {

namespace {

// The text box's text as UTF-16 code units, viewed in place.
[[nodiscard]] std::u16string_view utf16View(const QString& text) noexcept
{
    return {QStringView(text).utf16(), static_cast<std::size_t>(text.size())};
}

[[nodiscard]] bool sameCounts(const LeadingDigitTally& a, const LeadingDigitTally& b) noexcept
{
    return a.counts == b.counts;
}

} // namespace

NumberFinder::NumberFinder(QWidget* form, textbox::TextBox* textBox,
                           const DigitArray<forms::FormLabel*>& expectedBars,
                           const DigitArray<forms::FormLabel*>& actualBars, ChartDetails* chartDetails)
    : QObject(form),
      form_(form),
      textBox_(textBox),
      expectedBars_(expectedBars),
      actualBars_(actualBars),
      nextKey_(new QShortcut(QKeySequence(Qt::Key_F3), form)),
      previousKey_(new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), form))
{
    // F3 means nothing until a bar has been clicked; until then it goes to
    // whatever has the focus.
    nextKey_->setEnabled(false);
    previousKey_->setEnabled(false);
    connect(nextKey_, &QShortcut::activated, this, &NumberFinder::findNext);
    connect(previousKey_, &QShortcut::activated, this, &NumberFinder::findPrevious);
    for (int d = FirstDigit; d <= LastDigit; ++d) {
        expectedBars_[d]->installEventFilter(this);
        actualBars_[d]->installEventFilter(this);
    }
    connect(chartDetails, &ChartDetails::menuOpening, this, &NumberFinder::addMenuItems);
}

void NumberFinder::chartDrawn(const LeadingDigitTally& tally)
{
    chartTally_ = tally;
    // "k of n" belonged to the chart before.
    textBox_->setAccessibleDescription(QString());
    const QString hint = tr("Click to find these numbers in the text");
    for (int d = FirstDigit; d <= LastDigit; ++d) {
        for (forms::FormLabel* bar : {expectedBars_[d], actualBars_[d]}) {
            bar->setToolTip(bar->toolTip() + QLatin1Char('\n') + hint);
            bar->setCursor(Qt::PointingHandCursor);
        }
    }
}

void NumberFinder::findFirst(int digit)
{
    if (digit < FirstDigit || digit > LastDigit)
        return;
    digit_ = digit;
    nextKey_->setEnabled(true);
    previousKey_->setEnabled(true);
    step(stepStart(Direction::Forward), Direction::Forward);
}

void NumberFinder::findNext()
{
    if (digit_ != 0)
        step(stepStart(Direction::Forward), Direction::Forward);
}

void NumberFinder::findPrevious()
{
    if (digit_ != 0)
        step(stepStart(Direction::Backward), Direction::Backward);
}

std::size_t NumberFinder::stepStart(Direction direction) const
{
    const auto cursor = static_cast<std::size_t>(textBox_->cursorPosition());
    const bool stillSelected = hasSelected_ && cursor == selectedEnd_ &&
                               static_cast<std::size_t>(textBox_->selectedText().size()) ==
                                   selectedEnd_ - selectedBegin_;
    if (!stillSelected)
        return cursor;
    return direction == Direction::Forward ? selectedEnd_ : selectedBegin_;
}

void NumberFinder::step(std::size_t from, Direction direction)
{
    const std::u16string_view text = utf16View(textBox_->text());
    std::optional<NumberExtent> number;
    if (direction == Direction::Forward) {
        number = nextNumberLeadingWith(text, digit_, from);
        if (!number && from > 0)
            number = nextNumberLeadingWith(text, digit_, 0);
    } else {
        number = previousNumberLeadingWith(text, digit_, from);
        if (!number && from < text.size())
            number = previousNumberLeadingWith(text, digit_, text.size());
    }

    textBox_->setFocus(Qt::OtherFocusReason);
    if (!number) {
        hasSelected_ = false;
        const bool changed = !sameCounts(scanLeadingDigits(text), chartTally_);
        describe(changed ? tr("no number leads with %1 in the text as it is now (the text has changed since "
                              "the chart was drawn)")
                               .arg(digit_)
                         : tr("no number leads with %1").arg(digit_));
        QApplication::beep();
        return;
    }

    select(*number);
    // k and n, and whether the text still tallies as the chart did. A text
    // not tallied since its last edit takes one pass of the scan over the
    // whole of it; after that, a step counts only the text before the number.
    std::int64_t k = 0;
    if (talliedRevision_ == textBox_->revision()) {
        k = countNumbersLeadingWithBefore(text, digit_, number->begin) + 1;
    } else {
        const TallySplit split = tallyAround(text, number->begin);
        textTally_ = split.before;
        for (int d = FirstDigit; d <= LastDigit; ++d)
            textTally_.counts[d] += split.after.counts[d];
        talliedRevision_ = textBox_->revision();
        k = split.before.counts[digit_] + 1;
    }
    const std::int64_t n = textTally_.counts[digit_];
    QString where = tr("number %1 of %2 leading with %3").arg(k).arg(n).arg(digit_);
    if (!sameCounts(textTally_, chartTally_)) {
        where += tr(" (the text has changed since the chart was drawn, which counted %1)")
                     .arg(chartTally_.counts[digit_]);
    }
    describe(where);
}

void NumberFinder::select(const NumberExtent& number)
{
    selectedBegin_ = number.begin;
    selectedEnd_ = number.end;
    hasSelected_ = true;
    // The cursor at the number's end: that is where the text box scrolls to.
    textBox_->setSelection(static_cast<qsizetype>(number.begin), static_cast<qsizetype>(number.end));
}

void NumberFinder::describe(const QString& where)
{
    textBox_->setAccessibleDescription(where);
    // A sighted user sees the same words beside the selection for a moment.
    const QRect caret = textBox_->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QPoint below = textBox_->mapToGlobal(caret.bottomRight() + QPoint(0, 2));
    QToolTip::showText(below, where, textBox_);
}

void NumberFinder::copyNumbers(int digit) const
{
    const std::u16string lines = numberLinesLeadingWith(utf16View(textBox_->text()), digit);
    QApplication::clipboard()->setText(QString::fromUtf16(lines.data(), static_cast<qsizetype>(lines.size())));
}

int NumberFinder::digitAt(const QPoint& formPosition) const
{
    for (int d = FirstDigit; d <= LastDigit; ++d) {
        const int left = expectedBars_[d]->geometry().left();
        const int right = actualBars_[d]->geometry().right();
        if (formPosition.x() >= left && formPosition.x() <= right)
            return d;
    }
    return 0;
}

void NumberFinder::addMenuItems(QMenu* menu, std::optional<QPoint> pointerOnForm)
{
    // A menu from the keyboard points at no bar.
    const int digit = pointerOnForm ? digitAt(*pointerOnForm) : 0;
    if (digit == 0)
        return;
    menu->addSeparator();
    menu->addAction(tr("Copy Numbers Leading with %1").arg(digit), this, [this, digit] { copyNumbers(digit); });
}

// A left click on a bar, once there is a chart: press and release on it.
bool NumberFinder::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonRelease || chartTally_.total <= 0)
        return false;
    const auto* click = static_cast<QMouseEvent*>(event);
    auto* bar = static_cast<QWidget*>(watched);
    if (click->button() != Qt::LeftButton || !bar->rect().contains(click->position().toPoint()))
        return false;
    findFirst(digitAt(bar->mapTo(form_, bar->rect().center())));
    return true;
}

} // namespace vorlind
