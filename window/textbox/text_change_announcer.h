#pragma once

#include "analysis/text_range.h"
#include "textmodel/text_model.h"

#include <QString>

class QObject;

namespace vorlind::textbox {

// What a text box tells assistive tools as its text, cursor and selection
// change: the text removed and inserted at a position, the selection when
// it changes, and the cursor when it moves.
class TextChangeAnnouncer {
public:
    explicit TextChangeAnnouncer(QObject* box) : box_(box) {}

    // Whether an edit of this many characters is told: telling means copying
    // the text removed, which only a listening tool is worth.
    [[nodiscard]] static bool tells(qsizetype length);
    // After an edit at `position` that removed `removed` and inserted what
    // the model now holds there, `insertedLength` long.
    void textChanged(const TextModel& model, qsizetype position, const QString& removed,
                     qsizetype insertedLength) const;
    // After the cursor or the selection [start, end) may have moved.
    void cursorMoved(qsizetype cursor, qsizetype selectionStart, qsizetype selectionEnd);
    // After a column of cells was selected, or ended: the selection's event,
    // with the cell at the cursor (a column's many cells are asked for one by
    // one) or the plain selection left.
    void columnSelected(qsizetype cursor, TextRange shown) const;

private:
    QObject* box_;
    qsizetype cursor_ = 0;
    qsizetype selectionStart_ = 0;
    qsizetype selectionEnd_ = 0;
};

} // namespace vorlind::textbox
