#pragma once

#include "textmodel/gap_text.h"
#include "textmodel/line_index.h"

#include <QString>

#include <algorithm>
#include <deque>
#include <utility>

namespace vorlind::textbox {

// The text behind a text box, with no widget in it: the characters (with a
// gap at the last edit), where each line starts, the cursor and the
// selection's anchor, and the undo history. Positions are UTF-16 offsets into
// the text and never fall inside a surrogate pair; lines end in "\n" and
// nothing else (text coming in has "\r\n" and "\r" made "\n").
//
// An edit replaces the selection with new text. Its cost is that of the new
// and removed text, whatever the size of the rest: the gap sits where typing
// goes on, and the line index moves block offsets, not every later start.
//
// The history holds only what is not in the text: a step done keeps what it
// removed, a step undone what it inserted. A paste into an empty box keeps
// nothing, and taking the whole text away (select all and delete, Reset)
// hands its buffer to the history without a copy.
class TextModel {
public:
    explicit TextModel(qsizetype blockLines = LineIndex::DefaultBlockLines);

    // The whole text, shared rather than copied: the gap is closed for it,
    // which moves the text between the last edit and the end once. Held
    // across an edit, it makes that edit copy the text.
    [[nodiscard]] QString text() const { return text_.whole(); }
    [[nodiscard]] qsizetype size() const noexcept { return text_.size(); }
    [[nodiscard]] QChar at(qsizetype position) const noexcept { return text_.at(position); }
    // [from, to) in place, valid until the next edit or view.
    [[nodiscard]] QStringView view(qsizetype from, qsizetype to) const { return text_.view(from, to); }
    // A copy of [from, to) that leaves the gap where it is: reading a few
    // lines costs those lines, wherever the last edit was.
    [[nodiscard]] QString copy(qsizetype from, qsizetype to) const { return text_.copy(from, to); }

    // Brings the gap where the next edit goes at most `most` characters
    // nearer the cursor; true once it is there. The first key at a place far
    // from the last edit moves the text between them (0.4 GB for a key at
    // the top of 200 MB just pasted): a view calls this from idle time after
    // the cursor moves far, a few megabytes a time, so that key costs little.
    bool prepareCursorEdit(qsizetype most) const { return text_.moveGapToward(cursor_, most); }

    // Lines: at least one, even for no text. A line's end is where its "\n"
    // is (or the end of the text), so its length leaves the "\n" out.
    [[nodiscard]] qsizetype lineCount() const noexcept { return lines_.lineCount(); }
    [[nodiscard]] qsizetype lineStart(qsizetype line) const { return lines_.lineStart(line); }
    [[nodiscard]] qsizetype lineEnd(qsizetype line) const { return lines_.lineEnd(line); }
    [[nodiscard]] qsizetype lineLength(qsizetype line) const { return lineEnd(line) - lineStart(line); }
    [[nodiscard]] qsizetype lineOf(qsizetype position) const { return lines_.lineOf(position); }
    [[nodiscard]] QStringView lineText(qsizetype line) const { return view(lineStart(line), lineEnd(line)); }
    // The line with the most characters (the first of equals).
    [[nodiscard]] qsizetype longestLine() const { return lines_.longestLine(); }

    // The cursor and the anchor; the selection is the text between them.
    [[nodiscard]] qsizetype cursor() const noexcept { return cursor_; }
    [[nodiscard]] qsizetype anchor() const noexcept { return anchor_; }
    [[nodiscard]] bool hasSelection() const noexcept { return cursor_ != anchor_; }
    [[nodiscard]] qsizetype selectionStart() const noexcept { return std::min(cursor_, anchor_); }
    [[nodiscard]] qsizetype selectionEnd() const noexcept { return std::max(cursor_, anchor_); }
    [[nodiscard]] QString selectedText() const;
    // Moves the cursor (clamped to the text, and to the start of a surrogate
    // pair it would split); the anchor follows unless kept. Ends a run of
    // typing, so the next typed text is an undo step of its own.
    void setCursor(qsizetype position, bool keepAnchor = false);
    void selectAll();

    // The cursor positions one character after and before a position, a
    // surrogate pair being one character.
    [[nodiscard]] qsizetype nextPosition(qsizetype position) const noexcept;
    [[nodiscard]] qsizetype previousPosition(qsizetype position) const noexcept;

    // Words: letters, digits and '_'. The start of the word before a
    // position, the start of the next word after it, and the word around it.
    [[nodiscard]] qsizetype previousWordStart(qsizetype position) const;
    [[nodiscard]] qsizetype nextWordStart(qsizetype position) const;
    [[nodiscard]] std::pair<qsizetype, qsizetype> wordAt(qsizetype position) const;

