/*
 * Decides which keys the box claims before the window's shortcuts can, and acts on them: cursor
 * moves, line and page moves, editing commands and typed text. handlesShortcut() and
 * keyPressEvent() test keys in the same order, so that a claimed key is handled there rather than
 * ignored. Horizontal moves get their target from moveTarget(). Vertical ones go through
 * moveVertically(), which reuses desiredX_ while it holds a value.
 */
#include "window/textbox/text_box.h"

#include "window/textbox/text_box_lines.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>

#include <array>

namespace vorlind::textbox {

using namespace lines;

namespace {

// Text a key may type: printable characters, nothing that moves or controls.
[[nodiscard]] bool isTypable(const QString& text) noexcept
{
    // Surrogates pass, so that a character outside the basic plane, sent as a pair, is typed. Tab
    // and other control characters fail, and empty text from keys such as arrows fails too.
    return !text.isEmpty() &&
        std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint() || c.isSurrogate(); });
}

[[nodiscard]] bool hasCommandModifier(const QKeyEvent* event) noexcept
{
    // Shift is left out, so Shift with a letter still types.
    return (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
}

// Redo: the platform's keys, and Ctrl+Y everywhere (some desktops leave it out).
[[nodiscard]] bool isRedo(const QKeyEvent* event) noexcept
{
    // Only the keypad flag is masked, so Ctrl+Shift+Y and Ctrl+Alt+Y are not redo here unless the
    // platform's own sequence matches.
    return event->matches(QKeySequence::Redo) ||
        (event->key() == Qt::Key_Y && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier);
}

// The standard keys the box acts on, so that no window shortcut takes them.
constexpr std::array StandardKeys{
    QKeySequence::Undo,
    QKeySequence::Redo,
    QKeySequence::Cut,
    QKeySequence::Copy,
    QKeySequence::Paste,
    QKeySequence::SelectAll,
    QKeySequence::Delete,
    QKeySequence::DeleteStartOfWord,
    QKeySequence::DeleteEndOfWord,
    QKeySequence::MoveToNextChar,
    QKeySequence::MoveToPreviousChar,
    QKeySequence::MoveToNextWord,
    QKeySequence::MoveToPreviousWord,
    QKeySequence::MoveToNextLine,
    QKeySequence::MoveToPreviousLine,
    QKeySequence::MoveToNextPage,
    QKeySequence::MoveToPreviousPage,
    QKeySequence::MoveToStartOfLine,
    QKeySequence::MoveToEndOfLine,
    QKeySequence::MoveToStartOfDocument,
    QKeySequence::MoveToEndOfDocument,
    QKeySequence::SelectNextChar,
    QKeySequence::SelectPreviousChar,
    QKeySequence::SelectNextWord,
    QKeySequence::SelectPreviousWord,
    QKeySequence::SelectNextLine,
    QKeySequence::SelectPreviousLine,
    QKeySequence::SelectNextPage,
    QKeySequence::SelectPreviousPage,
    QKeySequence::SelectStartOfLine,
    QKeySequence::SelectEndOfLine,
    QKeySequence::SelectStartOfDocument,
    QKeySequence::SelectEndOfDocument,
};

// Select Column: the same key in every language, taken before any access
// key of the window could be.
[[nodiscard]] bool isSelectColumn(const QKeyEvent* event) noexcept
{
    // Modifiers must match exactly: Alt+Shift+C is not Select Column.
    return event->keyCombination() == QKeyCombination(Qt::ALT, Qt::Key_C);
}

} // namespace

// Select Column and the standard keys are claimed even with Ctrl or Alt. After them, any command
// modifier leaves the key to the window. Otherwise Backspace, Return, Enter and printable text are
// taken.
bool TextBox::handlesShortcut(const QKeyEvent* event) const
{
    if (isSelectColumn(event))
        return true;
    if (std::any_of(StandardKeys.begin(), StandardKeys.end(),
                    [event](QKeySequence::StandardKey key) { return event->matches(key); }) ||
        isRedo(event))
        return true;
    if (hasCommandModifier(event))
        return false;
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return isTypable(event->text());
    }
}

// A key that is not a horizontal move returns the cursor unchanged.
qsizetype TextBox::moveTarget(QKeySequence::StandardKey move) const
{
    const qsizetype cursor = model_.cursor();
    switch (move) {
    case QKeySequence::MoveToNextChar:
        return model_.nextPosition(cursor);
    case QKeySequence::MoveToPreviousChar:
        return model_.previousPosition(cursor);
    case QKeySequence::MoveToNextWord:
        return model_.nextWordStart(cursor);
    case QKeySequence::MoveToPreviousWord:
        return model_.previousWordStart(cursor);
    case QKeySequence::MoveToStartOfLine:
        return model_.lineStart(model_.lineOf(cursor));
    case QKeySequence::MoveToEndOfLine:
        return model_.lineEnd(model_.lineOf(cursor));
    case QKeySequence::MoveToStartOfDocument:
        return 0;
    case QKeySequence::MoveToEndOfDocument:
        return model_.size();
    default:
        return cursor;
    }
}

