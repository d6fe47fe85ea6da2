#include "analysis/find/cell_column.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace vorlind {
namespace {

// A column read back as its cells' texts, so a table row reads as the
// column a user would see selected.
std::vector<std::u16string> cellsOf(std::u16string_view text, std::size_t index)
{
    std::vector<std::u16string> cells;
    for (const CellRange& cell : cellColumn(text, index))
        cells.emplace_back(text.substr(cell.begin, cell.end - cell.begin));
    return cells;
}

TEST(CellColumn, TakesTheCellOfEachLineThatHasIt)
{
    struct Case {
        const char* name;
        std::u16string text;
        std::size_t index;
        std::vector<std::u16string> expected;
    };
    const Case cases[] = {
        {"middle column", u"a\t1\tx\nb\t2\ty\nc\t3\tz", 1, {u"1", u"2", u"3"}},
        {"first column", u"a\t1\nb\t2", 0, {u"a", u"b"}},
        {"last column, no line end after it", u"a\t1\nb\t2", 1, {u"1", u"2"}},
        {"a line feed at the end starts no line", u"a\t1\nb\t2\n", 1, {u"1", u"2"}},
        {"lines with fewer cells add nothing", u"head\na\t1\nb\nc\t3", 1, {u"1", u"3"}},
        {"a line without tabs is one cell", u"head\na\t1", 0, {u"head", u"a"}},
        {"empty cells stay, keeping the rows", u"a\t\tx\nb\t2\ty\n\t\t", 1, {u"", u"2", u""}},
        {"a tab at the start makes an empty first cell", u"\t1\n\t2", 0, {u"", u""}},
        {"a tab at the end makes an empty last cell", u"1\t\n2\t", 1, {u"", u""}},
        {"empty lines are one empty cell", u"a\t1\n\nb\t2", 0, {u"a", u"", u"b"}},
        {"CRLF: the carriage return is no part of the cell", u"a\t1\r\nb\t2\r\n", 1, {u"1", u"2"}},
        {"CRLF in a first column", u"a\r\nb\t2\r\n", 0, {u"a", u"b"}},
        {"a carriage return inside a cell stays", u"a\t1\r2\tz", 1, {u"1\r2"}},
        {"UTF-16 neighbours of the tabs",
         u"\U0001F600\t\u00e9\U0001F4B0\t\u0e01\n\u05d0\t\U0001F600",
         1,
         {u"\u00e9\U0001F4B0", u"\U0001F600"}},
        {"no text, no cells", u"", 0, {}},
        {"a column past every line", u"a\t1\nb\t2", 2, {}},
        {"an empty first line is an empty first cell", u"\na\t1", 0, {u"", u"a"}},
        {"the first line with the cell comes after lines without it", u"x\n\ny\tz\r\nw\tv", 1, {u"z", u"v"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(cellsOf(c.text, c.index), c.expected);
        // The first cell, found without reading on, is the whole pass's first.
        const std::vector<CellRange> all = cellColumn(c.text, c.index);
        EXPECT_EQ(firstCellOf(c.text, c.index), all.empty() ? std::nullopt : std::optional(all.front()));
    }
}

TEST(CellColumn, TellsWhichCellAPositionIsIn)
{
    const std::u16string_view text = u"a\tbb\tc\n\tx\nplain";
    struct Case {
        std::size_t position;
        std::size_t cell;
        bool hasCells;
    };
    const Case cases[] = {
        {0, 0, true},   {1, 0, true},   // before the first tab
        {2, 1, true},   {4, 1, true},   // in "bb", and at its end
        {5, 2, true},   {6, 2, true},   // in "c", and at the line's end
        {7, 0, true},   {8, 1, true},   // a line that starts with a tab
        {12, 0, false}, {15, 0, false}, // a line without a tab, and the text's end
        {99, 0, false},                 // past the end: the last line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(cellIndexAt(text, c.position), c.cell);
        EXPECT_EQ(lineHasCells(text, c.position), c.hasCells);
    }
}

TEST(CellColumn, GivesRangesInTextOrderThatHoldTheCells)
{
    const std::u16string_view text = u"x\t10\r\ny\t20\n";
    EXPECT_EQ(cellColumn(text, 1), (std::vector<CellRange>{{2, 4}, {8, 10}}));
}

} // namespace
} // namespace vorlind
