/*
 * Every change to the characters goes through replace, which updates the gap text and the line
 * index together and sets lastChange_ and revision_. Edits come through edit, which builds a Step
 * holding the removed text and the cursor before the change. record then joins it to the last
 * step, or pushes it and trims the oldest steps. undo and redo pass a step's away text to replace
 * and keep what comes back as the new away, so each step swaps its text with the document.
 * Positions are moved off a pair's second half by pairStart or pairEnd, and checkPositions asserts
 * this.
 */
#include "textmodel/text_model.h"

#include "textmodel/line_ends.h"

#include <algorithm>

namespace vorlind::textbox {

namespace {

[[nodiscard]] bool isWordCharacter(QChar c) noexcept
{
    // Judged one UTF-16 unit at a time, so a character stored as a surrogate pair never counts as
    // part of a word.
    return c.isLetterOrNumber() || c == u'_';
}

// The history's floor: below this no step is dropped, whatever the text.
constexpr qsizetype HistoryFloorBytes = qsizetype{64} << 20;

} // namespace

TextModel::TextModel(qsizetype blockLines) : lines_(blockLines)
{
}

QString TextModel::selectedText() const
{
    return text_.copy(selectionStart(), selectionEnd());
}

qsizetype TextModel::pairStart(qsizetype position) const noexcept
{
    // With units a, high, low, b, position 2 is inside the pair: pairStart gives 1 and pairEnd
    // gives 3; every other position comes back unchanged.
    if (position > 0 && position < size() && at(position).isLowSurrogate() && at(position - 1).isHighSurrogate())
        return position - 1;
    return position;
}

qsizetype TextModel::pairEnd(qsizetype position) const noexcept
{
    return pairStart(position) == position ? position : position + 1;
}

void TextModel::setCursor(qsizetype position, bool keepAnchor)
{
    cursor_ = pairStart(std::clamp<qsizetype>(position, 0, size()));
    if (!keepAnchor)
        anchor_ = cursor_;
    typingOpen_ = false;
    checkPositions();
}

void TextModel::selectAll()
{
    anchor_ = 0;
    cursor_ = size();
    typingOpen_ = false;
}

qsizetype TextModel::nextPosition(qsizetype position) const noexcept
{
    // Stepping by one and then off a low surrogate crosses a pair as one: from 1 in a, high, low,
    // b, the next position is 3.
    return position >= size() ? size() : pairEnd(position + 1);
}

qsizetype TextModel::previousPosition(qsizetype position) const noexcept
{
    return position <= 0 ? 0 : pairStart(position - 1);
}

qsizetype TextModel::previousWordStart(qsizetype position) const
{
    qsizetype p = std::clamp<qsizetype>(position, 0, size());
    while (p > 0 && !isWordCharacter(at(p - 1)))
        --p;
    while (p > 0 && isWordCharacter(at(p - 1)))
        --p;
    return pairStart(p);
}

qsizetype TextModel::nextWordStart(qsizetype position) const
{
    qsizetype p = std::clamp<qsizetype>(position, 0, size());
    // From 1 in "foo  bar", this loop passes "oo" and the next passes the spaces, reaching 5, the
    // start of "bar"; at the end of the text it gives the size.
    while (p < size() && isWordCharacter(at(p)))
        ++p;
    while (p < size() && !isWordCharacter(at(p)))
        ++p;
    return pairEnd(p);
}

std::pair<qsizetype, qsizetype> TextModel::wordAt(qsizetype position) const
{
    qsizetype start = std::clamp<qsizetype>(position, 0, size());
    // On the end of a word (a click just past it), take that word.
    if ((start == size() || !isWordCharacter(at(start))) && start > 0 && isWordCharacter(at(start - 1)))
        --start;
    // In "foo bar" at 3, the space, the step back gives 2 and the loops below widen to {0, 3}; off
    // any word the range is empty at the position as given.
    if (start == size() || !isWordCharacter(at(start)))
        return {position, position};
    qsizetype end = start;
    while (start > 0 && isWordCharacter(at(start - 1)))
        --start;
    while (end < size() && isWordCharacter(at(end)))
        ++end;
    return {start, end};
}

void TextModel::setText(QString text)
{
    // `text` is a copy of its own, so setting the text to itself keeps it.
    const qsizetype removed = size();
    text_.assign(withNewlines(std::move(text)));
    lines_.reset(text_.whole());
    // The removed length is the old size.
    lastChange_ = Change{0, removed, size(), QString()}; // the old text is let go: a view starts again
    ++revision_;
    cursor_ = anchor_ = 0;
    history_.clear();
    done_ = 0;
    typingOpen_ = false;
    historyBytes_ = 0;
    largestText_ = size();
}

void TextModel::insert(QString text, EditKind kind)
{
    edit(selectionStart(), selectionEnd(), withNewlines(std::move(text)), kind);
}

void TextModel::replaceAll(QString text, LineIndex lines)
{
    Q_ASSERT(!text.contains(u'\r') && lines.lineCount() == text.count(u'\n') + 1);
    // 0 to size() takes replace's whole-text path, which moves `lines` in rather than scanning the
    // text.
    edit(0, size(), std::move(text), EditKind::Other, &lines);
}

void TextModel::deleteBackward()
{
    if (hasSelection())
        edit(selectionStart(), selectionEnd(), QString(), EditKind::Other);
    else if (cursor_ > 0)
        edit(previousPosition(cursor_), cursor_, QString(), EditKind::Other);
}

void TextModel::deleteForward()
{
    if (hasSelection())
        edit(selectionStart(), selectionEnd(), QString(), EditKind::Other);
    else if (cursor_ < size())
        edit(cursor_, nextPosition(cursor_), QString(), EditKind::Other);
}

void TextModel::deleteTo(qsizetype position)
{
    if (hasSelection()) {
        edit(selectionStart(), selectionEnd(), QString(), EditKind::Other);
        return;
    }
    const qsizetype p = std::clamp<qsizetype>(position, 0, size());
    // pairStart and pairEnd widen the range so that a pair at either end goes whole; a position
    // equal to the cursor gives an empty range, which edit ignores.
    edit(pairStart(std::min(p, cursor_)), pairEnd(std::max(p, cursor_)), QString(), EditKind::Other);
}

void TextModel::deleteAll()
{
    edit(0, size(), QString(), EditKind::Other);
}

void TextModel::edit(qsizetype from, qsizetype to, QString text, EditKind kind, LineIndex* lines)
{
    if (text.isEmpty() && from == to)
        return;
    // Read before `text` is moved into replace.
    const qsizetype inserted = text.size();
    const bool lineFeed = text.contains(u'\n');
    Step step{from, to - from, inserted, QString(), cursor_, anchor_, kind};
    step.away = replace(from, to, std::move(text), lines);
    // Where lone halves of a pair meet across the edit, the cursor goes
    // before the pair they now make.
    cursor_ = anchor_ = pairStart(from + inserted);
    record(std::move(step), lineFeed);
    checkPositions();
}

void TextModel::undo()
{
    if (!canUndo())
        return;
    Step& step = history_[--done_];
    // Bytes come off before replace and go back after, since away turns from the removed text into
    // the inserted text.
    historyBytes_ -= bytesOf(step);
    step.away = replace(step.position, step.position + step.insertedLength, std::move(step.away));
    historyBytes_ += bytesOf(step);
    cursor_ = step.cursorBefore;
    anchor_ = step.anchorBefore;
    typingOpen_ = false;
    checkPositions();
}

void TextModel::redo()
{
    if (!canRedo())
        return;
    Step& step = history_[done_++];
    historyBytes_ -= bytesOf(step);
    // The mirror of undo: the removed range takes the inserted text back, and away holds the
    // removed text again.
    step.away = replace(step.position, step.position + step.removedLength, std::move(step.away));
    historyBytes_ += bytesOf(step);
    cursor_ = anchor_ = pairStart(step.position + step.insertedLength);
    typingOpen_ = false;
    checkPositions();
}

qsizetype TextModel::historyLimit() const noexcept
{
    // A largest text of 100 million characters gives 2 × 100M × 2 bytes, 400 MB, above the floor.
    return std::max(HistoryFloorBytes, 2 * largestText_ * static_cast<qsizetype>(sizeof(QChar)));
}

qsizetype TextModel::bytesOf(const Step& step) noexcept
{
    return static_cast<qsizetype>(sizeof(Step)) + step.away.size() * static_cast<qsizetype>(sizeof(QChar));
}

void TextModel::record(Step step, bool typedLineFeed)
{
    // An edit after undoing drops what could be redone.
    while (history_.size() > done_) {
        historyBytes_ -= bytesOf(history_.back());
        history_.pop_back();
    }
    largestText_ = std::max(largestText_, size());

    Step* last = history_.empty() ? nullptr : &history_.back();
    const bool joins = typingOpen_ && step.kind == EditKind::Typing && step.removedLength == 0 && last != nullptr &&
        last->kind == EditKind::Typing && last->position + last->insertedLength == step.position && !typedLineFeed;
    if (joins) {
        // The new typing removed nothing, so away and the byte count stay; cursorBefore stays that
        // of the run's first key, so one undo takes the whole run.
        last->insertedLength += step.insertedLength;
    } else {
        historyBytes_ += bytesOf(step);
        history_.push_back(std::move(step));
        ++done_;
    }
    typingOpen_ = history_.back().kind == EditKind::Typing && !typedLineFeed;

    // done_ equals the history's size here, the redo tail being gone, so it never drops below one.
    while (historyBytes_ > historyLimit() && history_.size() > 1) {
        historyBytes_ -= bytesOf(history_.front());
        history_.pop_front();
        --done_;
    }
}

QString TextModel::replace(qsizetype from, qsizetype to, QString text, LineIndex* lines)
{
    QString removed;
    const qsizetype inserted = text.size();
    if (from == 0 && to == size()) {
        // The whole text: buffers change hands, nothing is copied.
        removed = text_.takeAll();
        text_.assign(std::move(text));
        if (lines != nullptr)
            lines_ = std::move(*lines);
        else
            lines_.reset(text_.whole());
    } else {
        // The line index gets the same text, which must hold only "\n" line ends.
        removed = text_.copy(from, to);
        text_.replace(from, to, text);
        lines_.replace(from, to, text);
    }
    lastChange_ = Change{from, to - from, inserted, removed}; // shares what the history keeps
    ++revision_;
    return removed;
}

QString TextModel::withNewlines(QString text)
{
    if (text.contains(u'\r')) {
        // data() detaches a QString shared with the caller, so the caller's copy keeps its CRs.
        // The text is one piece, so afterCarriageReturn starts false. "a\r\nb\rc", 6 units,
        // becomes "a\nb\nc", 5.
        char16_t* const begin = reinterpret_cast<char16_t*>(text.data());
        bool afterCarriageReturn = false;
        text.resize(makeLineFeeds(begin, begin + text.size(), afterCarriageReturn) - begin);
    }
    return text;
}

} // namespace vorlind::textbox
