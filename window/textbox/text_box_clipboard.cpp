#include "window/textbox/text_box.h"

#include "files/pasted_text.h"
#include "files/text_file_loader.h"
#include "window/textbox/busy_pointer.h"
#include "window/textbox/text_box_lines.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>

namespace vorlind::textbox {

using namespace lines;

// The clipboard.

void TextBox::cut()
{
    if (!hasSelection())
        return;
    copy();
    deleteForward(); // a column's cells stay: the column only ends
}

void TextBox::copy() const
{
    if (hasSelection())
        QApplication::clipboard()->setText(selectedText());
}

void TextBox::paste()
{
    // Fetching from another program is most of a big paste's time.
    const BusyPointer busy;
    QString pasted = pastedText(QApplication::clipboard()->mimeData());
    if (!pasted.isEmpty())
        insertText(std::move(pasted));
}

void TextBox::pasteAsTable()
{
    const BusyPointer busy; // another program's megabytes, maybe
    QString table = pastedText(QApplication::clipboard()->mimeData());
    if (table.isEmpty())
        return;
    convertCsvToTabs(table);
    replace(model_.selectionStart(), model_.selectionEnd(), std::move(table));
}

// Dragging the selection: moved within the box, copied with Ctrl held, or
// taken out as plain text to another program.

void TextBox::dragSelection()
{
    pressedOnSelection_ = false;
    const qsizetype draggedFrom = model_.selectionStart();
    const qsizetype draggedTo = model_.selectionEnd();
    const QString moved = model_.selectedText();
    const quint64 revision = model_.revision();
    auto* carried = new QMimeData;
    carried->setText(moved);
    QDrag drag(this);
    drag.setMimeData(carried);
    outgoing_ = carried;
    droppedHere_ = false;
    const Qt::DropAction action = runDrag(drag);
    outgoing_ = nullptr;
    if (action != Qt::MoveAction || droppedHere_)
        return;
    // Moved out to another program: it leaves the box, as an edit that
    // undoes, but only from where it still is. The drag loop runs events, so
    // an input method's late commit or an assistive tool may have edited the
    // text meanwhile; text that cannot be found again stays.
    qsizetype stillFrom = draggedFrom;
    qsizetype stillTo = draggedTo;
    if (model_.revision() == revision + 1) {
        const TextModel::Change& change = model_.lastChange();
        if (change.position + change.removedLength <= draggedFrom) {
            const qsizetype shift = change.insertedLength - change.removedLength;
            stillFrom += shift;
            stillTo += shift;
        } else if (change.position < draggedTo) {
            return; // the edit reached into the text moved
        }
    } else if (model_.revision() != revision) {
        return;
    }
    if (stillTo > model_.size() || model_.copy(stillFrom, stillTo) != moved)
        return;
    model_.setCursor(stillFrom);
    model_.setCursor(stillTo, true);
    deleteForward();
}

Qt::DropAction TextBox::runDrag(QDrag& drag)
{
    return drag.exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
}

void TextBox::moveSelectionTo(qsizetype position)
{
    // One edit over the stretch from the selection to where it goes: that
    // stretch rearranged, so that one undo puts it back.
    const qsizetype start = model_.selectionStart();
    const qsizetype end = model_.selectionEnd();
    if (position >= start && position <= end)
        return;
    const qsizetype length = end - start;
    if (position < start) {
        replace(position, end, model_.copy(start, end) + model_.copy(position, start));
        setSelection(position, position + length);
    } else {
        replace(start, position, model_.copy(end, position) + model_.copy(start, end));
        setSelection(position - length, position);
    }
}

void TextBox::dragEnterEvent(QDragEnterEvent* event)
{
    dragMoveEvent(event);
}

void TextBox::dragMoveEvent(QDragMoveEvent* event)
{
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    if (event->mimeData() == outgoing_) {
        event->setDropAction((event->modifiers() & Qt::ControlModifier) != 0 ? Qt::CopyAction : Qt::MoveAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
    dropCaret_ = positionAt(event->position().toPoint());
    viewport()->update();
}

void TextBox::dragLeaveEvent(QDragLeaveEvent* event)
{
    dropCaret_ = -1;
    viewport()->update();
    event->accept();
}

void TextBox::dropEvent(QDropEvent* event)
{
    dropCaret_ = -1;
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    const qsizetype position = positionAt(event->position().toPoint());
    if (event->mimeData() == outgoing_) {
        droppedHere_ = true;
        const bool copying = (event->modifiers() & Qt::ControlModifier) != 0;
        event->setDropAction(copying ? Qt::CopyAction : Qt::MoveAction);
        event->accept();
        if (!copying) {
            moveSelectionTo(position);
            setFocus();
            return;
        }
    } else {
        event->acceptProposedAction();
    }
    // From another program the text is fetched only now.
    const BusyPointer busy;
    QString dropped = pastedText(event->mimeData());
    model_.setCursor(position);
    insertText(std::move(dropped));
    setSelection(position, model_.cursor());
    setFocus();
}

} // namespace vorlind::textbox
