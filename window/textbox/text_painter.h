#pragma once

#include "analysis/text_range.h"
#include "textmodel/text_model.h"
#include "window/textbox/line_layouts.h"

#include <QList>
#include <QPalette>
#include <QTextLayout>

#include <span>

class QPainter;

namespace vorlind::textbox {

// What lies over the text when it is drawn: the selection (one range, or a
// column's many, in order), what an input method is composing at the
// cursor, the caret, and where a drag would drop.
struct TextOverlay {
    std::span<const TextRange> selection;
    QString preedit;
    int preeditCursor = 0; // within preedit; -1 when the input method hides it
    QList<QTextLayout::FormatRange> preeditFormats;
    bool caretShown = false;
    qsizetype dropCaret = -1;
};

// Draws the lines of a text box in view, as its layouts lay them out, with
// what lies over them. A long line draws only its pieces in the area.
class TextPainter {
public:
    TextPainter(const TextModel& model, const LineLayouts& layouts, const QPalette& colours, int lineHeight)
        : model_(model), layouts_(layouts), colours_(colours), lineHeight_(lineHeight)
    {
    }

    // The lines in the area, `firstInView` at the top and the text's left
    // edge at `left`. Gives the widest line drawn.
    qreal paint(QPainter& painter, const QRect& area, qsizetype firstInView, qreal left,
                const TextOverlay& overlay) const;

private:
    void drawLine(QPainter& painter, qsizetype line, QPointF origin, const QRect& area,
                  const TextOverlay& overlay) const;
    // A stretch [from, to) of a line laid out on its own, at its origin.
    void drawStretch(QPainter& painter, qsizetype line, QTextLayout& laidOut, QPointF origin, qsizetype from,
                     qsizetype to, const TextOverlay& overlay) const;

    const TextModel& model_;
    const LineLayouts& layouts_;
    const QPalette& colours_;
    int lineHeight_;
};

} // namespace vorlind::textbox
