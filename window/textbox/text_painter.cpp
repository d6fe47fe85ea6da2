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
    const qsizetype top = first + std::max(0, (area.top() - Margin) / height);
    const qsizetype bottom = std::min(model_.lineCount() - 1, first + std::max(0, area.bottom() - Margin) / height);
    const qreal left = Margin - horizontalScrollBar()->value();

    qreal widest = 0;
    for (qsizetype line = top; line <= bottom; ++line)
        drawLine(painter, line, QPointF(left, Margin + static_cast<qreal>((line - first) * height)), area, widest);

    if (widest > textWidth_) {
        textWidth_ = widest;
        updateScrollBars();
    }
}

// A line at its origin (the left of the text, the top of the line). A
// long line draws only its pieces between the area's edges, each where it
// falls.
void TextBox::drawLine(QPainter& painter, qsizetype line, QPointF origin, const QRect& area, qreal& widest) const
{
    const qsizetype length = model_.lineLength(line);
    if (length <= LongLine) {
        QTextLayout& laidOut = layout(line);
        widest = std::max(widest, laidOut.lineAt(0).naturalTextWidth());
        drawStretch(painter, line, laidOut, origin, 0, length);
        return;
    }
    widest = std::max(widest, longLine(line).edges.back());
    const qsizetype left = columnAt(line, area.left() - origin.x());
    const qsizetype right = columnAt(line, area.right() + 1 - origin.x());
    const qsizetype last = pieceOf(line, length);
    for (qsizetype piece = std::max<qsizetype>(0, pieceOf(line, std::min(left, right)) - 1);
         piece <= std::min(last, pieceOf(line, std::max(left, right)) + 1); ++piece) {
        const auto [from, to] = pieceSpan(line, piece);
        drawStretch(painter, line, pieceLayout(line, piece), origin + QPointF(pieceLeft(line, piece), 0), from, to);
    }
}

// A stretch of a line and what lies over it: the selection, what an input
// method is composing, the cursor, where a drag would drop. The cursor at
// the edge between two stretches belongs to the second.
void TextBox::drawStretch(QPainter& painter, qsizetype line, QTextLayout& laidOut, QPointF origin, qsizetype from,
                          qsizetype to) const
{
    const QPalette& colours = palette();
    const qsizetype start = model_.lineStart(line);
    const qsizetype length = model_.lineLength(line);
    const qsizetype cursor = model_.cursor() - start;
    const auto holds = [&](qsizetype column) { return column >= from && (column < to || to == length); };
    const bool cursorHere = model_.lineOf(model_.cursor()) == line && holds(cursor);
    const bool composing = !preedit_.isEmpty() && cursorHere;

    // A composition is drawn in a layout of its own, the stretch's kept as it is.
    std::unique_ptr<QTextLayout> withPreedit;
    QTextLayout* drawn = &laidOut;
    if (composing) {
        withPreedit = std::make_unique<QTextLayout>(laidOut.text(), font());
        withPreedit->setPreeditArea(clampToInt(cursor - from), preedit_);
        QList<QTextLayout::FormatRange> formats = preeditFormats_;
        for (QTextLayout::FormatRange& format : formats)
            format.start += clampToInt(cursor - from);
        withPreedit->setFormats(formats);
        layOut(*withPreedit, length > LongLine ? longLine(line).direction : Qt::LayoutDirectionAuto);
        drawn = withPreedit.get();
    }
    // Where a column of the line is in the layout: past the composition, on by its length.
    const auto inLayout = [&](qsizetype column) {
        return clampToInt(column - from + (composing && column > cursor ? preedit_.size() : 0));
    };

    // The selection; taking the line's end, it takes a space's width past the text too.
    const qsizetype selectionStart = model_.selectionStart() - start;
    const qsizetype selectionEnd = model_.selectionEnd() - start;
    QList<QTextLayout::FormatRange> selections;
    if (selectionStart < to && selectionEnd > from) {
        QTextCharFormat selected;
        selected.setBackground(colours.brush(QPalette::Highlight));
        selected.setForeground(colours.brush(QPalette::HighlightedText));
        const int first = inLayout(std::max(selectionStart, from));
        const int last = inLayout(std::min(selectionEnd, to));
        selections.append({first, last - first, selected});
    }
    if (to == length && selectionStart <= length && selectionEnd > length) {
        const qreal space = QFontMetricsF(font()).horizontalAdvance(u' ');
        const bool rightToLeft = length > LongLine && longLine(line).direction == Qt::RightToLeft;
        const qreal end = origin.x() + drawn->lineAt(0).cursorToX(inLayout(length)) - (rightToLeft ? space : 0);
        painter.fillRect(QRectF(end, origin.y(), space, lineHeight()), colours.brush(QPalette::Highlight));
    }
    drawn->draw(&painter, origin, selections);

    if (hasFocus() && cursorShown_ && cursorHere && preeditCursor_ >= 0)
        drawn->drawCursor(&painter, origin, inLayout(cursor) + (composing ? preeditCursor_ : 0), 1);
    const qsizetype drop = dropCaret_ - start;
    if (dropCaret_ >= 0 && model_.lineOf(dropCaret_) == line && holds(drop))
        drawn->drawCursor(&painter, origin, inLayout(drop), 2);
}

} // namespace vorlind::textbox
