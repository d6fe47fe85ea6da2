#include "window/textbox/text_painter.h"

#include "window/textbox/text_box_lines.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <memory>

namespace vorlind::textbox {

using namespace lines;

qreal TextPainter::paint(QPainter& painter, const QRect& area, qsizetype firstInView, qreal left,
                         const TextOverlay& overlay) const
{
    const qsizetype top = firstInView + std::max(0, (area.top() - Margin) / lineHeight_);
    const qsizetype bottom =
        std::min(model_.lineCount() - 1, firstInView + std::max(0, area.bottom() - Margin) / lineHeight_);
    qreal widest = 0;
    for (qsizetype line = top; line <= bottom; ++line) {
        widest = std::max(widest, layouts_.width(line));
        drawLine(painter, line, QPointF(left, Margin + static_cast<qreal>((line - firstInView) * lineHeight_)), area,
                 overlay);
    }
    return widest;
}

// A line at its origin (the left of the text, the top of the line). A
// long line draws only its pieces between the area's edges, each where it
// falls.
void TextPainter::drawLine(QPainter& painter, qsizetype line, QPointF origin, const QRect& area,
                           const TextOverlay& overlay) const
{
    const qsizetype length = model_.lineLength(line);
    if (length <= LongLine) {
        drawStretch(painter, line, layouts_.layout(line), origin, 0, length, overlay);
        return;
    }
    const qsizetype left = layouts_.columnAt(line, area.left() - origin.x());
    const qsizetype right = layouts_.columnAt(line, area.right() + 1 - origin.x());
    const qsizetype last = layouts_.pieceOf(line, length);
    for (qsizetype piece = std::max<qsizetype>(0, layouts_.pieceOf(line, std::min(left, right)) - 1);
         piece <= std::min(last, layouts_.pieceOf(line, std::max(left, right)) + 1); ++piece) {
        const auto [from, to] = layouts_.pieceSpan(line, piece);
        drawStretch(painter, line, layouts_.pieceLayout(line, piece),
                    origin + QPointF(layouts_.pieceLeft(line, piece), 0), from, to, overlay);
    }
}

// A stretch of a line and what lies over it: the selection, what an input
// method is composing, the cursor, where a drag would drop. The cursor at
// the edge between two stretches belongs to the second.
void TextPainter::drawStretch(QPainter& painter, qsizetype line, QTextLayout& laidOut, QPointF origin, qsizetype from,
                              qsizetype to, const TextOverlay& overlay) const
{
    const QFont& font = layouts_.font();
    const qsizetype start = model_.lineStart(line);
    const qsizetype length = model_.lineLength(line);
    const qsizetype cursor = model_.cursor() - start;
    const auto holds = [&](qsizetype column) { return column >= from && (column < to || to == length); };
    const bool cursorHere = model_.lineOf(model_.cursor()) == line && holds(cursor);
    const QString& preedit = overlay.preedit;
    const bool composing = !preedit.isEmpty() && cursorHere;
    const Qt::LayoutDirection direction =
        length > LongLine ? layouts_.longLine(line).direction : Qt::LayoutDirectionAuto;

    // A composition is drawn in a layout of its own, the stretch's kept as it is.
    std::unique_ptr<QTextLayout> withPreedit;
    QTextLayout* drawn = &laidOut;
    if (composing) {
        withPreedit = std::make_unique<QTextLayout>(laidOut.text(), font);
        withPreedit->setPreeditArea(clampToInt(cursor - from), preedit);
        QList<QTextLayout::FormatRange> formats = overlay.preeditFormats;
        for (QTextLayout::FormatRange& format : formats)
            format.start += clampToInt(cursor - from);
        withPreedit->setFormats(formats);
        layOut(*withPreedit, direction, length > LongLine ? QList<qreal>() : layouts_.tabStops());
        drawn = withPreedit.get();
    }
    // Where a column of the line is in the layout: past the composition, on by its length.
    const auto inLayout = [&](qsizetype column) {
        return clampToInt(column - from + (composing && column > cursor ? preedit.size() : 0));
    };

    // The selection's ranges over the stretch; a range taking the line's
    // end takes a space's width past the text too.
    QTextCharFormat selected;
    selected.setBackground(colours_.brush(QPalette::Highlight));
    selected.setForeground(colours_.brush(QPalette::HighlightedText));
    QList<QTextLayout::FormatRange> selections;
    const auto firstRange = std::lower_bound(overlay.selection.begin(), overlay.selection.end(), start + from,
                                             [](const TextRange& range, qsizetype p) { return endOf(range) < p; });
    for (auto range = firstRange; range != overlay.selection.end() && startOf(*range) - start <= to; ++range) {
        const qsizetype selectionStart = startOf(*range) - start;
        const qsizetype selectionEnd = endOf(*range) - start;
        if (selectionStart < to && selectionEnd > from) {
            const int first = inLayout(std::max(selectionStart, from));
            const int last = inLayout(std::min(selectionEnd, to));
            selections.append({first, last - first, selected});
        }
        if (to == length && selectionStart <= length && selectionEnd > length) {
            const qreal space = QFontMetricsF(font).horizontalAdvance(u' ');
            const bool rightToLeft = direction == Qt::RightToLeft;
            const qreal end = origin.x() + drawn->lineAt(0).cursorToX(inLayout(length)) - (rightToLeft ? space : 0);
            painter.fillRect(QRectF(end, origin.y(), space, lineHeight_), colours_.brush(QPalette::Highlight));
        }
    }
    drawn->draw(&painter, origin, selections);

    if (overlay.caretShown && cursorHere && overlay.preeditCursor >= 0)
        drawn->drawCursor(&painter, origin, inLayout(cursor) + (composing ? overlay.preeditCursor : 0), 1);
    const qsizetype drop = overlay.dropCaret - start;
    if (overlay.dropCaret >= 0 && model_.lineOf(overlay.dropCaret) == line && holds(drop))
        drawn->drawCursor(&painter, origin, inLayout(drop), 2);
}

} // namespace vorlind::textbox
