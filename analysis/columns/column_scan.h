#pragma once

#include "analysis/columns/column_counts.h"
#include "analysis/leading_digit_tally.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vorlind {

// Every column of a table at once: lines of cells split by tabs, as the text
// box shows a comma- or tab-separated file or a pasted spreadsheet. A number
// never spans a tab, so a column's tally is the leading-digit tally of its
// cells, counted by the number scan's rules (number_scan.h), and one pass
// over the text tallies every column. Fed a piece at a time, like
// PiecewiseScan: any cutting of a text gives the same tallies. Memory grows
// with the columns, never with the cells.
//
// Column k holds cell k of every line that has it, so a ragged line adds to
// the columns it reaches; a tab at a line's end makes an empty cell. There
// are as many columns as the line with the most cells has; a text without a
// tab is one column.
//
// The cells of the first line are kept (as UTF-8, the bytes fed as they
// are), for naming the columns: the header row, when there is one.
class ColumnScan {
public:
    void feed(std::string_view bytes);
    void feed(std::u16string_view units);

    // The next piece starts a new text on a new line, and the first line is
    // behind once any text was fed (one file ends, the next begins).
    void endText() noexcept;

    [[nodiscard]] std::size_t columnCount() const noexcept { return state_.rows.size(); }
    [[nodiscard]] LeadingDigitTally tally(std::size_t column) const noexcept;

    // Cell `column` of the first line, and whether it holds a digit 1-9;
    // empty where the first line has no such cell. Kept up to a few hundred
    // bytes: a name, not a text.
    struct FirstCell {
        std::string text;
        bool holdsDigit = false;
    };
    [[nodiscard]] FirstCell firstLineCell(std::size_t column) const;

private:
    template <typename Unit>
    void feedUnits(const Unit* begin, const Unit* end);
    // Takes the first line's cells from [begin, end); gives where the first
    // line ended (past its line feed), or `end`.
    template <typename Unit>
    const Unit* takeFirstLine(const Unit* begin, const Unit* end);
    void appendToFirstCell(char32_t code);

    detail::ColumnState state_;
    std::vector<FirstCell> firstLine_ = std::vector<FirstCell>(1);
    bool onFirstLine_ = true;
    bool fedText_ = false;
    char16_t highSurrogate_ = 0; // of a pair cut by a piece boundary
};

} // namespace vorlind
