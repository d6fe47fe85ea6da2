#include "analysis/find/cell_column.h"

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

std::vector<CellRange> cellColumn(std::u16string_view text, std::size_t index)
{
    // One pass: on each line, tabs are counted up to the cell wanted, its
    // end is the next tab or the line's end, and the rest of the line is
    // skipped to its line feed.
    std::vector<CellRange> cells;
    const char16_t* const data = text.data();
    const std::size_t size = text.size();
    std::size_t p = 0;
    while (p < size) { // a line feed at the very end starts no line
        std::size_t tabs = 0;
        while (p < size && tabs < index && data[p] != LineFeed) {
            if (data[p] == Tab)
                ++tabs;
            ++p;
        }
        if (tabs == index) {
            const std::size_t begin = p;
            while (p < size && data[p] != Tab && data[p] != LineFeed)
                ++p;
            std::size_t end = p;
            if (end > begin && (end == size || data[end] == LineFeed) && data[end - 1] == CarriageReturn)
                --end; // the "\r" of a "\r\n" ends the line, not the cell
            cells.push_back({begin, end});
        }
        while (p < size && data[p] != LineFeed)
            ++p;
        ++p; // past the line feed, or past the end
    }
    return cells;
}

} // namespace vorlind
