#include "window/textbox/text_box.h"

#include "window/textbox/text_box_lines.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>

namespace vorlind::textbox {

using namespace lines;

void TextBox::cut()
{
    if (!model_.hasSelection())
        return;
    copy();
    model_.deleteForward();
    textChanged();
}

void TextBox::copy() const
{
    if (model_.hasSelection())
        QApplication::clipboard()->setText(model_.selectedText());
}

void TextBox::paste()
{
    const QString pasted = QApplication::clipboard()->text();
    if (pasted.isEmpty())
        return;
    model_.insert(pasted);
    textChanged();
}

void TextBox::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
}

void TextBox::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
}

void TextBox::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasText())
        return;
    model_.setCursor(positionAt(event->position().toPoint()));
    model_.insert(event->mimeData()->text());
    textChanged();
    event->acceptProposedAction();
    setFocus();
}

} // namespace vorlind::textbox
