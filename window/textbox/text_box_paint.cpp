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

// A line at its origin (the left of the text, the top of the line): the
// text, the selection over it, what an input method is composing, the
// cursor. A long line lays out only the stretch between the area's edges,
// placed where its first character falls.
void TextBox::drawLine(QPainter& painter, qsizetype line, QPointF origin, const QRect& area, qreal& widest) const
{
    const QPalette& colours = palette();
    const qsizetype start = model_.lineStart(line);
    const qsizetype length = model_.lineLength(line);
    const QStringView text = model_.lineText(line);
    const qsizetype cursor = model_.cursor() - start;
    const bool cursorHere = model_.lineOf(model_.cursor()) == line;

    qsizetype from = 0;
    qsizetype to = length;
    qreal lineWidth = 0;
    if (length > LongLine) {
        from = std::max<qsizetype>(0, columnAt(line, area.left() - origin.x()) - 2);
        to = std::min(length, columnAt(line, area.right() + 1 - origin.x()) + 2);
        if (from > 0 && text[from].isLowSurrogate())
            --from;
        if (to < length && text[to].isLowSurrogate())
            ++to;
        lineWidth = chunkEdges(line).back();
    }
    const bool composing = !preedit_.isEmpty() && cursorHere && cursor >= from && cursor <= to;

    // A short line's layout is kept, unless an input method is composing in
    // it; a long line's stretch is laid out for this once.
    std::unique_ptr<QTextLayout> stretch;
    QTextLayout* laidOut = nullptr;
    if (length <= LongLine && !composing) {
        laidOut = &layout(line);
    } else {
        stretch = std::make_unique<QTextLayout>(text.sliced(from, to - from).toString(), font());
        if (composing) {
            stretch->setPreeditArea(clampToInt(cursor - from), preedit_);
            QList<QTextLayout::FormatRange> formats = preeditFormats_;
            for (QTextLayout::FormatRange& format : formats)
                format.start += clampToInt(cursor - from);
            stretch->setFormats(formats);
        }
        layOut(*stretch);
        laidOut = stretch.get();
    }
    if (length <= LongLine)
        lineWidth = laidOut->lineAt(0).naturalTextWidth();
    else
        origin.rx() += xAt(line, from);
    widest = std::max(widest, lineWidth);

    // Where a column of the line is in the layout: past the composition, on by its length.
    const auto inLayout = [&](qsizetype column) {
        return clampToInt(column - from + (composing && column > cursor ? preedit_.size() : 0));
    };

    // The selection, in the part drawn; taking the line's end, it takes a
    // space's width past the text too.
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
    if (selectionStart <= length && selectionEnd > length) {
        const qreal end = origin.x() + (length <= LongLine ? lineWidth : xAt(line, length) - xAt(line, from));
        painter.fillRect(QRectF(end, origin.y(), QFontMetricsF(font()).horizontalAdvance(u' '), lineHeight()),
                         colours.brush(QPalette::Highlight));
    }
    laidOut->draw(&painter, origin, selections);

    if (hasFocus() && cursorShown_ && cursorHere && cursor >= from && cursor <= to && preeditCursor_ >= 0)
        laidOut->drawCursor(&painter, origin, inLayout(cursor) + (composing ? preeditCursor_ : 0), 1);

    // Where a drag over the box would drop.
    const qsizetype drop = dropCaret_ - start;
    if (dropCaret_ >= 0 && drop >= from && drop <= to && model_.lineOf(dropCaret_) == line)
        laidOut->drawCursor(&painter, origin, inLayout(drop), 2);
}

} // namespace vorlind::textbox
