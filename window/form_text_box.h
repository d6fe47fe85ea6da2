#pragma once

#include <QPlainTextEdit>

class QMimeData;

namespace vorlind::forms {

// A multi-line text box: no wrapping, both scroll bars always shown, and Tab
// moves on to the next control rather than typing a tab.
//
// Pasted and dropped text goes straight into the document. QPlainTextEdit's
// own path first builds the text into a separate document fragment and then
// copies that in, which on a paste of many megabytes of short lines costs
// seconds more (each line is a block, and blocks are what cost).
class FormTextBox : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit FormTextBox(QWidget* parent);

protected:
    void insertFromMimeData(const QMimeData* source) override;
};

} // namespace vorlind::forms
