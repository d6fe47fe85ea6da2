/*
 * Turns edits, cursor moves and selections in a text box into Qt accessibility events about box_.
 * textChanged picks an insert, remove or update event by which side of the edit is empty;
 * cursorMoved remembers the cursor and selection it last told, so it sends only what changed;
 * columnSelected sends a selection event for the range it is given. tells lets callers skip
 * copying removed text for big edits while no assistive tool is active.
 */
#include "window/textbox/text_change_announcer.h"

#include "window/textbox/text_box_lines.h"

#include <QAccessible>

namespace vorlind::textbox {

using namespace lines;

namespace {

// Edits bigger than this (in UTF-16 units) are told to assistive tools only
// while one is listening: telling means copying the text removed.
constexpr qsizetype QuietLimit = qsizetype{1} << 22;

} // namespace

bool TextChangeAnnouncer::tells(qsizetype length)
{
    // QuietLimit is 2^22, 4194304 units: an edit of 5000000 is told only while
    // QAccessible::isActive().
    return length <= QuietLimit || QAccessible::isActive();
}

void TextChangeAnnouncer::textChanged(const TextModel& model, qsizetype position, const QString& removed,
                                      qsizetype insertedLength) const
{
    if (removed.isEmpty() && insertedLength == 0)
        return;
    // An insert covering the whole text, as after setText, takes the model's string instead of
    // copying a range.
    const QString inserted = position == 0 && insertedLength == model.size()
        ? model.text() // shared, not copied
        : model.copy(position, position + insertedLength);
    // Accessibility events take int offsets, so positions go through clampToInt.
    const int at = clampToInt(position);
    if (removed.isEmpty()) {
        QAccessibleTextInsertEvent event(box_, at, inserted);
        QAccessible::updateAccessibility(&event);
    } else if (inserted.isEmpty()) {
        QAccessibleTextRemoveEvent event(box_, at, removed);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextUpdateEvent event(box_, at, removed, inserted);
        QAccessible::updateAccessibility(&event);
    }
}

void TextChangeAnnouncer::cursorMoved(qsizetype cursor, qsizetype start, qsizetype end)
{
    // An empty selection moving with the cursor is no news.
    const bool hadSelection = selectionEnd_ > selectionStart_;
    // Compared with what was last told, not with what the model held.
    const bool selectionMoved = start != selectionStart_ || end != selectionEnd_;
    selectionStart_ = start;
    selectionEnd_ = end;
    // Example: with no selection, the cursor moving from 3 to 4 moves the empty range too, but
    // neither hadSelection nor end > start holds, so only the cursor event goes out.
    if (selectionMoved && (hadSelection || end > start)) {
        QAccessibleTextSelectionEvent event(box_, clampToInt(start), clampToInt(end));
        event.setCursorPosition(clampToInt(cursor));
        QAccessible::updateAccessibility(&event);
    }
    if (cursor != cursor_) {
        cursor_ = cursor;
        QAccessibleTextCursorEvent event(box_, clampToInt(cursor_));
        QAccessible::updateAccessibility(&event);
    }
}

void TextChangeAnnouncer::columnSelected(qsizetype cursor, TextRange shown) const
{
    QAccessibleTextSelectionEvent event(box_, clampToInt(startOf(shown)), clampToInt(endOf(shown)));
    event.setCursorPosition(clampToInt(cursor));
    QAccessible::updateAccessibility(&event);
}

} // namespace vorlind::textbox
