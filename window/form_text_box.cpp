/*
 * Sets the text box up unwrapped, with both scroll bars always shown and Tab moving focus, and
 * inserts pasted or dropped data straight in as plain text.
 */
#include "window/form_text_box.h"

#include <QMimeData>

namespace vorlind::forms {

FormTextBox::FormTextBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
}

void FormTextBox::insertFromMimeData(const QMimeData* source)
{
    // Data without text inserts nothing.
    if (source != nullptr && source->hasText())
        insertPlainText(source->text()); // replaces the selection, one undo step
}

} // namespace vorlind::forms
