#include "window/textbox/text_box.h"

#include "files/pasted_text.h"
#include "window/textbox/busy_pointer.h"
#include "window/textbox/text_box_lines.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

namespace vorlind::textbox {

using namespace lines;

namespace {

// How often a drag held past an edge scrolls on, in milliseconds.
constexpr int DragScrollInterval = 50;

} // namespace

void TextBox::mousePressEvent(QMouseEvent* event)
{
    commitPreedit(); // a click ends a composition where it is
    const QPoint point = event->position().toPoint();
    const qsizetype position = positionAt(point);
    if (event->button() == Qt::LeftButton) {
        // A third click soon after a double-click, where it was, takes the line.
        if (doubleClicked_.isValid() && doubleClicked_.elapsed() < QApplication::doubleClickInterval() &&
            (point - doubleClickPoint_).manhattanLength() < QApplication::startDragDistance()) {
            doubleClicked_.invalidate();
            const qsizetype line = model_.lineOf(position);
            setSelection(model_.lineStart(line),
                         line + 1 < model_.lineCount() ? model_.lineStart(line + 1) : model_.size());
            return;
        }
        // A press on the selection may start dragging it: nothing changes
        // until the mouse moves (a drag) or is released (a click).
        const bool shift = (event->modifiers() & Qt::ShiftModifier) != 0;
        if (!shift && model_.hasSelection() && position >= model_.selectionStart() &&
            position <= model_.selectionEnd()) {
            pressedOnSelection_ = true;
            pressPoint_ = point;
            return;
        }
        selectingByMouse_ = true;
        moveCursor(position, shift);
    } else if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
        const BusyPointer busy; // the selection may be another program's megabytes
        QString selection = pastedText(QApplication::clipboard()->mimeData(QClipboard::Selection));
        if (!selection.isEmpty()) {
            model_.setCursor(position);
            insertText(std::move(selection));
        }
    }
}

void TextBox::mouseMoveEvent(QMouseEvent* event)
{
    if ((event->buttons() & Qt::LeftButton) == 0)
        return;
    if (pressedOnSelection_) {
        if ((event->position().toPoint() - pressPoint_).manhattanLength() >= QApplication::startDragDistance())
            dragSelection();
        return;
    }
    if (!selectingByMouse_)
        return;
    dragPoint_ = event->position().toPoint();
    moveCursor(positionAt(dragPoint_), true);
    // Held beyond an edge, the selection goes on growing and the text scrolling.
    if (viewport()->rect().contains(dragPoint_))
        dragScroll_.stop();
    else if (!dragScroll_.isActive())
        dragScroll_.start(DragScrollInterval, this);
}

void TextBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (pressedOnSelection_) { // a click on the selection, not a drag: the cursor goes there
        pressedOnSelection_ = false;
        moveCursor(positionAt(event->position().toPoint()), false);
    }
    selectingByMouse_ = false;
    dragScroll_.stop();
    if (hasSelection() && QApplication::clipboard()->supportsSelection())
        QApplication::clipboard()->setText(selectedText(), QClipboard::Selection);
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressedOnSelection_ = false;
    doubleClicked_.start();
    doubleClickPoint_ = event->position().toPoint();
    const auto [start, end] = model_.wordAt(positionAt(doubleClickPoint_));
    setSelection(start, end);
}

void TextBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    const auto add = [&](const QString& caption, QKeySequence::StandardKey key, bool enabled, auto&& act) {
        QAction* action = menu.addAction(caption + u'\t' + QKeySequence(key).toString(QKeySequence::NativeText));
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, act);
    };
    const bool selection = hasSelection();
    add(tr("&Undo"), QKeySequence::Undo, model_.canUndo(), [this] { undo(); });
    add(tr("&Redo"), QKeySequence::Redo, model_.canRedo(), [this] { redo(); });
    menu.addSeparator();
    add(tr("Cu&t"), QKeySequence::Cut, selection, [this] { cut(); });
    add(tr("&Copy"), QKeySequence::Copy, selection, [this] { copy(); });
    // Whether there is text to paste, without fetching megabytes of it.
    const QMimeData* clipboard = QApplication::clipboard()->mimeData();
    add(tr("&Paste"), QKeySequence::Paste, clipboard != nullptr && clipboard->hasText(), [this] { paste(); });
    add(tr("Delete"), QKeySequence::Delete, selection, [this] { deleteSelection(); });
    menu.addSeparator();
    add(tr("Select All"), QKeySequence::SelectAll,
        model_.size() > 0 && model_.selectionEnd() - model_.selectionStart() < model_.size(), [this] { selectAll(); });
    // The window's own commands on the text (opening a file, choosing a column)
    // are actions it adds to the box; they follow the editing commands.
    if (!actions().isEmpty()) {
        menu.addSeparator();
        menu.addActions(actions());
    }
    menu.exec(event->globalPos());
}

} // namespace vorlind::textbox
