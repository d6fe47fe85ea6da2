#include "window/textbox/line_layouts.h"

#include "window/textbox/text_box_lines.h"

#include <QFontMetricsF>
#include <QTextLayout>

#include <algorithm>

namespace vorlind::textbox {

using namespace lines;

// A long line is never laid out whole: shaping megabytes of one line takes
// seconds. Its characters' advances are added up instead, the sum kept at
// the start of every chunk of at most LongLine characters, and it is laid out,
// drawn and hit in pieces of about Piece characters, each in the line's
// own direction. A right-to-left line runs from its right end: its first
// piece is the rightmost. A piece ends at a space where one is near, so
// that a run of the other direction is seldom cut.

namespace {

constexpr qsizetype Piece = 256;
constexpr qsizetype PieceSlack = Piece / 4; // how far past the mark a piece may end to end at a space

// How far into a long line its direction is looked for: a line of digits
// and punctuation has none, and is not read through on every key.
constexpr qsizetype DirectionReach = 65536;

// Laid-out pieces kept at most: a few screens' worth.
constexpr qsizetype PieceCacheLimit = 512;

// Laid-out short lines kept at most; more than a few screens' worth is clutter.
constexpr qsizetype LayoutCacheLimit = 1024;

// Lines whose cell widths are kept at most: a good stretch of scrolling.
constexpr qsizetype CellWidthsCacheLimit = 16384;

// A text of at most this many lines, and characters, has its tab stops
// measured over all of it; a bigger one over the blocks of AlignBlock lines
// the view falls in, so that scrolling within a block keeps the stops, and a
// key costs a couple of hundred lines' measure, not the text's.
constexpr qsizetype WholeTextLines = 4096;
constexpr qsizetype WholeTextChars = qsizetype{1} << 20;
constexpr qsizetype AlignBlock = 128;

// Where piece k of a line starts, read a character at a time where it is:
// a view of the line would move the text box's gap out of all of it.
[[nodiscard]] qsizetype pieceStart(const TextModel& model, qsizetype lineStart, qsizetype length, qsizetype piece)
{
    const qsizetype mark = piece * Piece;
    if (mark <= 0)
        return 0;
    if (mark >= length)
        return length;
    const qsizetype end = std::min(length, mark + PieceSlack);
    for (qsizetype i = mark; i < end; ++i)
        if (model.at(lineStart + i).isSpace())
            return i;
    return model.at(lineStart + mark).isLowSurrogate() && model.at(lineStart + mark - 1).isHighSurrogate() ? mark + 1
                                                                                                           : mark;
}

[[nodiscard]] Qt::LayoutDirection directionOf(QStringView text)
{
    for (const QChar c : text) {
        switch (c.direction()) {
        case QChar::DirL:
            return Qt::LeftToRight;
        case QChar::DirR:
        case QChar::DirAL:
            return Qt::RightToLeft;
        default:
            break;
        }
    }
    return Qt::LeftToRight;
}

[[nodiscard]] Qt::LayoutDirection directionOf(const TextModel& model, qsizetype line)
{
    const qsizetype start = model.lineStart(line);
    return directionOf(model.view(start, start + std::min(model.lineLength(line), DirectionReach)));
}

// The chunk holding a column: the last that starts at or before it.
[[nodiscard]] std::size_t chunkOf(const std::vector<qsizetype>& starts, qsizetype column)
{
    const auto after = std::upper_bound(starts.begin(), starts.end() - 1, column);
    return static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, after - starts.begin() - 1));
}

} // namespace

void LineLayouts::setFont(const QFont& font)
{
    font_ = font;
    font_.setKerning(false); // a cell as wide as its characters' advances
    tabs_ = {};
    asciiAdvances_.clear();
    otherAdvances_.clear();
    layouts_.clear();
    pieces_.clear();
    longLines_.clear();
    cellWidths_.clear();
}

void LineLayouts::textChanged()
{
    layouts_.clear();
    pieces_.clear();
    if (model_.revision() != seenRevision_) {
        // A key on a line of megabytes patches its measure: measuring it all
        // again would cost the whole line on every key. Lines that came or
        // went move every line after them, so their measures all go.
        if (const std::optional<qsizetype> line = editedLine()) {
            cellWidths_.remove(*line);
            patchLongLine(*line);
        } else {
            cellWidths_.clear();
            longLines_.clear();
        }
    }
    seenRevision_ = model_.revision();
}

