/*
 * Holds the text, a sorted vector of line starts, the cursor and anchor, and a linear undo
 * history. Every change to the text goes through replace, which splices the string and patches
 * lineStarts_ and the longest-line cache. insert and removeRange capture an Edit before replacing
 * and pass it to record, which drops redoable steps and merges runs of typing. undo and redo
 * replay an Edit through replace in reverse or forward, and cursor moves end a typing run so the
 * next typed text starts a new step.
 */
#include "window/textbox/text_model.h"

#include <algorithm>

namespace vorlind::forms {

namespace {

[[nodiscard]] bool isWordCharacter(QChar c) noexcept
{
    return c.isLetterOrNumber() || c == u'_';
}

} // namespace

TextModel::TextModel() = default;

qsizetype TextModel::lineStart(qsizetype line) const
{
    // Unchecked: `line` must lie in [0, lineCount()).
    return lineStarts_[static_cast<std::size_t>(line)];
}

qsizetype TextModel::lineEnd(qsizetype line) const
{
    const auto next = static_cast<std::size_t>(line) + 1;
    return next < lineStarts_.size() ? lineStarts_[next] - 1 : text_.size();
}

qsizetype TextModel::lineOf(qsizetype position) const
{
    const auto after = std::upper_bound(lineStarts_.begin(), lineStarts_.end(), position);
    return static_cast<qsizetype>(after - lineStarts_.begin()) - 1;
}

QStringView TextModel::lineText(qsizetype line) const
{
    const qsizetype start = lineStart(line);
    return QStringView(text_).sliced(start, lineEnd(line) - start);
}

qsizetype TextModel::longestLine() const
{
    if (!longestKnown_) {
        longestLine_ = 0;
        qsizetype longest = lineLength(0);
        for (qsizetype line = 1; line < lineCount(); ++line) {
            // Strict > keeps the first of equal lines.
            if (const qsizetype length = lineLength(line); length > longest) {
                longest = length;
                longestLine_ = line;
            }
        }
        longestKnown_ = true;
    }
    return longestLine_;
}

QString TextModel::selectedText() const
{
    return text_.sliced(selectionStart(), selectionEnd() - selectionStart());
}

void TextModel::setCursor(qsizetype position, bool keepAnchor)
{
    cursor_ = std::clamp<qsizetype>(position, 0, text_.size());
    if (!keepAnchor)
        anchor_ = cursor_;
    typingOpen_ = false;
}

void TextModel::selectAll()
{
    anchor_ = 0;
    cursor_ = text_.size();
    typingOpen_ = false;
}

qsizetype TextModel::previousWordStart(qsizetype position) const
{
    qsizetype p = std::clamp<qsizetype>(position, 0, text_.size());
    // Skips the non-word characters behind, then the word: in "foo  bar", from 5 this returns 0.
    while (p > 0 && !isWordCharacter(text_[p - 1]))
        --p;
    while (p > 0 && isWordCharacter(text_[p - 1]))
        --p;
    return p;
}

qsizetype TextModel::nextWordStart(qsizetype position) const
{
    qsizetype p = std::clamp<qsizetype>(position, 0, text_.size());
    // Skips the rest of the word, then the gap: in "foo  bar", from 1 this returns 5.
    while (p < text_.size() && isWordCharacter(text_[p]))
        ++p;
    while (p < text_.size() && !isWordCharacter(text_[p]))
        ++p;
    return p;
}

std::pair<qsizetype, qsizetype> TextModel::wordAt(qsizetype position) const
{
    qsizetype start = std::clamp<qsizetype>(position, 0, text_.size());
    // On the end of a word (a click just past it), take that word.
    if ((start == text_.size() || !isWordCharacter(text_[start])) && start > 0 &&
        isWordCharacter(text_[start - 1]))
        --start;
    // With no word at or just before the position, the result is the empty range at `position` as
    // given.
    if (start == text_.size() || !isWordCharacter(text_[start]))
        return {position, position};
    qsizetype end = start;
    while (start > 0 && isWordCharacter(text_[start - 1]))
        --start;
    while (end < text_.size() && isWordCharacter(text_[end]))
        ++end;
    return {start, end};
}

void TextModel::setText(const QString& text)
{
    text_.clear();
    lineStarts_.assign(1, 0);
    longestLine_ = 0;
    longestKnown_ = true;
    replace(0, 0, withNewlines(text));
    cursor_ = anchor_ = 0;
    history_.clear();
    done_ = 0;
    typingOpen_ = false;
}

void TextModel::insert(const QString& text, EditKind kind)
{
    const QString inserted = withNewlines(text);
    const qsizetype from = selectionStart();
    const qsizetype to = selectionEnd();
    if (inserted.isEmpty() && from == to)
        return;
    // The removed text and the cursor and anchor before the change are kept so undo can restore
    // all three.
    Edit edit{from, text_.sliced(from, to - from), inserted, cursor_, anchor_, kind};
    replace(from, to, inserted);
    cursor_ = anchor_ = from + inserted.size();
    record(std::move(edit));
}

void TextModel::removeRange(qsizetype from, qsizetype to)
{
    if (from == to)
        return;
    Edit edit{from, text_.sliced(from, to - from), QString(), cursor_, anchor_, EditKind::Other};
    replace(from, to, QString());
    cursor_ = anchor_ = from;
    record(std::move(edit));
}

void TextModel::deleteBackward()
{
    if (hasSelection()) {
        removeRange(selectionStart(), selectionEnd());
        return;
    }
    qsizetype from = cursor_ - 1;
    if (from > 0 && text_[from].isLowSurrogate() && text_[from - 1].isHighSurrogate())
        --from;
    // At the text's start `from` is -1 and nothing is removed.
    if (from >= 0)
        removeRange(from, cursor_);
}

void TextModel::deleteForward()
{
    if (hasSelection()) {
        removeRange(selectionStart(), selectionEnd());
        return;
    }
    qsizetype to = cursor_ + 1;
    if (to < text_.size() && text_[to - 1].isHighSurrogate() && text_[to].isLowSurrogate())
        ++to;
    // At the text's end `to` is size() + 1 and nothing is removed.
    if (to <= text_.size())
        removeRange(cursor_, to);
}

void TextModel::deleteTo(qsizetype position)
{
    if (hasSelection()) {
        removeRange(selectionStart(), selectionEnd());
        return;
    }
    const qsizetype p = std::clamp<qsizetype>(position, 0, text_.size());
    removeRange(std::min(p, cursor_), std::max(p, cursor_));
}

void TextModel::undo()
{
    if (!canUndo())
        return;
    const Edit& edit = history_[--done_];
    // Undo swaps the inserted span back for the removed text; redo does the reverse, leaving the
    // cursor after the insert.
    replace(edit.position, edit.position + edit.inserted.size(), edit.removed);
    cursor_ = edit.cursorBefore;
    anchor_ = edit.anchorBefore;
    typingOpen_ = false;
}

void TextModel::redo()
{
    if (!canRedo())
        return;
    const Edit& edit = history_[done_++];
    replace(edit.position, edit.position + edit.removed.size(), edit.inserted);
    cursor_ = anchor_ = edit.position + edit.inserted.size();
    typingOpen_ = false;
}

void TextModel::record(Edit edit)
{
    history_.resize(done_); // an edit after undoing drops what could be redone
    // Example: typing "a" at 5, then "b" at 6, joins into one step inserting "ab"; typing over a
    // selection, or any "\n", starts a new step, so each typed line undoes alone.
    const bool joins = typingOpen_ && edit.kind == EditKind::Typing && edit.removed.isEmpty() &&
                       !history_.empty() &&
                       history_.back().position + history_.back().inserted.size() == edit.position &&
                       !edit.inserted.contains(u'\n') && !history_.back().inserted.contains(u'\n');
    if (joins) {
        history_.back().inserted += edit.inserted;
    } else {
        history_.push_back(std::move(edit));
        ++done_;
    }
    typingOpen_ = history_.back().kind == EditKind::Typing;
}

void TextModel::replace(qsizetype from, qsizetype to, const QString& text)
{
    // Taken before the string changes, while [from, to) still indexes the old text.
    const qsizetype firstLine = lineOf(from);
    const qsizetype lastLine = lineOf(to);

    // The line starts that the new text brings, one pass for its line feeds.
    std::vector<qsizetype> added;
    for (qsizetype i = text.indexOf(u'\n'); i >= 0; i = text.indexOf(u'\n', i + 1))
        added.push_back(from + i + 1);

    if (from == 0 && to == text_.size())
        text_ = text; // shares the new text's data rather than copying it
    else
        text_.replace(from, to - from, text);

    // Lines firstLine+1 .. lastLine started inside [from, to): theirs go,
    // the new ones come in, and every later start moves by the change in size.
    const auto first = lineStarts_.begin() + firstLine + 1;
    const auto next = lineStarts_.erase(first, lineStarts_.begin() + lastLine + 1);
    const auto after = lineStarts_.insert(next, added.begin(), added.end()) + static_cast<qsizetype>(added.size());
    // Example: "ab\ncd\nef" has starts {0, 3, 6}; replacing [1, 4) with "X" erases 3, adds none
    // and moves 6 by 1 - 3 to 4, giving "aXd\nef" with {0, 4}.
    const qsizetype delta = text.size() - (to - from);
    if (delta != 0)
        std::for_each(after, lineStarts_.end(), [delta](qsizetype& start) { start += delta; });

    // The longest line survives an edit that leaves it out; the edited lines
    // are measured here, and an edit to the longest line itself counts again.
    if (longestKnown_) {
        // The edit may have shortened the longest line, so only a full scan can tell.
        if (longestLine_ >= firstLine && longestLine_ <= lastLine) {
            longestKnown_ = false;
        } else {
            if (longestLine_ > lastLine)
                longestLine_ += static_cast<qsizetype>(added.size()) - (lastLine - firstLine);
            const qsizetype editedEnd = firstLine + static_cast<qsizetype>(added.size());
            qsizetype longest = lineLength(longestLine_);
            for (qsizetype line = firstLine; line <= editedEnd; ++line) {
                if (const qsizetype length = lineLength(line);
                    length > longest || (length == longest && line < longestLine_)) {
                    longest = length;
                    longestLine_ = line;
                }
            }
        }
    }
}

QString TextModel::withNewlines(QString text)
{
    if (text.contains(u'\r')) {
        // "\r\n" goes first so it becomes one "\n", not two.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
    }
    return text;
}

} // namespace vorlind::forms
