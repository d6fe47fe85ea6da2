#include "window/textbox/text_box.h"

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
    const qsizetype position = positionAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton) {
        selectingByMouse_ = true;
        moveCursor(position, (event->modifiers() & Qt::ShiftModifier) != 0);
    } else if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
        const QString selection = QApplication::clipboard()->text(QClipboard::Selection);
        if (!selection.isEmpty()) {
            model_.setCursor(position);
            model_.insert(selection);
            textChanged();
        }
    }
}

void TextBox::mouseMoveEvent(QMouseEvent* event)
{
    if (!selectingByMouse_ || (event->buttons() & Qt::LeftButton) == 0)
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
    selectingByMouse_ = false;
    dragScroll_.stop();
    if (model_.hasSelection() && QApplication::clipboard()->supportsSelection())
        QApplication::clipboard()->setText(model_.selectedText(), QClipboard::Selection);
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const auto [start, end] = model_.wordAt(positionAt(event->position().toPoint()));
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
    const bool selection = model_.hasSelection();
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
    menu.exec(event->globalPos());
}

} // namespace vorlind::textbox
