/*
 * Converts between text positions and viewport pixels: line height, rows in view, the x of a
 * position, the position under a point, and the caret and character rectangles. Each conversion
 * finds the line through model_, its start offset, and the x within the line from layouts_. It
 * then shifts by Margin, the horizontal scroll value and the rows above firstVisibleLine().
 */
#include "window/textbox/text_box.h"

#include "window/textbox/text_box_lines.h"

#include <QFontMetricsF>
#include <QScrollBar>
#include <QTextLayout>

#include <cmath>

namespace vorlind::textbox {

using namespace lines;

// Lines, positions and pixels.

int TextBox::lineHeight() const
{
    return std::max(1, fontMetrics().lineSpacing());
}

int TextBox::visibleLines() const
{
    // Rows that fit whole are counted, and the count is never below 1, even in a viewport shorter
    // than the margin.
    return std::max(1, (viewport()->height() - Margin) / lineHeight());
}

qreal TextBox::xOf(qsizetype position) const
{
    const qsizetype line = model_.lineOf(position);
    return layouts_.xAt(line, position - model_.lineStart(line));
}

qsizetype TextBox::positionAt(QPoint viewportPoint) const
{
    const int y = viewportPoint.y() - Margin;
    // Floor division, so points above the text get negative rows: with lineHeight 20, y -1 and -20
    // give row -1 and y -21 gives -2, where plain division would give 0 for y -1.
    const qsizetype row = y < 0 ? -1 - (-1 - y) / lineHeight() : y / lineHeight();
    // Points above the first line or below the last land on those lines.
    const qsizetype line = std::clamp<qsizetype>(firstVisibleLine() + row, 0, model_.lineCount() - 1);
    const qreal x = viewportPoint.x() - Margin + horizontalScrollBar()->value();
    return model_.lineStart(line) + layouts_.columnAt(line, x);
}

QRect TextBox::caretRect(qsizetype position) const
{
    const qsizetype row = model_.lineOf(position) - firstVisibleLine();
    const int x = Margin + static_cast<int>(std::floor(xOf(position))) - horizontalScrollBar()->value();
    // A caret out of view is kept just above or below it.
    const int shownRow = static_cast<int>(std::clamp<qsizetype>(row, -1, visibleLines() + 1));
    return {x, Margin + shownRow * lineHeight(), 1, lineHeight()};
}

QRect TextBox::characterRect(qsizetype position) const
{
    if (position < 0 || position > model_.size())
        return {};
    const qsizetype line = model_.lineOf(position);
    const qsizetype column = position - model_.lineStart(line);
    const qsizetype next = std::min(model_.nextPosition(position), model_.lineEnd(line)) - model_.lineStart(line);
    const qreal left = layouts_.xAt(line, column);
    // At a line's end there is no next character, so a space's width is used.
    const qreal right = next > column ? layouts_.xAt(line, next) : left + QFontMetricsF(font()).horizontalAdvance(u' ');
    const int x = Margin - horizontalScrollBar()->value();
    const int y = Margin + static_cast<int>(line - firstVisibleLine()) * lineHeight();
    // min and abs keep the width positive when right lies left of left, as in right-to-left text.
    return {x + static_cast<int>(std::floor(std::min(left, right))), y,
            std::max(1, static_cast<int>(std::ceil(std::abs(right - left)))), lineHeight()};
}

QRect TextBox::cursorRect() const
{
    // Inside what an input method is composing, where its cursor is.
    return caretRect(model_.cursor()).translated(static_cast<int>(std::floor(preeditCursorX())), 0);
}

} // namespace vorlind::textbox