void TextBox::moveVertically(qsizetype lines, bool select)
{
    column_ = NoColumn; // as any cursor key, even one that finds no line to go to
    // Once set, the x is reused by later vertical moves, so a short line on the way does not lose
    // the column. From x 120, a 40-pixel line puts the cursor at its end, and the next longer line
    // brings it back near 120.
    if (desiredX_ < 0)
        desiredX_ = xOf(model_.cursor());
    const qsizetype from = model_.lineOf(model_.cursor());
    const qsizetype to = from + lines;
    qsizetype position = 0;
    if (to < 0)
        position = 0; // up from the first line: to the start
    else if (to >= model_.lineCount())
        position = model_.size(); // down from the last line: to the end
    else
        position = model_.lineStart(to) + layouts_.columnAt(to, desiredX_);
    model_.setCursor(position, select);
    cursorMoved();
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    // Taken before anything moves it: the word deletions measure from here.
    const qsizetype cursor = model_.cursor();

    // Moves: the plain key moves the cursor, with Shift it extends the
    // selection. Left and right on a selection go to its ends. The target is
    // worked out only for the key pressed: a word move may scan far.
    struct Move {
        QKeySequence::StandardKey move;
        QKeySequence::StandardKey select;
    };
    constexpr std::array moves{
        Move{QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar},
        Move{QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar},
        Move{QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord},
        Move{QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord},
        Move{QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine},
        Move{QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine},
        Move{QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument},
        Move{QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument},
    };
    // The first pair the key matches settles it, and returning keeps the key from any test below.
    for (const Move& move : moves) {
        if (event->matches(move.select)) {
            moveCursor(moveTarget(move.move), true);
            return;
        }
        if (event->matches(move.move)) {
            qsizetype to = 0;
            // Left or Right on a selection goes to its near end instead of a step past the cursor.
            if (model_.hasSelection() && move.move == QKeySequence::MoveToNextChar)
                to = model_.selectionEnd();
            else if (model_.hasSelection() && move.move == QKeySequence::MoveToPreviousChar)
                to = model_.selectionStart();
            else
                to = moveTarget(move.move);
            moveCursor(to, false);
            return;
        }
    }

    const qsizetype page = visibleLines();
    if (event->matches(QKeySequence::MoveToNextLine) || event->matches(QKeySequence::SelectNextLine)) {
        moveVertically(1, event->matches(QKeySequence::SelectNextLine));
    } else if (event->matches(QKeySequence::MoveToPreviousLine) || event->matches(QKeySequence::SelectPreviousLine)) {
        moveVertically(-1, event->matches(QKeySequence::SelectPreviousLine));
    } else if (event->matches(QKeySequence::MoveToNextPage) || event->matches(QKeySequence::SelectNextPage)) {
        // The view scrolls by the same count as the cursor moves. clampToInt keeps the value from
        // going negative, and the scroll bar holds it within its range.
        verticalScrollBar()->setValue(clampToInt(verticalScrollBar()->value() + page));
        moveVertically(page, event->matches(QKeySequence::SelectNextPage));
    } else if (event->matches(QKeySequence::MoveToPreviousPage) || event->matches(QKeySequence::SelectPreviousPage)) {
        verticalScrollBar()->setValue(clampToInt(verticalScrollBar()->value() - page));
        moveVertically(-page, event->matches(QKeySequence::SelectPreviousPage));
    } else if (event->matches(QKeySequence::Undo)) {
        undo();
    } else if (isRedo(event)) {
        redo();
    } else if (event->matches(QKeySequence::Cut)) {
        cut();
    } else if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::Paste)) {
        paste();
    } else if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (event->matches(QKeySequence::Delete)) {
        deleteForward();
    } else if (event->matches(QKeySequence::DeleteStartOfWord)) {
        deleteTo(model_.previousWordStart(cursor));
    } else if (event->matches(QKeySequence::DeleteEndOfWord)) {
        deleteTo(model_.nextWordStart(cursor));
    } else if (isSelectColumn(event)) {
        selectColumn();
    } else if (hasCommandModifier(event)) {
        event->ignore(); // Alt+G and the like are the window's
    } else if (event->key() == Qt::Key_Backspace) {
        deleteBackward();
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Return and Enter both insert a line feed as a typing edit, like any typed character.
        insertText(QStringLiteral("\n"), TextModel::EditKind::Typing);
    } else if (event->key() == Qt::Key_Escape) {
        event->accept(); // nothing to cancel, and no button to press
    } else if (isTypable(event->text())) {
        insertText(event->text(), TextModel::EditKind::Typing);
    } else {
        event->ignore();
    }
}

} // namespace vorlind::textbox
