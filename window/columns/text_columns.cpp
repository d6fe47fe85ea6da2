#include "window/columns/text_columns.h"

#include "analysis/columns/column_scan.h"

#include <algorithm>
#include <string_view>

namespace vorlind {

namespace {

// A piece of the text between two reports of progress: big beside a block,
// small beside a table of millions of lines.
constexpr qsizetype PieceUnits = qsizetype{4} << 20;

} // namespace

TextColumns columnsOfText(const QString& text, const std::function<bool(double)>& progress)
{
    ColumnScan scan;
    const std::u16string_view units(QStringView(text).utf16(), static_cast<std::size_t>(text.size()));
    for (qsizetype at = 0; at < text.size(); at += PieceUnits) {
        scan.feed(units.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(PieceUnits)));
        const double done =
            static_cast<double>(std::min(at + PieceUnits, text.size())) / static_cast<double>(text.size());
        if (progress && !progress(done))
            return {};
    }
    TextColumns result;
    result.hasCells = scan.columnCount() > 1;
    if (result.hasCells)
        result.columns = columnFigures(scan);
    return result;
}

} // namespace vorlind
