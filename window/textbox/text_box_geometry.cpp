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

const std::vector<qreal>& TextBox::chunkEdges(qsizetype line) const
{
    if (const auto found = chunkEdges_.constFind(line); found != chunkEdges_.cend())
        return *found;
    const QStringView text = model_.lineText(line);
    std::vector<qreal> edges{0};
    for (qsizetype start = 0; start < text.size(); start += LongLine)
        edges.push_back(edges.back() + advance(text.sliced(start, std::min(LongLine, text.size() - start))));
    return *chunkEdges_.insert(line, std::move(edges));
}

qreal TextBox::xAt(qsizetype line, qsizetype column) const
{
    if (model_.lineLength(line) <= LongLine)
        return layout(line).lineAt(0).cursorToX(clampToInt(column));
    const qsizetype chunk = column / LongLine;
    return chunkEdges(line)[static_cast<std::size_t>(chunk)] +
           advance(model_.lineText(line).sliced(chunk * LongLine, column - chunk * LongLine));
}

qsizetype TextBox::columnAt(qsizetype line, qreal x) const
{
    if (model_.lineLength(line) <= LongLine)
        return layout(line).lineAt(0).xToCursor(x);
    const std::vector<qreal>& edges = chunkEdges(line);
    const auto chunk = std::clamp<std::ptrdiff_t>(std::upper_bound(edges.begin(), edges.end(), x) - edges.begin() - 1,
                                                   0, static_cast<std::ptrdiff_t>(edges.size()) - 2);
    const QStringView text = model_.lineText(line);
    qsizetype column = chunk * LongLine;
    qreal left = edges[static_cast<std::size_t>(chunk)];
    qsizetype units = 1;
    for (; column < text.size(); column += units) {
        const qreal width = advanceAt(text, column, units);
        if (x < left + width / 2)
            return column;
        left += width;
    }
    return text.size();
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

QRect TextBox::cursorRect() const
{
    const qsizetype line = model_.lineOf(model_.cursor());
    const qsizetype row = line - firstVisibleLine();
    const int x = Margin + static_cast<int>(std::floor(xOf(model_.cursor()))) - horizontalScrollBar()->value();
    // A cursor out of view is kept just above or below it.
    const int shownRow = static_cast<int>(std::clamp<qsizetype>(row, -1, visibleLines() + 1));
    return {x, Margin + shownRow * lineHeight(), 1, lineHeight()};
}

} // namespace vorlind::textbox
