#include "window/textbox/text_box.h"

#include "window/textbox/text_box_lines.h"

#include <QTextLayout>

#include <algorithm>

namespace vorlind::textbox {

using namespace lines;

// A long line is never laid out whole: shaping megabytes of one line takes
// seconds. Its characters' advances are added up instead, the sum kept at
// the start of every chunk of LongLine characters, and it is laid out,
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

// Where piece k of a line starts.
[[nodiscard]] qsizetype pieceStart(QStringView text, qsizetype piece)
{
    const qsizetype mark = piece * Piece;
    if (mark <= 0)
        return 0;
    if (mark >= text.size())
        return text.size();
    const qsizetype end = std::min(text.size(), mark + PieceSlack);
    for (qsizetype i = mark; i < end; ++i)
        if (text[i].isSpace())
            return i;
    return text[mark].isLowSurrogate() && text[mark - 1].isHighSurrogate() ? mark + 1 : mark;
}

[[nodiscard]] Qt::LayoutDirection directionOf(QStringView text)
{
    const QStringView head = text.first(std::min(text.size(), DirectionReach));
    for (const QChar c : head) {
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

} // namespace

const TextBox::LongLineMeasure& TextBox::longLine(qsizetype line) const
{
    if (const auto found = longLines_.constFind(line); found != longLines_.cend())
        return *found;
    const QStringView text = model_.lineText(line);
    LongLineMeasure measured{{0}, directionOf(text)};
    for (qsizetype chunk = 0; chunkStart(text, chunk) < text.size(); ++chunk) {
        const qsizetype start = chunkStart(text, chunk);
        measured.edges.push_back(measured.edges.back() + advance(text.sliced(start, chunkStart(text, chunk + 1) - start)));
    }
    return *longLines_.insert(line, std::move(measured));
}

qreal TextBox::logicalX(qsizetype line, qsizetype column) const
{
    const QStringView text = model_.lineText(line);
    qsizetype chunk = column / LongLine;
    if (chunk > 0 && column < chunkStart(text, chunk))
        --chunk;
    const std::vector<qreal>& edges = longLine(line).edges;
    chunk = std::min(chunk, static_cast<qsizetype>(edges.size()) - 1);
    const qsizetype start = chunkStart(text, chunk);
    return edges[static_cast<std::size_t>(chunk)] + advance(text.sliced(start, std::max<qsizetype>(0, column - start)));
}

qsizetype TextBox::logicalColumnAt(qsizetype line, qreal x) const
{
    const std::vector<qreal>& edges = longLine(line).edges;
    const auto chunk = std::clamp<std::ptrdiff_t>(std::upper_bound(edges.begin(), edges.end(), x) - edges.begin() - 1,
                                                   0, static_cast<std::ptrdiff_t>(edges.size()) - 2);
    const QStringView text = model_.lineText(line);
    qsizetype column = chunkStart(text, chunk);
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

qsizetype TextBox::pieceOf(qsizetype line, qsizetype column) const
{
    const QStringView text = model_.lineText(line);
    qsizetype piece = std::min(column, text.size()) / Piece;
    if (piece > 0 && column < pieceStart(text, piece))
        --piece;
    if (piece > 0 && pieceStart(text, piece) >= text.size()) // the end belongs to the last piece
        --piece;
    return piece;
}

std::pair<qsizetype, qsizetype> TextBox::pieceSpan(qsizetype line, qsizetype piece) const
{
    const QStringView text = model_.lineText(line);
    return {pieceStart(text, piece), pieceStart(text, piece + 1)};
}

qreal TextBox::pieceLeft(qsizetype line, qsizetype piece) const
{
    const auto [start, end] = pieceSpan(line, piece);
    if (longLine(line).direction == Qt::RightToLeft)
        return longLine(line).edges.back() - logicalX(line, end);
    return logicalX(line, start);
}

QTextLayout& TextBox::pieceLayout(qsizetype line, qsizetype piece) const
{
    const std::pair key{line, piece};
    if (const auto found = pieces_.constFind(key); found != pieces_.cend())
        return **found;
    if (pieces_.size() >= PieceCacheLimit)
        pieces_.clear();
    const auto [start, end] = pieceSpan(line, piece);
    auto made = std::make_shared<QTextLayout>(model_.lineText(line).sliced(start, end - start).toString(), font());
    layOut(*made, longLine(line).direction);
    return *pieces_.insert(key, std::move(made)).value();
}

} // namespace vorlind::textbox
