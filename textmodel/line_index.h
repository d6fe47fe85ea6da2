#pragma once

#include <QStringView>

#include <vector>

namespace vorlind::textbox {

// Where each line of a text starts, for a text of any size: the starts are
// kept in blocks of a few thousand, each block's starts counted from the
// block's own offset. An edit rewrites the block or two it touches and moves
// the offsets of the blocks after it, so a key costs a few microseconds at
// the top of 13 million lines, where shifting every later start took tens of
// milliseconds. Each block keeps its longest line, so the longest line of the
// text is a pass over blocks, not over lines.
//
// Lines end in "\n" and nothing else; a line's end is where its "\n" is (or
// the end of the text).
class LineIndex {
public:
    static constexpr qsizetype DefaultBlockLines = 4096;

    // Tests pass a small block to put many blocks under a short text.
    explicit LineIndex(qsizetype blockLines = DefaultBlockLines);

    [[nodiscard]] qsizetype lineCount() const noexcept { return lineCount_; }
    [[nodiscard]] qsizetype lineStart(qsizetype line) const;
    [[nodiscard]] qsizetype lineEnd(qsizetype line) const;
    [[nodiscard]] qsizetype lineOf(qsizetype position) const;
    // The line with the most characters, the first of equals.
    [[nodiscard]] qsizetype longestLine() const;

    // [from, to) of the text became `inserted`.
    void replace(qsizetype from, qsizetype to, QStringView inserted);
    // Starts again for a text that is all new.
    void reset(QStringView text);

private:
    struct Block {
        qsizetype firstLine = 0;
        qsizetype offset = 0;          // added to every start below
        std::vector<qsizetype> starts; // never empty
        qsizetype longestLength = 0;   // of the lines starting here
        qsizetype longest = 0;         // which of them, from the block's first
    };

    [[nodiscard]] std::size_t blockOfLine(qsizetype line) const;
    [[nodiscard]] std::size_t blockOfPosition(qsizetype position) const;
    void editWithinLine(std::size_t block, qsizetype line, qsizetype delta);
    void measure(std::size_t block);
    // At least one block, each with at least one start, the first at 0
    // (debug builds check after every edit).
    void checkBlocks() const;

    qsizetype blockLines_;
    std::vector<Block> blocks_;
    qsizetype lineCount_ = 1;
    qsizetype textSize_ = 0;
};

} // namespace vorlind::textbox
