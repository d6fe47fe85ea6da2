/*
 * Lookups take two binary searches, one over the blocks and one over a block's starts. replace
 * keeps them valid across edits. An edit inside one line of one block goes to editWithinLine,
 * which only shifts numbers. Any other edit rebuilds the touched blocks from the starts that
 * survive plus the new ones, then renumbers the blocks after them. measure refreshes a block's
 * longest line, and checkBlocks asserts the block invariants after each edit.
 */
#include "textmodel/line_index.h"

#include "analysis/find/units_of.h"

#include <QtGlobal>

#include <algorithm>

namespace vorlind::textbox {

// A block size below two is raised to two; the index starts as one empty line at 0.
LineIndex::LineIndex(qsizetype blockLines) : blockLines_(std::max<qsizetype>(2, blockLines))
{
    reset(QStringView());
}

std::size_t LineIndex::blockOfLine(qsizetype line) const
{
    const auto after = std::upper_bound(blocks_.begin(), blocks_.end(), line,
                                        [](qsizetype l, const Block& block) { return l < block.firstLine; });
    return static_cast<std::size_t>(after - blocks_.begin()) - 1;
}

std::size_t LineIndex::blockOfPosition(qsizetype position) const
{
    // A position equal to a block's first start belongs to that block, not to the one before it.
    const auto after = std::upper_bound(blocks_.begin(), blocks_.end(), position, [](qsizetype p, const Block& block) {
        return p < block.offset + block.starts.front();
    });
    return static_cast<std::size_t>(after - blocks_.begin()) - 1;
}

qsizetype LineIndex::lineStart(qsizetype line) const
{
    const Block& block = blocks_[blockOfLine(line)];
    return block.offset + block.starts[static_cast<std::size_t>(line - block.firstLine)];
}

qsizetype LineIndex::lineEnd(qsizetype line) const
{
    // One before the next line's start is this line's "\n"; the last line runs to the end of the
    // text.
    return line + 1 < lineCount_ ? lineStart(line + 1) - 1 : textSize_;
}

qsizetype LineIndex::lineOf(qsizetype position) const
{
    const Block& block = blocks_[blockOfPosition(position)];
    const auto after = std::upper_bound(block.starts.begin(), block.starts.end(), position - block.offset);
    return block.firstLine + static_cast<qsizetype>(after - block.starts.begin()) - 1;
}

qsizetype LineIndex::longestLine() const
{
    const Block* best = &blocks_.front();
    // Strictly greater keeps the earlier block of equals, and each block keeps the first of its
    // own equals, so ties go to the first line.
    for (const Block& block : blocks_)
        if (block.longestLength > best->longestLength)
            best = &block;
    return best->firstLine + best->longest;
}

void LineIndex::reset(QStringView text)
{
    blocks_.assign(1, Block{0, 0, {0}, 0, 0});
    lineCount_ = 1;
    // Zero first, so the replace below adds the whole text's size as its change.
    textSize_ = 0;
    replace(0, 0, text);
}

void LineIndex::replace(qsizetype from, qsizetype to, QStringView inserted)
{
    const qsizetype delta = inserted.size() - (to - from);
    std::size_t first = blockOfPosition(from);
    std::size_t last = blockOfPosition(to);
    // With no line feed inserted and both ends on one line, none is removed either, so the line
    // count stays and only numbers move.
    if (first == last && !inserted.contains(u'\n')) {
        const qsizetype line = lineOf(from);
        if (line == lineOf(to)) {
            editWithinLine(first, line, delta);
            return;
        }
    }

    // The touched blocks are made again from their starts at or before
    // `from`, the starts the new text brings, and their starts after `to`
    // moved by the change in size; the starts in (from, to] went with their
    // line feeds. Full blocks are cut as the starts come.
    std::vector<Block> made;
    const qsizetype firstLine = blocks_[first].firstLine;
    qsizetype line = firstLine;
    // A start opens a new block when none is made yet or the last is full; the new block's offset
    // is that start, so it is stored as 0.
    const auto add = [&](qsizetype start) {
        if (made.empty() || static_cast<qsizetype>(made.back().starts.size()) >= blockLines_) {
            made.push_back(Block{line, start, {}, 0, 0});
            made.back().starts.reserve(static_cast<std::size_t>(blockLines_));
        }
        made.back().starts.push_back(start - made.back().offset);
        ++line;
    };
    // With starts {0, 3, 6} for "ab\ncd\nef", replace(2, 4, "X") keeps 0, adds none, drops 3 and
    // moves 6 by -1 to 5: in "abXd\nef" the "\n" is at 4.
    for (std::size_t b = first; b <= last; ++b)
        for (const qsizetype start : blocks_[b].starts)
            if (blocks_[b].offset + start <= from)
                add(blocks_[b].offset + start);
    // A line feed at index i of the inserted text starts a line at from + i + 1.
    forEachUnitOf(inserted.utf16(), static_cast<std::size_t>(inserted.size()), u'\n', u'\n',
                  [&](std::size_t i) { add(from + static_cast<qsizetype>(i) + 1); });
    // A block left short takes in the next, so that edits in many places
    // leave no trail of tiny blocks.
    if (static_cast<qsizetype>(made.back().starts.size()) < blockLines_ / 2 && last + 1 < blocks_.size())
        ++last;
    // `made` is not empty here, because the first touched block's first start is at or before
    // `from`.
    for (std::size_t b = first; b <= last; ++b)
        for (const qsizetype start : blocks_[b].starts)
            if (blocks_[b].offset + start > to)
                add(blocks_[b].offset + start + delta);

    // Counted before the erase, while `last` still indexes the old blocks.
    const qsizetype linesAfter = last + 1 < blocks_.size() ? lineCount_ - blocks_[last + 1].firstLine : 0;
    const auto erased = blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(first),
                                      blocks_.begin() + static_cast<std::ptrdiff_t>(last) + 1);
    blocks_.insert(erased, std::make_move_iterator(made.begin()), std::make_move_iterator(made.end()));
    const std::size_t next = first + made.size();
    lineCount_ = line + linesAfter;
    textSize_ += delta;
    // Each later block takes its first line from the block before, so this runs in order.
    for (std::size_t b = next; b < blocks_.size(); ++b) {
        blocks_[b].offset += delta;
        blocks_[b].firstLine = blocks_[b - 1].firstLine + static_cast<qsizetype>(blocks_[b - 1].starts.size());
    }
    // This runs after the shift above, because a made block's last line ends at the next block's
    // shifted first start.
    for (std::size_t b = first; b < next; ++b)
        measure(b);
    checkBlocks();
}

