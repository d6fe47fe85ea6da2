#pragma once

#include "analysis/text_range.h"
#include "report/report_heading.h"

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <optional>
#include <string_view>
#include <vector>

namespace vorlind {

// The lines a part of the text stands on, counted from 1 as the user reads
// them.
struct LineSpan {
    qint64 first = 1;
    qint64 last = 1;
};

// What one press of Go or Analyse Selection reads: the whole text, or ranges
// of it (the selection; a column, one range a cell) with words saying which,
// for the frame's tooltip and what a screen reader hears.
struct AnalysedPart {
    std::optional<std::vector<TextRange>> ranges; // none: the whole text
    QString description;                          // "the selection, lines 14-80"
    // The same for a report's heading: the column ("3 (Amount)", or "3"
    // when it has no name), and the lines; none for the whole text.
    QString column;
    std::optional<LineSpan> lines;
    bool selection = false;
};

// "the selection, lines 14-80", or "the selection, line 14".
[[nodiscard]] QString selectionDescription(LineSpan lines);

// "column 3 (Amount), lines 2-1,001". `lines` are those of the column's
// first and last cells. `firstCell` names the column when it holds no
// number; the span then starts at the line of the second cell (lines with
// fewer cells may stand between), unless the name is the only cell.
[[nodiscard]] QString columnDescription(int column, QStringView firstCell, LineSpan lines, qsizetype secondCellLine);

// The column as a report's heading names it, "3 (Amount)" or "3", with the
// lines its numbers stand on, as columnDescription() has them.
struct NamedColumn {
    QString label;
    LineSpan lines;
};
[[nodiscard]] NamedColumn namedColumn(int column, QStringView firstCell, LineSpan lines, qsizetype secondCellLine);

// What a report says it analysed: the files the text came from (none for a
// text typed, pasted or edited), the column and lines, now, and this version.
[[nodiscard]] ReportHeading reportHeadingOf(const AnalysedPart& part, const QStringList& files);

// Whether what was analysed reads as comma-separated values pasted as they
// are. A column's cells are judged by the whole text they came from.
[[nodiscard]] bool readsAsCommaSeparated(std::u16string_view text, const AnalysedPart& part) noexcept;

namespace textbox {
class TextBox;
}

// What the text box's selection is to analyse: its range, or a selected
// column's cells as the box keeps them (one range a cell, named by the
// first when it holds no number); nothing without a selection.
[[nodiscard]] AnalysedPart selectedPart(const textbox::TextBox& box);

} // namespace vorlind
