#pragma once

#include "textmodel/text_model.h"

#include <QFont>
#include <QHash>
#include <QTextLayout>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace vorlind::textbox {

// How the lines of a text box's model are laid out in its font, kept until
// the text or the font changes: where a column is and which column an x
// falls on. A short line is laid out whole when first needed. A long line
// is never laid out whole (shaping megabytes of one line takes seconds): its
// characters' advances are added up at the start of each chunk, and only the
// pieces of it in view are laid out. An edit within a long line re-measures
// only the chunks it touches and moves the rest along.
//
// Tab-separated cells line up: each tab stop sits past the widest cell of
// its column over the lines around the view (the whole text when it has
// few lines), so every cell of a column starts at the same x. The text is
// drawn without kerning, so that a cell is as wide as its characters'
// advances added up, which is how the stops and long lines are measured.
class LineLayouts {
public:
    explicit LineLayouts(const TextModel& model) : model_(model) {}

    [[nodiscard]] const QFont& font() const noexcept { return font_; }
    // Forgets everything measured in the old font.
    void setFont(const QFont& font);
    // After the model changes: a change within one long line patches its
    // measure, anything else forgets what it no longer fits.
    void textChanged();

    // Which lines are in view: the tab stops follow the columns' cells
    // around them, and lines laid out for other stops are laid out again.
    void setViewLines(qsizetype first, qsizetype last);
    // Where each cell after the first starts, from a line's left.
    [[nodiscard]] const QList<qreal>& tabStops() const;

    // A short line laid out whole, at 0,0, with the tab stops.
    [[nodiscard]] QTextLayout& layout(qsizetype line) const;
    // Where a column of a line is, from the line's left, and the column
    // nearest an x; a long line's from the piece of it there.
    [[nodiscard]] qreal xAt(qsizetype line, qsizetype column) const;
    [[nodiscard]] qsizetype columnAt(qsizetype line, qreal x) const;
    // How wide a line is drawn.
    [[nodiscard]] qreal width(qsizetype line) const;

    // A long line: its measure, and the pieces it is laid out and drawn in.
    // A chunk never splits a surrogate pair.
    struct LongLineMeasure {
        std::vector<qsizetype> starts; // the column of each chunk's start, and the line's length last
        std::vector<qreal> edges;      // x of each chunk's start in reading order, and the width last
        Qt::LayoutDirection direction;
    };
    [[nodiscard]] const LongLineMeasure& longLine(qsizetype line) const;
    [[nodiscard]] qsizetype pieceOf(qsizetype line, qsizetype column) const;
    [[nodiscard]] std::pair<qsizetype, qsizetype> pieceSpan(qsizetype line, qsizetype piece) const;
    [[nodiscard]] qreal pieceLeft(qsizetype line, qsizetype piece) const;
    [[nodiscard]] QTextLayout& pieceLayout(qsizetype line, qsizetype piece) const;

private:
    [[nodiscard]] qreal advance(QStringView text) const;
    [[nodiscard]] qreal advanceAt(QStringView text, qsizetype index, qsizetype& units) const;
    // Adds chunks over [from, to) of a line, the first at x; gives the x at `to`.
    qreal measureChunks(qsizetype lineStart, qsizetype from, qsizetype to, qreal x, LongLineMeasure& into) const;
    // The line the model's last change kept within, when that change is the
    // one after the measures were made; none when lines came or went, or
    // several changes passed unseen.
    [[nodiscard]] std::optional<qsizetype> editedLine() const;
    // The measure of a long line after an edit within it.
    void patchLongLine(qsizetype line);
    // Each cell's width on a short line with cells; none on a line without
    // a tab.
    [[nodiscard]] const std::vector<qreal>& cellWidths(qsizetype line) const;
    [[nodiscard]] qreal logicalX(qsizetype line, qsizetype column) const; // advances before it
    [[nodiscard]] qsizetype logicalColumnAt(qsizetype line, qreal advanceSum) const;
    // The lines whose cells the tab stops are measured over.
    [[nodiscard]] std::pair<qsizetype, qsizetype> alignedLines() const;

    struct TabStops {
        quint64 revision = 0;
        std::pair<qsizetype, qsizetype> lines{-1, -1};
        QList<qreal> stops;
    };

    const TextModel& model_;
    QFont font_;
    // Caches: filled as lines are asked about, which a const question may do.
    mutable QHash<qsizetype, std::shared_ptr<QTextLayout>> layouts_;
    mutable QHash<qsizetype, LongLineMeasure> longLines_;
    mutable QHash<std::pair<qsizetype, qsizetype>, std::shared_ptr<QTextLayout>> pieces_;
    // Kept across edits but for the line edited: a key re-measures one line's
    // cells, not the couple of hundred lines the tab stops are taken over.
    mutable QHash<qsizetype, std::vector<qreal>> cellWidths_;
    mutable std::vector<qreal> asciiAdvances_;     // by code, filled when first needed
    mutable QHash<char32_t, qreal> otherAdvances_; // the rest, as they come
    quint64 seenRevision_ = 0;                     // the model's revision the measures above are of
    std::pair<qsizetype, qsizetype> view_{0, 0};   // the lines in view, first and last
    mutable TabStops tabs_;                        // of the text and the lines they were measured over
};

} // namespace vorlind::textbox
