#include "window/analysed_part.h"

#include "analysis/scan/number_scan.h"

#include <QCoreApplication>
#include <QLocale>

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

} // namespace vorlind