// Typing and deleting inside one line, the common case: the line's block
// moves its later starts and the blocks after it their offsets.
void LineIndex::editWithinLine(std::size_t b, qsizetype line, qsizetype delta)
{
    Block& block = blocks_[b];
    const auto index = static_cast<std::size_t>(line - block.firstLine);
    for (auto start = block.starts.begin() + static_cast<std::ptrdiff_t>(index) + 1; start != block.starts.end();
         ++start)
        *start += delta;
    for (std::size_t after = b + 1; after < blocks_.size(); ++after)
        blocks_[after].offset += delta;
    textSize_ += delta;
    checkBlocks();

    const qsizetype length = lineEnd(line) - lineStart(line);
    const auto column = static_cast<qsizetype>(index);
    // A longest line that grew or kept its size stays longest with its new length. Another line
    // takes its place only if now longer, or as long and earlier.
    if (column == block.longest) {
        if (delta < 0)
            measure(b); // the longest line got shorter: another may be longer now
        else
            block.longestLength = length;
    } else if (length > block.longestLength || (length == block.longestLength && column < block.longest)) {
        block.longestLength = length;
        block.longest = column;
    }
}

void LineIndex::measure(std::size_t b)
{
    Block& block = blocks_[b];
    // The block's last line ends at the "\n" just before the next block's first start, or at the
    // end of the text.
    const qsizetype end =
        b + 1 < blocks_.size() ? blocks_[b + 1].offset + blocks_[b + 1].starts.front() - 1 : textSize_;
    // -1 lets the first line win at any length from 0; strict > then keeps the first of equals.
    block.longestLength = -1;
    const std::size_t count = block.starts.size();
    for (std::size_t i = 0; i < count; ++i) {
        const qsizetype lineEnd = i + 1 < count ? block.offset + block.starts[i + 1] - 1 : end;
        if (const qsizetype length = lineEnd - block.offset - block.starts[i]; length > block.longestLength) {
            block.longestLength = length;
            block.longest = static_cast<qsizetype>(i);
        }
    }
}

void LineIndex::checkBlocks() const
{
#ifndef QT_NO_DEBUG
    Q_ASSERT(!blocks_.empty());
    Q_ASSERT(blocks_.front().offset + blocks_.front().starts.front() == 0);
    qsizetype lines = 0;
    for (const Block& block : blocks_) {
        Q_ASSERT(!block.starts.empty());
        Q_ASSERT(block.firstLine == lines);
        lines += static_cast<qsizetype>(block.starts.size());
    }
    Q_ASSERT(lines == lineCount_);
#endif
}

} // namespace vorlind::textbox