    // Replaces the whole text, with the cursor at the start and no history.
    void setText(QString text);

    // How an edit joins the history: typing that goes on where the last
    // typing ended joins its undo step; anything else is a step of its own.
    enum class EditKind { Typing, Other };

    // Replaces the selection with `text` (line ends made "\n") and puts the
    // cursor after it. Nothing happens if both are empty.
    void insert(QString text, EditKind kind = EditKind::Other);
    // Replaces the whole text, as an edit of its own, with a text whose lines
    // were found before it came (say while a file was read): `lines` is the
    // index of `text`, whose line ends are "\n" only. A big text is then not
    // read through again for its line ends.
    void replaceAll(QString text, LineIndex lines);
    // Deletes the selection, or else the character before (backward) or after
    // the cursor; a surrogate pair goes as one.
    void deleteBackward();
    void deleteForward();
    // Deletes from the cursor to `position` (say, a word start) unless there
    // is a selection, which goes instead.
    void deleteTo(qsizetype position);
    // Empties the text as one step that undo brings back.
    void deleteAll();

    [[nodiscard]] bool canUndo() const noexcept { return done_ > 0; }
    [[nodiscard]] bool canRedo() const noexcept { return done_ < history_.size(); }
    void undo();
    void redo();

    // What the history holds, in bytes, and the most it may hold: the larger
    // of 64 MB and twice the largest text since the history began (so that
    // the step that emptied a big text outlives the typing after it). The
    // oldest steps go first; the newest is always kept.
    [[nodiscard]] qsizetype historyBytes() const noexcept { return historyBytes_; }
    [[nodiscard]] qsizetype historyLimit() const noexcept;

    [[nodiscard]] static QString withNewlines(QString text);

    // What the last change to the text did (an edit, an undo, a redo or a
    // new text), so that a view keeping measures of long lines can patch
    // the one line touched rather than measure it again, and assistive tools
    // hear what changed. `removed` is the text taken out, shared with the
    // history rather than copied (empty after setText, which lets the old
    // text go). revision() counts the changes: a view that finds it more
    // than one ahead of what it saw starts again.
    struct Change {
        qsizetype position = 0;
        qsizetype removedLength = 0;
        qsizetype insertedLength = 0;
        QString removed;
    };
    [[nodiscard]] const Change& lastChange() const noexcept { return lastChange_; }
    [[nodiscard]] quint64 revision() const noexcept { return revision_; }

private:
    struct Step {
        qsizetype position;
        qsizetype removedLength;
        qsizetype insertedLength;
        QString away; // what the text does not hold: removed while done, inserted while undone
        qsizetype cursorBefore;
        qsizetype anchorBefore;
        EditKind kind;
    };

    // Puts `text` (only "\n" line ends) over [from, to) of the text and the
    // line index, and gives back what was there; a whole new text may bring
    // its `lines`. Leaves the cursor and the history alone.
    QString replace(qsizetype from, qsizetype to, QString text, LineIndex* lines = nullptr);
    void edit(qsizetype from, qsizetype to, QString text, EditKind kind, LineIndex* lines = nullptr);
    void record(Step step, bool typedLineFeed);
    [[nodiscard]] static qsizetype bytesOf(const Step& step) noexcept;
    // A position moved off the second half of a surrogate pair, down or up.
    [[nodiscard]] qsizetype pairStart(qsizetype position) const noexcept;
    [[nodiscard]] qsizetype pairEnd(qsizetype position) const noexcept;
    // The cursor and the anchor lie in the text, never inside a surrogate
    // pair (debug builds check after every change).
    void checkPositions() const noexcept
    {
        Q_ASSERT(cursor_ >= 0 && cursor_ <= size() && pairStart(cursor_) == cursor_);
        Q_ASSERT(anchor_ >= 0 && anchor_ <= size() && pairStart(anchor_) == anchor_);
    }

    GapText text_;
    LineIndex lines_;
    qsizetype cursor_ = 0;
    qsizetype anchor_ = 0;

    std::deque<Step> history_;
    std::size_t done_ = 0;    // the steps before this index are done
    bool typingOpen_ = false; // the last done step can take more typing
    qsizetype historyBytes_ = 0;
    qsizetype largestText_ = 0; // since the history began, in characters

    Change lastChange_;
    quint64 revision_ = 0;
};

} // namespace vorlind::textbox
