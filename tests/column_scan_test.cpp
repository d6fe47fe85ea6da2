#include "analysis/columns/column_counts.h"
#include "analysis/columns/column_figures.h"
#include "analysis/columns/column_scan.h"
#include "analysis/find/cell_column.h"
#include "analysis/scan/number_scan.h"

#include "tally_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace vorlind {
namespace {

std::u16string widened(std::string_view bytes)
{
    return {bytes.begin(), bytes.end()};
}

// Each column's leading digits and header, from a scan of the whole text.
struct Column {
    std::string header;
    std::string digits; // as tallyOfLeadingDigits reads them
};

std::vector<ColumnFigures> figuresOf(std::string_view text)
{
    ColumnScan scan;
    scan.feed(text);
    return columnFigures(scan);
}

// Small tables, each with what a reader counts by hand in every column.
TEST(ColumnScan, TalliesEveryColumnOfSmallTables)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<Column> expected;
    };
    const Case cases[] = {
        {"a header row names the columns", "Date\tAmount\n2024-03-05\t1,234.50\n", {{"Date", "235"}, {"Amount", "1"}}},
        {"ragged rows add to the columns they reach",
         "a\tb\tc\n1\n2\t3\n4\t5\t6\t7\n",
         {{"a", "124"}, {"b", "35"}, {"c", "6"}, {"", "7"}}},
        {"empty cells hold nothing", "x\t\ty\n\t\t9\n\t\t", {{"x", ""}, {"", ""}, {"y", "9"}}},
        {"a header with digits is data", "Q1\tQ2\n5\t6\n", {{"", "15"}, {"", "26"}}},
        {"CR LF: the carriage return ends no cell's name",
         "Amount\tRate\r\n12\t0.5\r\n",
         {{"Amount", "1"}, {"Rate", "5"}}},
        {"a tab ends a number", "12\t34\n1,2\t0.7", {{"", "11"}, {"", "37"}}},
        {"a line feed ends a number", "12\n34", {{"", "13"}}},
        {"a tab at a line's end makes an empty column", "n\t\n1\t", {{"n", "1"}, {"", ""}}},
        {"names are trimmed", " Net amount \t \n5\t6", {{"Net amount", "5"}, {"", "6"}}},
        {"a first line of words only: nothing counted", "one\ttwo", {{"one", ""}, {"two", ""}}},
        {"no tab: one column", "7 and 8\n9", {{"", "789"}}},
        {"an empty text: one empty column", "", {{"", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<ColumnFigures> columns = figuresOf(c.text);
        ASSERT_EQ(columns.size(), c.expected.size());
        for (std::size_t k = 0; k < columns.size(); ++k) {
            SCOPED_TRACE("column " + std::to_string(k + 1));
            EXPECT_EQ(columns[k].number, k + 1);
            EXPECT_EQ(columns[k].header, c.expected[k].header);
            EXPECT_EQ(columns[k].tally, tallyOfLeadingDigits(c.expected[k].digits));
        }
    }
}

// The first line's cells in UTF-16 come out as UTF-8, pairs joined.
TEST(ColumnScan, NamesFromUtf16AreUtf8)
{
    ColumnScan scan;
    const std::u16string text = u"Montant \u20ac\tGr\u00f6\u00dfe \U0001F4B0\n1\t2";
    // Cut inside the surrogate pair: the name is whole all the same.
    const std::size_t cut = text.find(u'\n') - 1;
    scan.feed(std::u16string_view(text).substr(0, cut));
    scan.feed(std::u16string_view(text).substr(cut));
    const std::vector<ColumnFigures> columns = columnFigures(scan);
    ASSERT_EQ(columns.size(), 2U);
    EXPECT_EQ(columns[0].header, "Montant \u20ac");
    EXPECT_EQ(columns[1].header, "Gr\u00f6\u00dfe \U0001F4B0");
    EXPECT_EQ(columns[1].tally, tallyOfLeadingDigits("2"));
}

// One text ends, the next begins on a line of its own: a number at the end
// of the first does not run on, and the second's first line is no header.
TEST(ColumnScan, TextsFedOneAfterAnotherAddUp)
{
    ColumnScan scan;
    scan.endText(); // as a reader does before each file: no text yet, so the first line is still to come
    scan.feed(std::string_view("Amount\tCount\n12\t3"));
    scan.endText();
    scan.feed(std::string_view("4\t5\nName\t6"));
    const std::vector<ColumnFigures> columns = columnFigures(scan);
    ASSERT_EQ(columns.size(), 2U);
    EXPECT_EQ(columns[0].header, "Amount");
    EXPECT_EQ(columns[0].tally, tallyOfLeadingDigits("14"));
    EXPECT_EQ(columns[1].tally, tallyOfLeadingDigits("356"));
}

TEST(ColumnFigures, VerdictInAWord)
{
    ColumnFigures column;
    EXPECT_EQ(column.verdict(), ColumnVerdict::NoNumbers);
    column.tally = tallyOfLeadingDigits("1");
    column.fit = fitStatistics(column.tally);
    EXPECT_EQ(column.verdict(), ColumnVerdict::Weak);
    // 1000 numbers in the law's proportions, then all leading with 9.
    const std::int64_t lawful[] = {301, 176, 125, 97, 79, 67, 58, 51, 46};
    column.tally = {};
    for (int d = FirstDigit; d <= LastDigit; ++d) {
        column.tally.counts[d] = lawful[d - 1];
        column.tally.total += lawful[d - 1];
    }
    column.fit = fitStatistics(column.tally);
    EXPECT_EQ(column.verdict(), ColumnVerdict::Consistent);
    column.tally = {};
    column.tally.counts[9] = column.tally.total = 1000;
    column.fit = fitStatistics(column.tally);
    EXPECT_EQ(column.verdict(), ColumnVerdict::Departs);
}

// The reference: each column cut out cell by cell as Alt+C selects it, and
// each cell scanned on its own.
std::vector<LeadingDigitTally> cellByCell(std::u16string_view text)
{
    std::size_t columns = 1;
    std::size_t tabs = 0;
    for (const char16_t unit : text) {
        tabs = unit == u'\n' ? 0 : tabs + (unit == u'\t' ? 1 : 0);
        columns = std::max(columns, tabs + 1);
    }
    std::vector<LeadingDigitTally> tallies(columns);
    for (std::size_t k = 0; k < columns; ++k) {
        visitCellColumn(text, k, [&](CellRange cell) {
            const LeadingDigitTally one = scanLeadingDigits(text.substr(cell.begin, cell.end - cell.begin));
            for (int d = FirstDigit; d <= LastDigit; ++d)
                tallies[k].counts[d] += one.counts[d];
            tallies[k].total += one.total;
        });
    }
    return tallies;
}

std::vector<LeadingDigitTally> talliesOf(const detail::ColumnState& state)
{
    std::vector<LeadingDigitTally> tallies(state.rows.size());
    for (std::size_t k = 0; k < tallies.size(); ++k) {
        for (int d = FirstDigit; d <= LastDigit; ++d) {
            tallies[k].counts[d] = state.rows[k][static_cast<std::size_t>(d)];
            tallies[k].total += tallies[k].counts[d];
        }
    }
    return tallies;
}

// Random tables through the plain loop and the block loops, bytes and
// UTF-16, whole and in pieces at every alignment, against the cell-by-cell
// reference. Every fourth table is wide: long lines of many short cells,
// past the columns the AVX-512 blocks keep in a byte, with the odd short
// line among them.
TEST(ColumnScan, EveryLoopAgreesWithTheCellsOneByOne)
{
    std::mt19937 rng(7);
    const std::string narrow = "0123456789,.\t\t\n\r a\xc3";
    const std::string manyCells = "0123456789,.\t\t\t\t a";
    for (int round = 0; round < 400; ++round) {
        const bool isWide = round % 4 == 3;
        const std::string& alphabet = isWide ? manyCells : narrow;
        std::string text(std::uniform_int_distribution<std::size_t>(0, isWide ? 1500 : 700)(rng), ' ');
        for (char& c : text) {
            c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(rng)];
            if (isWide && std::uniform_int_distribution<int>(0, 150)(rng) == 0)
                c = '\n';
        }
        const std::u16string units = widened(text) + (round % 2 == 0 ? u"" : u"\u0131\U0001F4B0");
        const std::vector<LeadingDigitTally> expected = cellByCell(units);
        const std::size_t offset = round % 3 == 0 ? 1 : 0; // an odd start: no aligned loads
        const std::size_t cut = std::uniform_int_distribution<std::size_t>(offset, text.size() + offset)(rng);
        using Loop = void (*)(const char*, const char*, detail::ColumnState&);
        using UnitLoop = void (*)(const char16_t*, const char16_t*, detail::ColumnState&);
        std::vector<std::pair<const char*, std::pair<Loop, UnitLoop>>> loops = {
            {"plain", {detail::scanColumnsPlain<char>, detail::scanColumnsPlain<char16_t>}},
            {"AVX2 blocks", {detail::scanColumnsAvx2, detail::scanColumnsAvx2}},
        };
        if (detail::columnsAvx512RunHere())
            loops.push_back({"AVX-512 blocks", {detail::scanColumnsAvx512, detail::scanColumnsAvx512}});
        for (const auto& [name, loop] : loops) {
            SCOPED_TRACE(std::string(name) + ", round " + std::to_string(round));
            detail::ColumnState bytes;
            loop.first(text.data(), text.data() + std::min(cut, text.size()), bytes);
            loop.first(text.data() + std::min(cut, text.size()), text.data() + text.size(), bytes);
            std::vector<LeadingDigitTally> got = talliesOf(bytes);
            if (round % 2 == 0) {
                EXPECT_EQ(got, expected);
            }
            detail::ColumnState wide;
            const std::u16string_view view(units);
            const std::size_t unitCut = std::min(cut, view.size());
            loop.second(view.data() + offset, view.data() + unitCut, wide);
            loop.second(view.data() + unitCut, view.data() + view.size(), wide);
            got = talliesOf(wide);
            EXPECT_EQ(got, offset == 0 ? expected : cellByCell(view.substr(offset)));
        }
    }
}

} // namespace
} // namespace vorlind
