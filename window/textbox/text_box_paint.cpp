/*
 * Paints the text box's visible lines into its viewport. paintEvent works out which lines the
 * damaged area touches from the first visible line and the line height, and hands each to drawLine
 * with an origin shifted left by the horizontal scroll. drawLine lays out a short line whole
 * through layout(), or, for a line longer than LongLine, only the columns near the area; it then
 * draws the selection and the cursor over it. The widest line seen is fed back, so the scroll
 * range grows when painting finds text wider than textWidth_.
 */
#include "window/textbox/text_box.h"

#include "window/textbox/text_box_lines.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTextLayout>

namespace vorlind::textbox {

using namespace lines;

void TextBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    const QRect area = event->rect();
    const int height = lineHeight();
    const qsizetype first = firstVisibleLine();
    // The area's top, less Margin, over the line height gives the lines to skip: 45 pixels past
    // Margin with 20-pixel lines starts two lines below first; std::max keeps an area reaching
    // into the margin at first.
    const qsizetype top = first + std::max(0, (area.top() - Margin) / height);
    // Clamped to the last line, so an area below the text draws no lines that do not exist.
    const qsizetype bottom = std::min(model_.lineCount() - 1, first + std::max(0, area.bottom() - Margin) / height);
    const qreal left = Margin - horizontalScrollBar()->value();

    qreal widest = 0;
    for (qsizetype line = top; line <= bottom; ++line)
        drawLine(painter, line, QPointF(left, Margin + static_cast<qreal>((line - first) * height)), area, widest);

    // Only widens: a line seen wider than textWidth_ grows it, and the scroll bars are set again
    // to the new width.
    if (widest > textWidth_) {
        textWidth_ = widest;
        updateScrollBars();
    }
}

// A line at its origin (the left of the text, the top of the line): the
// text, the selection over it, the cursor. A long line lays out only the
// stretch between the area's edges, placed where its first character falls.
void TextBox::drawLine(QPainter& painter, qsizetype line, QPointF origin, const QRect& area, qreal& widest) const
{
    const QPalette& colours = palette();
    const qsizetype start = model_.lineStart(line);
    const qsizetype length = model_.lineLength(line);

    qsizetype from = 0;
    qsizetype to = length;
    std::unique_ptr<QTextLayout> stretch;
    QTextLayout* laidOut = nullptr;
    qreal lineWidth = 0;
    if (length <= LongLine) {
        laidOut = &layout(line);
        lineWidth = laidOut->lineAt(0).naturalTextWidth();
    } else {
        const QStringView text = model_.lineText(line);
        // Two columns of slack each side keep characters straddling the area's edges drawn whole.
        from = std::max<qsizetype>(0, columnAt(line, area.left() - origin.x()) - 2);
        to = std::min(length, columnAt(line, area.right() + 1 - origin.x()) + 2);
        // A cut landing on a low surrogate moves outward, so a surrogate pair is never split
        // between drawn and undrawn.
        if (from > 0 && text[from].isLowSurrogate())
            --from;
        if (to < length && text[to].isLowSurrogate())
            ++to;
        stretch = std::make_unique<QTextLayout>(text.sliced(from, to - from).toString(), font());
        layOut(*stretch);
        laidOut = stretch.get();
        // The width reported is the whole line's, from its last chunk edge, not the partial
        // layout's.
        lineWidth = chunkEdges(line).back();
        // The stretch starts at column `from`, so its origin moves right to where that column
        // falls in the full line.
        origin.rx() += xAt(line, from);
    }
    widest = std::max(widest, lineWidth);

    // The selection, in the part drawn; taking the line's end, it takes a
    // space's width past the text too.
    const qsizetype selectionStart = model_.selectionStart() - start;
    const qsizetype selectionEnd = model_.selectionEnd() - start;
    QList<QTextLayout::FormatRange> selections;
    if (selectionStart < to && selectionEnd > from) {
        QTextCharFormat selected;
        selected.setBackground(colours.brush(QPalette::Highlight));
        selected.setForeground(colours.brush(QPalette::HighlightedText));
        // The stretch layout counts from `from`, so the overlap is shifted by it.
        const qsizetype first = std::max(selectionStart, from) - from;
        const qsizetype last = std::min(selectionEnd, to) - from;
        selections.append({clampToInt(first), clampToInt(last - first), selected});
    }
    // A selection running past the line's length takes its "\n".
    if (selectionStart <= length && selectionEnd > length) {
        // For a long line the origin already sits at xAt(line, from), so only the distance from
        // there to the line's end is added.
        const qreal end = origin.x() + (length <= LongLine ? lineWidth : xAt(line, length) - xAt(line, from));
        painter.fillRect(QRectF(end, origin.y(), QFontMetricsF(font()).horizontalAdvance(u' '), lineHeight()),
                         colours.brush(QPalette::Highlight));
    }
    laidOut->draw(&painter, origin, selections);

    const qsizetype cursor = model_.cursor() - start;
    // Drawn only while the box has focus and the blink phase shows it.
    if (hasFocus() && cursorShown_ && cursor >= from && cursor <= to && model_.lineOf(model_.cursor()) == line)
        laidOut->drawCursor(&painter, origin, clampToInt(cursor - from), 1);
}

} // namespace vorlind::textbox
