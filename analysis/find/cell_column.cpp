#include "analysis/find/cell_column.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// Which of sixteen units are tabs or line feeds, as bits.
[[nodiscard]] std::uint32_t specialsIn(const char16_t* units) noexcept
{
#if defined(__SSE2__)
    const __m128i tab = _mm_set1_epi16(static_cast<short>(Tab));
    const __m128i feed = _mm_set1_epi16(static_cast<short>(LineFeed));
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + 8));
    const __m128i lowHits = _mm_or_si128(_mm_cmpeq_epi16(low, tab), _mm_cmpeq_epi16(low, feed));
    const __m128i highHits = _mm_or_si128(_mm_cmpeq_epi16(high, tab), _mm_cmpeq_epi16(high, feed));
    return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(lowHits, highHits)));
#else
    std::uint32_t found = 0;
    for (unsigned i = 0; i < 16; ++i)
        found |= static_cast<std::uint32_t>(units[i] == Tab || units[i] == LineFeed) << i;
    return found;
#endif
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
    std::size_t block = 0;
    for (; block + 16 <= size; block += 16)
        for (std::uint32_t found = specialsIn(data + block); found != 0; found &= found - 1)
            special(block + static_cast<std::size_t>(std::countr_zero(found)));
    for (; block < size; ++block)
        if (data[block] == Tab || data[block] == LineFeed)
            special(block);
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

} // namespace vorlind