qreal LineLayouts::width(qsizetype line) const
{
    return model_.lineLength(line) <= LongLine ? layout(line).lineAt(0).naturalTextWidth()
                                               : longLine(line).edges.back();
}

void LineLayouts::setViewLines(qsizetype first, qsizetype last)
{
    view_ = {first, last};
}

std::pair<qsizetype, qsizetype> LineLayouts::alignedLines() const
{
    const qsizetype count = model_.lineCount();
    if (count <= WholeTextLines && model_.size() <= WholeTextChars)
        return {0, count - 1};
    const qsizetype first = std::clamp<qsizetype>(view_.first / AlignBlock * AlignBlock, 0, count - 1);
    const qsizetype last = std::clamp<qsizetype>((view_.second / AlignBlock + 1) * AlignBlock - 1, first, count - 1);
    return {first, last};
}

const QList<qreal>& LineLayouts::tabStops() const
{
    const std::pair<qsizetype, qsizetype> lines = alignedLines();
    if (tabs_.revision == model_.revision() && tabs_.lines == lines)
        return tabs_.stops;
    // The widest cell of each column, over the lines with cells.
    std::vector<qreal> widest;
    for (qsizetype line = lines.first; line <= lines.second; ++line) {
        const std::vector<qreal>& cells = cellWidths(line);
        if (widest.size() < cells.size())
            widest.resize(cells.size(), 0);
        for (std::size_t cell = 0; cell < cells.size(); ++cell)
            widest[cell] = std::max(widest[cell], cells[cell]);
    }
    // Two spaces between a column's widest cell and the next column.
    const qreal gap = 2 * QFontMetricsF(font_).horizontalAdvance(QStringLiteral(" "));
    QList<qreal> stops;
    qreal x = 0;
    for (std::size_t cell = 0; cell + 1 < widest.size(); ++cell) {
        x += widest[cell] + gap;
        stops.append(x);
    }
    if (stops != tabs_.stops)
        layouts_.clear(); // laid out for the old stops
    tabs_ = {model_.revision(), lines, std::move(stops)};
    return tabs_.stops;
}

const std::vector<qreal>& LineLayouts::cellWidths(qsizetype line) const
{
    if (const auto found = cellWidths_.constFind(line); found != cellWidths_.cend())
        return *found;
    if (cellWidths_.size() >= CellWidthsCacheLimit)
        cellWidths_.clear();
    std::vector<qreal> widths;
    // A long line is drawn in pieces of its own and left out.
    const qsizetype length = model_.lineLength(line);
    const QString text =
        length > LongLine ? QString() : model_.copy(model_.lineStart(line), model_.lineStart(line) + length);
    if (text.contains(u'\t')) {
        qreal width = 0;
        qsizetype units = 1;
        for (qsizetype i = 0; i <= text.size(); i += units) {
            if (i == text.size() || text[i] == u'\t') {
                widths.push_back(width);
                width = 0;
                units = 1;
            } else {
                width += advanceAt(text, i, units);
            }
        }
    }
    return *cellWidths_.insert(line, std::move(widths));
}

QTextLayout& LineLayouts::layout(qsizetype line) const
{
    const QList<qreal>& stops = tabStops();
    if (const auto found = layouts_.constFind(line); found != layouts_.cend())
        return **found;
    if (layouts_.size() >= LayoutCacheLimit)
        layouts_.clear();
    auto made = std::make_shared<QTextLayout>(model_.lineText(line).toString(), font_);
    layOut(*made, Qt::LayoutDirectionAuto, stops);
    return *layouts_.insert(line, std::move(made)).value();
}

