#include "analysis/find/cell_column.h"

#include "analysis/find/units_of.h"

#include <algorithm>

namespace vorlind {

namespace {

constexpr char16_t Tab = u'\t';
constexpr char16_t LineFeed = u'\n';
constexpr char16_t CarriageReturn = u'\r';

[[nodiscard]] std::size_t lineStartOf(std::u16string_view text, std::size_t position) noexcept
{
    const std::size_t feed = text.substr(0, std::min(position, text.size())).rfind(LineFeed);
    return feed == std::u16string_view::npos ? 0 : feed + 1;
}

[[nodiscard]] std::size_t lineEndOf(std::u16string_view text, std::size_t position) noexcept
{
    const std::size_t feed = text.find(LineFeed, position);
    return feed == std::u16string_view::npos ? text.size() : feed;
}

} // namespace

std::size_t cellIndexAt(std::u16string_view text, std::size_t position) noexcept
{
    const std::size_t at = std::min(position, text.size());
    const std::u16string_view before = text.substr(lineStartOf(text, at), at - lineStartOf(text, at));
    return static_cast<std::size_t>(std::count(before.begin(), before.end(), Tab));
}

bool lineHasCells(std::u16string_view text, std::size_t position) noexcept
{
    const std::size_t start = lineStartOf(text, position);
    return text.substr(start, lineEndOf(text, start) - start).find(Tab) != std::u16string_view::npos;
}

void visitCellColumn(std::u16string_view text, std::size_t index, const std::function<void(CellRange)>& visit)
{
    // One pass over the tabs and line feeds alone, found sixteen units at a
    // time: on each line the tabs are counted up to the cell wanted, which
    // ends at the next tab or the line feed. A table of 2 million lines then
    // costs little more than reading it.
    const char16_t* const data = text.data();
    const std::size_t size = text.size();
    std::size_t tabs = 0;  // on this line so far; past `index` once its cell is taken
    std::size_t begin = 0; // of the cell wanted, once `index` tabs are behind
    const auto take = [&](std::size_t end) {
        if (end > begin && data[end - 1] == CarriageReturn && (end == size || data[end] == LineFeed))
            --end; // the "\r" of a "\r\n" ends the line, not the cell
        visit({begin, end});
    };
    const auto special = [&](std::size_t at) {
        if (data[at] == Tab) {
            if (tabs == index)
                take(at);
            ++tabs;
            if (tabs == index)
                begin = at + 1;
        } else {
            if (tabs == index)
                take(at);
            tabs = 0;
            begin = at + 1;
        }
    };
    forEachUnitOf(data, size, Tab, LineFeed, special);
    const bool lastLineOpen = size > 0 && data[size - 1] != LineFeed; // a line feed at the end starts no line
    if (lastLineOpen && tabs == index)
        take(size);
}

std::vector<CellRange> cellColumn(std::u16string_view text, std::size_t index)
{
    std::vector<CellRange> cells;
    visitCellColumn(text, index, [&](CellRange cell) { cells.push_back(cell); });
    return cells;
}

std::optional<CellRange> firstCellOf(std::u16string_view text, std::size_t index)
{
    // Each line with its line feed, read as the whole text's pass reads it.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t next = std::min(lineEndOf(text, start) + 1, text.size());
        if (const std::vector<CellRange> cells = cellColumn(text.substr(start, next - start), index); !cells.empty())
            return CellRange{start + cells.front().begin, start + cells.front().end};
        start = next;
    }
    return std::nullopt;
}

} // namespace vorlind
