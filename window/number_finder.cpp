/*
 * Steps through the numbers leading with a chosen digit, inside the ranges the last chart
 * analysed, and reports each as "number k of n". A step reads the current text, searches from the
 * finder's own selected number or else the cursor, wraps once at either end, asks through
 * selectionWanted for the result to be selected and emits stepped with its place. The analysed
 * text's tally is cached by text box revision, so repeated steps over an unchanged text count only
 * the numbers before the found one.
 */
#include "window/number_finder.h"

#include "analysis/find/number_extents.h"
#include "analysis/find/ranged_numbers.h"
#include "analysis/scan/number_scan.h"
#include "textmodel/utf16_view.h"
#include "window/textbox/text_box.h"

#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QLocale>
#include <QMenu>
#include <QString>
#include <QStringView>

#include <optional>
#include <string_view>
#include <utility>

namespace vorlind {

namespace {

[[nodiscard]] bool sameCounts(const LeadingDigitTally& a, const LeadingDigitTally& b) noexcept
{
    return a.counts == b.counts;
}

} // namespace

NumberFinder::NumberFinder(QObject* parent, textbox::TextBox* textBox) : QObject(parent), textBox_(textBox)
{
    // selecting_ is true only while select() emits, so a selection change raised by the finder's
    // own request keeps its number; any other selection change or edit drops it, and the next step
    // starts from the cursor.
    const auto movedOn = [this] {
        if (!selecting_)
            hasSelected_ = false;
    };
    connect(textBox_, &textbox::TextBox::selectionChanged, this, movedOn);
    connect(textBox_, &textbox::TextBox::textChanged, this, movedOn);
}

void NumberFinder::chartDrawn(const LeadingDigitTally& tally, std::optional<std::vector<TextRange>> ranges)
{
    chartTally_ = tally;
    ranges_ = std::move(ranges);
    // The ranges may have changed even if the text has not, so the cached tally is dropped and the
    // next step tallies afresh.
    talliedRevision_.reset();
}

std::span<const TextRange> NumberFinder::analysed(std::size_t size)
{
    if (ranges_)
        return *ranges_;
    // Kept in a member so that the one-range span stays valid after returning.
    wholeText_ = {0, size};
    return {&wholeText_, 1};
}

QString NumberFinder::clickHint()
{
    return tr("Click to find these numbers in the text");
}

void NumberFinder::findFirst(int digit)
{
    if (digit < FirstDigit || digit > LastDigit)
        return;
    digit_ = digit;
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
    // Example: with its number at [10, 14), forward searches from 14 and backward from 10, so the
    // current number is not found again.
    if (!holdsItsNumber())
        return static_cast<std::size_t>(textBox_->cursorPosition());
    return direction == Direction::Forward ? selectedEnd_ : selectedBegin_;
}

void NumberFinder::step(std::size_t from, Direction direction)
{
    const QString whole = textBox_->text(); // shared, kept while the numbers are read in place
    const std::u16string_view text = utf16View(whole);
    const std::span<const TextRange> ranges = analysed(text.size());
    // Stepping on from its own number, the finder says when it goes round.
    const bool steppingOn = holdsItsNumber();
    std::optional<NumberExtent> number;
    bool wrapped = false;
    if (direction == Direction::Forward) {
        number = nextNumberLeadingWith(text, ranges, digit_, from);
        // A retry from the top is only worth it if the first search did not start there. Example:
        // cursor at 500, the only such number at 20: the first search fails, the retry finds it
        // and the step is marked wrapped.
        if (!number && from > 0) {
            number = nextNumberLeadingWith(text, ranges, digit_, 0);
            wrapped = true;
        }
    } else {
        number = previousNumberLeadingWith(text, ranges, digit_, from);
        if (!number && from < text.size()) {
            number = previousNumberLeadingWith(text, ranges, digit_, text.size());
            wrapped = true;
        }
    }

    if (!number) {
        hasSelected_ = false;
        // With nothing found, a full tally is compared with the chart's to tell the user whether
        // edits since the chart may explain it.
        const bool changed = !sameCounts(scanLeadingDigits(text, ranges), chartTally_);
        Q_EMIT stepped(changed ? tr("no number leads with %1 in the text as it is now (the text has changed since "
                                    "the chart was drawn)")
                                     .arg(digit_)
                               : tr("no number leads with %1").arg(digit_),
                       false);
        return;
    }

    select(*number);
    // k and n, and whether the text still tallies as the chart did. A text
    // not tallied since its last edit takes one pass of the scan over the
    // analysed text; after that, a step counts only the text before the number.
    std::int64_t k = 0;
    // Example: three numbers leading with the digit before the found one give k = 4. tallyAround
    // splits the tally at the number's start; before plus after is the whole analysed text's
    // tally.
    if (talliedRevision_ == textBox_->revision()) {
        k = countNumbersLeadingWithBefore(text, ranges, digit_, number->begin) + 1;
    } else {
        const TallySplit split = tallyAround(text, ranges, number->begin);
        textTally_ = split.before;
        for (int d = FirstDigit; d <= LastDigit; ++d)
            textTally_.counts[d] += split.after.counts[d];
        talliedRevision_ = textBox_->revision();
        k = split.before.counts[digit_] + 1;
    }
    const std::int64_t n = textTally_.counts[digit_];
    // Counts in the user's number format, grouped.
    const QLocale locale;
    QString where = tr("number %1 of %2 leading with %3")
                        .arg(locale.toString(static_cast<qlonglong>(k)), locale.toString(static_cast<qlonglong>(n)))
                        .arg(digit_);
    if (!sameCounts(textTally_, chartTally_)) {
        where += tr(" (the text has changed since the chart was drawn, which counted %1)")
                     .arg(locale.toString(static_cast<qlonglong>(chartTally_.counts[digit_])));
    }
    // A wrap is said only when stepping on; a first click from the cursor that goes round is not
    // news.
    if (wrapped && steppingOn)
        where += direction == Direction::Forward ? tr(", wrapped to the top") : tr(", wrapped to the bottom");
    Q_EMIT stepped(where, true);
}

void NumberFinder::select(const NumberExtent& number)
{
    selectedBegin_ = number.begin;
    selectedEnd_ = number.end;
    selecting_ = true;
    Q_EMIT selectionWanted(static_cast<qsizetype>(number.begin), static_cast<qsizetype>(number.end));
    selecting_ = false;
    hasSelected_ = true;
}

void NumberFinder::copyNumbers(int digit) const
{
    const QString shared = textBox_->text(); // kept while the numbers are read in place
    const std::u16string_view text = utf16View(shared);
    // Being const, this cannot use analysed(), so it builds its own whole-text range.
    const TextRange whole{0, text.size()};
    const std::u16string lines =
        ranges_ ? numberLinesLeadingWith(text, *ranges_, digit) : numberLinesLeadingWith(text, {&whole, 1}, digit);
    QApplication::clipboard()->setText(QString::fromUtf16(lines.data(), static_cast<qsizetype>(lines.size())));
}

void NumberFinder::addFindItems(QMenu* menu)
{
    menu->addSeparator();
    for (int d = FirstDigit; d <= LastDigit; ++d) {
        // The key is only written after a tab, which the menu shows as its shortcut column; no
        // shortcut is set on the action here.
        const QKeySequence key(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + d));
        menu->addAction(tr("Find Numbers Leading with %1").arg(d) + QLatin1Char('\t') +
                            key.toString(QKeySequence::NativeText),
                        this, [this, d] { findFirst(d); });
    }
}

void NumberFinder::addMenuItems(QMenu* menu, int digit)
{
    if (digit < FirstDigit || digit > LastDigit)
        return;
    menu->addSeparator();
    menu->addAction(tr("Copy Numbers Leading with %1").arg(digit), this, [this, digit] { copyNumbers(digit); });
}

} // namespace vorlind
