#include "window/textbox/text_box.h"

#include "window/textbox/text_box_lines.h"

#include <QFontMetricsF>
#include <QScrollBar>
#include <QTextLayout>

#include <cmath>

namespace vorlind::textbox {

using namespace lines;

namespace {

// Laid-out lines kept at most; more than a few screens' worth is clutter.
constexpr qsizetype LayoutCacheLimit = 1024;

} // namespace

// Lines, positions and pixels.

QTextLayout& TextBox::layout(qsizetype line) const
{
    if (const auto found = layouts_.constFind(line); found != layouts_.cend())
        return **found;
    if (layouts_.size() >= LayoutCacheLimit)
        layouts_.clear();
    auto made = std::make_shared<QTextLayout>(model_.lineText(line).toString(), font());
    layOut(*made);
    return *layouts_.insert(line, std::move(made)).value();
}

qreal TextBox::advanceAt(QStringView text, qsizetype index, qsizetype& units) const
{
    if (asciiAdvances_.empty()) {
        const QFontMetricsF metrics(font());
        for (char16_t c = 0; c < 128; ++c)
            asciiAdvances_.push_back(metrics.horizontalAdvance(QChar(c)));
    }
    const QChar c = text[index];
    units = 1;
    if (c.unicode() < 128)
        return asciiAdvances_[c.unicode()];
    if (c.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate())
        units = 2;
    const char32_t code = units == 2 ? QChar::surrogateToUcs4(c, text[index + 1]) : c.unicode();
    if (const auto found = otherAdvances_.constFind(code); found != otherAdvances_.cend())
        return *found;
    const qreal width = QFontMetricsF(font()).horizontalAdvance(text.sliced(index, units).toString());
    otherAdvances_.insert(code, width);
    return width;
}

qreal TextBox::advance(QStringView text) const
{
    qreal sum = 0;
    qsizetype units = 1;
    for (qsizetype i = 0; i < text.size(); i += units)
        sum += advanceAt(text, i, units);
    return sum;
}

qreal TextBox::xAt(qsizetype line, qsizetype column) const
{
    if (model_.lineLength(line) <= LongLine)
        return layout(line).lineAt(0).cursorToX(clampToInt(column));
    const qsizetype piece = pieceOf(line, column);
    return pieceLeft(line, piece) +
           pieceLayout(line, piece).lineAt(0).cursorToX(clampToInt(column - pieceSpan(line, piece).first));
}

qsizetype TextBox::columnAt(qsizetype line, qreal x) const
{
    if (model_.lineLength(line) <= LongLine)
        return layout(line).lineAt(0).xToCursor(x);
    // The piece under x, found by the characters' advances, then the
    // column within it from its layout.
    const qreal width = longLine(line).edges.back();
    const bool rightToLeft = longLine(line).direction == Qt::RightToLeft;
    const qsizetype piece = pieceOf(line, logicalColumnAt(line, rightToLeft ? width - x : x));
    return pieceSpan(line, piece).first + pieceLayout(line, piece).lineAt(0).xToCursor(x - pieceLeft(line, piece));
}

int TextBox::lineHeight() const
{
    return std::max(1, fontMetrics().lineSpacing());
}

int TextBox::visibleLines() const
{
    return std::max(1, (viewport()->height() - Margin) / lineHeight());
}

qreal TextBox::xOf(qsizetype position) const
{
    const qsizetype line = model_.lineOf(position);
    return xAt(line, position - model_.lineStart(line));
}

qsizetype TextBox::positionAt(QPoint viewportPoint) const
{
    const int y = viewportPoint.y() - Margin;
    const qsizetype row = y < 0 ? -1 - (-1 - y) / lineHeight() : y / lineHeight();
    const qsizetype line = std::clamp<qsizetype>(firstVisibleLine() + row, 0, model_.lineCount() - 1);
    const qreal x = viewportPoint.x() - Margin + horizontalScrollBar()->value();
    return model_.lineStart(line) + columnAt(line, x);
}

QRect TextBox::caretRect(qsizetype position) const
{
    const qsizetype row = model_.lineOf(position) - firstVisibleLine();
    const int x = Margin + static_cast<int>(std::floor(xOf(position))) - horizontalScrollBar()->value();
    // A caret out of view is kept just above or below it.
    const int shownRow = static_cast<int>(std::clamp<qsizetype>(row, -1, visibleLines() + 1));
    return {x, Margin + shownRow * lineHeight(), 1, lineHeight()};
}

QRect TextBox::cursorRect() const
{
    // Inside what an input method is composing, where its cursor is.
    return caretRect(model_.cursor()).translated(static_cast<int>(std::floor(preeditCursorX())), 0);
}

} // namespace vorlind::textbox
