#pragma once

#include "analysis/fit_statistics.h"
#include "analysis/leading_digit_tally.h"

#include <cstddef>
#include <string>
#include <vector>

namespace vorlind {

class ColumnScan;

// What a column's figures say, in a word. The MAD band decides between
// consistent and departs: unlike chi-square, it does not grow stricter with
// the count, so a long column is not called departing for a small stray.
// Under 300 values no verdict carries weight.
enum class ColumnVerdict { NoNumbers, Weak, Consistent, Departs };

// One column of a table with its figures (the chart's nine-bin figures).
struct ColumnFigures {
    std::size_t number = 1; // counted from 1, as the user reads the columns
    std::string header;     // its first line's cell, trimmed, when that names it (see below); else empty
    LeadingDigitTally tally;
    FitStatistics fit; // its defaults when the column holds no number

    [[nodiscard]] bool hasNumbers() const noexcept { return tally.total > 0; }
    [[nodiscard]] bool weak() const noexcept { return tally.total < FewNumbersForAVerdict; }
    [[nodiscard]] ColumnVerdict verdict() const noexcept;
};

// The first line's cell names its column when, trimmed of white space, it is
// not empty and holds no digit 1-9 (a header row; a first row of numbers is
// data). The text is UTF-8 as the scan kept it.
[[nodiscard]] std::string columnHeader(std::string_view firstCell, bool holdsDigit);

// Every column the scan met, in the table's order.
[[nodiscard]] std::vector<ColumnFigures> columnFigures(const ColumnScan& scan);

} // namespace vorlind
