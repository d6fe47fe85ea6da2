#pragma once

#include <QString>

#include <algorithm>
#include <utility>
#include <vector>

namespace vorlind::forms {

// The text behind a text box, with no widget in it: the whole text in one
// QString, where each line starts, the cursor and the selection's anchor, and
// the undo history. Positions are UTF-16 offsets into the text; lines end in
// "\n" and nothing else (text coming in has "\r\n" and "\r" made "\n").
//
// An edit replaces the selection with new text: one insert into the string,
// and a patch of the line index with one pass over the new text for its line
// feeds. A paste of megabytes costs little more than the copy.
class TextModel {
public:
    TextModel();

    [[nodiscard]] const QString& text() const noexcept { return text_; }
    [[nodiscard]] qsizetype size() const noexcept { return text_.size(); }

    // Lines: at least one, even for no text. A line's end is where its "\n"
    // is (or the end of the text), so its length leaves the "\n" out.
    [[nodiscard]] qsizetype lineCount() const noexcept { return static_cast<qsizetype>(lineStarts_.size()); }
    [[nodiscard]] qsizetype lineStart(qsizetype line) const;
    [[nodiscard]] qsizetype lineEnd(qsizetype line) const;
    [[nodiscard]] qsizetype lineLength(qsizetype line) const { return lineEnd(line) - lineStart(line); }
    [[nodiscard]] qsizetype lineOf(qsizetype position) const;
    [[nodiscard]] QStringView lineText(qsizetype line) const;
    // The line with the most characters (the first of equals); kept up to
    // date as edits come in, counted again only after one shortens it.
    [[nodiscard]] qsizetype longestLine() const;

    // The cursor and the anchor; the selection is the text between them.
    [[nodiscard]] qsizetype cursor() const noexcept { return cursor_; }
    [[nodiscard]] qsizetype anchor() const noexcept { return anchor_; }
    [[nodiscard]] bool hasSelection() const noexcept { return cursor_ != anchor_; }
    [[nodiscard]] qsizetype selectionStart() const noexcept { return std::min(cursor_, anchor_); }
    [[nodiscard]] qsizetype selectionEnd() const noexcept { return std::max(cursor_, anchor_); }
    [[nodiscard]] QString selectedText() const;
    // Moves the cursor (clamped to the text); the anchor follows unless kept.
    // Ends a run of typing, so the next typed text is an undo step of its own.
    void setCursor(qsizetype position, bool keepAnchor = false);
    void selectAll();

    // Words: letters, digits and '_'. The start of the word before a
    // position, the start of the next word after it, and the word around it.
    [[nodiscard]] qsizetype previousWordStart(qsizetype position) const;
    [[nodiscard]] qsizetype nextWordStart(qsizetype position) const;
    [[nodiscard]] std::pair<qsizetype, qsizetype> wordAt(qsizetype position) const;

    // Replaces the whole text, with the cursor at the start and no history.
    void setText(const QString& text);

    // How an edit joins the history: typing that goes on where the last
    // typing ended joins its undo step; anything else is a step of its own.
    enum class EditKind { Typing, Other };

    // Replaces the selection with `text` (line ends made "\n") and puts the
    // cursor after it. Nothing happens if both are empty.
    void insert(const QString& text, EditKind kind = EditKind::Other);
    // Deletes the selection, or else the character before (backward) or after
    // the cursor; a surrogate pair goes as one.
    void deleteBackward();
    void deleteForward();
    // Deletes from the cursor to `position` (say, a word start) unless there
    // is a selection, which goes instead.
    void deleteTo(qsizetype position);

    [[nodiscard]] bool canUndo() const noexcept { return done_ > 0; }
    [[nodiscard]] bool canRedo() const noexcept { return done_ < history_.size(); }
    void undo();
    void redo();

    [[nodiscard]] static QString withNewlines(QString text);

private:
    struct Edit {
        qsizetype position;
        QString removed;
        QString inserted;
        qsizetype cursorBefore;
        qsizetype anchorBefore;
        EditKind kind;
    };

    // Replaces [from, to) with text that has only "\n" line ends, patching
    // the line index. Leaves the cursor and the history alone.
    void replace(qsizetype from, qsizetype to, const QString& text);
    void record(Edit edit);
    void removeRange(qsizetype from, qsizetype to);

    QString text_;
    std::vector<qsizetype> lineStarts_{0};
    qsizetype cursor_ = 0;
    qsizetype anchor_ = 0;

    mutable qsizetype longestLine_ = 0;
    mutable bool longestKnown_ = true;

    std::vector<Edit> history_;
    std::size_t done_ = 0;   // the edits before this index are done
    bool typingOpen_ = false; // the last done edit can take more typing
};

} // namespace vorlind::forms
