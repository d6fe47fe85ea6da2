#include "window/analysed_part.h"

#include "analysis/comma_separated_look.h"
#include "analysis/scan/number_scan.h"
#include "window/textbox/text_box.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <string_view>

namespace vorlind {

namespace {

// Each text is looked up with its context spelt out, so that lupdate files it
// under the same context the lookup uses (a tr() here would land in "vorlind").

// Line numbers grouped as the user's locale groups them, as the figures are.
[[nodiscard]] QString grouped(qint64 count)
{
    return QLocale().toString(count);
}

[[nodiscard]] QString linesText(LineSpan lines)
{
    if (lines.last <= lines.first)
        return QCoreApplication::translate("AnalysedPart", "line %1").arg(grouped(lines.first));
    return QCoreApplication::translate("AnalysedPart", "lines %1-%2").arg(grouped(lines.first), grouped(lines.last));
}

// A header longer than this is cut, so the frame's tooltip stays one line.
constexpr qsizetype LongestName = 40;

} // namespace

QString selectionDescription(LineSpan lines)
{
    return QCoreApplication::translate("AnalysedPart", "the selection, %1").arg(linesText(lines));
}

namespace {

// The column's name, cut to fit, when its first cell holds no number; and
// the lines from the second cell's then, unless the name is the only cell.
struct ColumnName {
    QString name;
    LineSpan lines;
};

[[nodiscard]] ColumnName columnName(QStringView firstCell, LineSpan lines, qsizetype secondCellLine)
{
    const QStringView name = firstCell.trimmed();
    const bool named = !name.isEmpty() &&
        scanLeadingDigits(std::u16string_view(name.utf16(), static_cast<std::size_t>(name.size()))).total == 0;
    if (!named)
        return {{}, lines};
    if (lines.last > lines.first)
        lines.first = secondCellLine;
    QString shown = name.size() > LongestName ? name.left(LongestName - 1).toString() + QChar(0x2026) : name.toString();
    return {shown, lines};
}

} // namespace

QString columnDescription(int column, QStringView firstCell, LineSpan lines, qsizetype secondCellLine)
{
    const ColumnName named = columnName(firstCell, lines, secondCellLine);
    if (named.name.isEmpty())
        return QCoreApplication::translate("AnalysedPart", "column %1, %2").arg(column).arg(linesText(lines));
    return QCoreApplication::translate("AnalysedPart", "column %1 (%2), %3")
        .arg(QString::number(column), named.name, linesText(named.lines));
}

NamedColumn namedColumn(int column, QStringView firstCell, LineSpan lines, qsizetype secondCellLine)
{
    const ColumnName named = columnName(firstCell, lines, secondCellLine);
    QString label = QString::number(column);
    if (!named.name.isEmpty())
        label += QStringLiteral(" (%1)").arg(named.name);
    return {label, named.lines};
}

namespace {

// A selected column: its cells as the text box keeps them, one range a
// cell; named by its first cell when that holds no number.
[[nodiscard]] AnalysedPart columnPart(const textbox::TextBox& box, qsizetype column)
{
    AnalysedPart part;
    const std::vector<TextRange>& cells = box.selectionRanges();
    if (cells.empty())
        return part;
    const QString whole = box.text(); // shared, kept while the first cell is read in place
    const auto at = [&whole](TextRange cell) {
        return QStringView(whole).sliced(static_cast<qsizetype>(cell.begin),
                                         static_cast<qsizetype>(cell.end - cell.begin));
    };
    const auto lineOf = [&box](TextRange cell) { return box.lineOf(static_cast<qsizetype>(cell.begin)) + 1; };
    const LineSpan lines{lineOf(cells.front()), lineOf(cells.back())};
    const qsizetype secondCellLine = cells.size() > 1 ? lineOf(cells[1]) : lines.first;
    part.description = columnDescription(static_cast<int>(column) + 1, at(cells.front()), lines, secondCellLine);
    const NamedColumn named = namedColumn(static_cast<int>(column) + 1, at(cells.front()), lines, secondCellLine);
    part.column = named.label;
    part.lines = named.lines;
    part.ranges = cells;
    return part;
}

} // namespace

AnalysedPart selectedPart(const textbox::TextBox& box)
{
    AnalysedPart part;
    if (!box.hasSelection())
        return part;
    if (const qsizetype column = box.selectedColumn(); column >= 0)
        return columnPart(box, column);
    const qsizetype start = box.selectionStart();
    const qsizetype end = box.selectionEnd();
    part.ranges = std::vector<TextRange>{{static_cast<std::size_t>(start), static_cast<std::size_t>(end)}};
    // A selection ending at a line's start ends on the line before.
    const LineSpan lines{box.lineOf(start) + 1, box.lineOf(end - 1) + 1};
    part.description = selectionDescription(lines);
    part.lines = lines;
    part.selection = true;
    return part;
}

ReportHeading reportHeadingOf(const AnalysedPart& part, const QStringList& files)
{
    ReportHeading heading;
    for (const QString& path : files)
        heading.files << QFileInfo(path).fileName();
    heading.column = part.column;
    if (part.lines) {
        heading.firstLine = part.lines->first;
        heading.lastLine = part.lines->last;
    }
    heading.selection = part.selection;
    heading.analysedAt = QDateTime::currentDateTime();
    heading.version = QStringLiteral(VORLIND_VERSION);
    return heading;
}

bool readsAsCommaSeparated(std::u16string_view text, const AnalysedPart& part) noexcept
{
    if (!part.ranges || part.ranges->size() != 1)
        return looksCommaSeparated(text);
    const std::size_t begin = std::min(part.ranges->front().begin, text.size());
    return looksCommaSeparated(text.substr(begin, std::min(part.ranges->front().end, text.size()) - begin));
}

} // namespace vorlind