qreal LineLayouts::advanceAt(QStringView text, qsizetype index, qsizetype& units) const
{
    if (asciiAdvances_.empty()) {
        // Measured as they are drawn, shaped as a string: one character on
        // its own may be measured in the first font alone, while a control
        // character (U+0000 from a UTF-16 file read as UTF-8) is drawn in a
        // fallback font as wide as that font makes it. A tab keeps its
        // character's advance: where it ends depends on where it starts.
        const QFontMetricsF metrics(font_);
        for (char16_t c = 0; c < 128; ++c)
            asciiAdvances_.push_back(c == u'\t' ? metrics.horizontalAdvance(QChar(c))
                                                : metrics.horizontalAdvance(QString(QChar(c))));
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
    const qreal width = QFontMetricsF(font_).horizontalAdvance(text.sliced(index, units).toString());
    otherAdvances_.insert(code, width);
    return width;
}

qreal LineLayouts::advance(QStringView text) const
{
    qreal sum = 0;
    qsizetype units = 1;
    for (qsizetype i = 0; i < text.size(); i += units)
        sum += advanceAt(text, i, units);
    return sum;
}

qreal LineLayouts::xAt(qsizetype line, qsizetype column) const
{
    if (model_.lineLength(line) <= LongLine)
        return layout(line).lineAt(0).cursorToX(clampToInt(column));
    const qsizetype piece = pieceOf(line, column);
    return pieceLeft(line, piece) +
        pieceLayout(line, piece).lineAt(0).cursorToX(clampToInt(column - pieceSpan(line, piece).first));
}

qsizetype LineLayouts::columnAt(qsizetype line, qreal x) const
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

qreal LineLayouts::measureChunks(qsizetype lineStart, qsizetype from, qsizetype to, qreal x,
                                 LongLineMeasure& into) const
{
    // Chunks of even length, so that patching one after a key leaves no
    // sliver of a chunk behind, each ending one on if it would split a pair.
    const qsizetype count = (to - from + LongLine - 1) / LongLine;
    for (qsizetype start = from, k = 1; start < to; ++k) {
        qsizetype end = std::max(start + 1, from + (to - from) * k / count);
        if (end < to && model_.at(lineStart + end).isLowSurrogate() && model_.at(lineStart + end - 1).isHighSurrogate())
            ++end;
        into.starts.push_back(start);
        into.edges.push_back(x);
        x += advance(model_.view(lineStart + start, lineStart + end));
        start = end;
    }
    return x;
}

const LineLayouts::LongLineMeasure& LineLayouts::longLine(qsizetype line) const
{
    if (const auto found = longLines_.constFind(line); found != longLines_.cend())
        return *found;
    const qsizetype length = model_.lineLength(line);
    LongLineMeasure measured{{}, {}, directionOf(model_, line)};
    const qreal width = measureChunks(model_.lineStart(line), 0, length, 0, measured);
    measured.starts.push_back(length);
    measured.edges.push_back(width);
    return *longLines_.insert(line, std::move(measured));
}

std::optional<qsizetype> LineLayouts::editedLine() const
{
    if (model_.revision() != seenRevision_ + 1)
        return std::nullopt;
    const TextModel::Change& change = model_.lastChange();
    const qsizetype line = model_.lineOf(change.position);
    if (change.removed.size() != change.removedLength || change.removed.contains(u'\n') ||
        model_.lineOf(change.position + change.insertedLength) != line)
        return std::nullopt;
    return line;
}

void LineLayouts::patchLongLine(qsizetype line)
{
    const auto found = longLines_.find(line);
    if (found == longLines_.end())
        return; // measured when it is needed
    const qsizetype length = model_.lineLength(line);
    if (length <= LongLine) {
        longLines_.erase(found);
        return;
    }
    const TextModel::Change& change = model_.lastChange();

    // The chunks the change falls in, and the one either side of an edge it
    // touches, since that edge may now split a surrogate pair: measured
    // again, the chunks past them moved along.
    LongLineMeasure& measure = *found;
    std::vector<qsizetype>& starts = measure.starts;
    std::vector<qreal>& edges = measure.edges;
    const qsizetype from = change.position - model_.lineStart(line);
    const qsizetype shift = change.insertedLength - change.removedLength;
    const std::size_t first = from > 0 ? chunkOf(starts, from - 1) : 0;
    const std::size_t after = chunkOf(starts, from + change.removedLength) + 1;
    LongLineMeasure remade{{}, {}, measure.direction};
    const qreal right =
        measureChunks(model_.lineStart(line), starts[first], starts[after] + shift, edges[first], remade);
    const qreal widthShift = right - edges[after];
    for (std::size_t i = after; i < starts.size(); ++i) {
        starts[i] += shift;
        edges[i] += widthShift;
    }
    const auto at = [](auto& v, std::size_t i) { return v.begin() + static_cast<std::ptrdiff_t>(i); };
    starts.erase(at(starts, first), at(starts, after));
    starts.insert(at(starts, first), remade.starts.begin(), remade.starts.end());
    edges.erase(at(edges, first), at(edges, after));
    edges.insert(at(edges, first), remade.edges.begin(), remade.edges.end());
    if (from < DirectionReach)
        measure.direction = directionOf(model_, line);
}

qreal LineLayouts::logicalX(qsizetype line, qsizetype column) const
{
    const LongLineMeasure& measure = longLine(line);
    const std::size_t chunk = chunkOf(measure.starts, column);
    const qsizetype start = measure.starts[chunk];
    const qsizetype lineStart = model_.lineStart(line);
    return measure.edges[chunk] +
        advance(model_.view(lineStart + start, lineStart + std::clamp(column, start, measure.starts.back())));
}

qsizetype LineLayouts::logicalColumnAt(qsizetype line, qreal x) const
{
    const LongLineMeasure& measure = longLine(line);
    const std::vector<qreal>& edges = measure.edges;
    const auto chunk = static_cast<std::size_t>(
        std::clamp<std::ptrdiff_t>(std::upper_bound(edges.begin(), edges.end(), x) - edges.begin() - 1, 0,
                                   static_cast<std::ptrdiff_t>(edges.size()) - 2));
    const qsizetype start = measure.starts[chunk];
    const qsizetype lineStart = model_.lineStart(line);
    const QStringView text = model_.view(lineStart + start, lineStart + measure.starts[chunk + 1]);
    qreal left = edges[chunk];
    qsizetype units = 1;
    for (qsizetype column = 0; column < text.size(); column += units) {
        const qreal width = advanceAt(text, column, units);
        if (x < left + width / 2)
            return start + column;
        left += width;
    }
    return start + text.size();
}

qsizetype LineLayouts::pieceOf(qsizetype line, qsizetype column) const
{
    const qsizetype lineStart = model_.lineStart(line);
    const qsizetype length = model_.lineLength(line);
    qsizetype piece = std::min(column, length) / Piece;
    if (piece > 0 && column < pieceStart(model_, lineStart, length, piece))
        --piece;
    if (piece > 0 && pieceStart(model_, lineStart, length, piece) >= length) // the end belongs to the last piece
        --piece;
    return piece;
}

std::pair<qsizetype, qsizetype> LineLayouts::pieceSpan(qsizetype line, qsizetype piece) const
{
    const qsizetype lineStart = model_.lineStart(line);
    const qsizetype length = model_.lineLength(line);
    return {pieceStart(model_, lineStart, length, piece), pieceStart(model_, lineStart, length, piece + 1)};
}

qreal LineLayouts::pieceLeft(qsizetype line, qsizetype piece) const
{
    const auto [start, end] = pieceSpan(line, piece);
    if (longLine(line).direction == Qt::RightToLeft)
        return longLine(line).edges.back() - logicalX(line, end);
    return logicalX(line, start);
}

QTextLayout& LineLayouts::pieceLayout(qsizetype line, qsizetype piece) const
{
    const std::pair key{line, piece};
    if (const auto found = pieces_.constFind(key); found != pieces_.cend())
        return **found;
    if (pieces_.size() >= PieceCacheLimit)
        pieces_.clear();
    const auto [start, end] = pieceSpan(line, piece);
    const Qt::LayoutDirection direction = longLine(line).direction;
    const qsizetype lineStart = model_.lineStart(line);
    auto made = std::make_shared<QTextLayout>(model_.view(lineStart + start, lineStart + end).toString(), font_);
    layOut(*made, direction);
    return *pieces_.insert(key, std::move(made)).value();
}

} // namespace vorlind::textbox
