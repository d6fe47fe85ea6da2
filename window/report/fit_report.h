#pragma once

#include "analysis/fit_statistics.h"
#include "analysis/share_table.h"

#include <cstdint>
#include <string>

namespace vorlind {

// The figures behind the chart as text a person reads: shown when hovering a
// bar or the chart frame, read by screen readers, copied into working papers.
// Numbers are written with a full stop as decimal mark whatever the locale, so
// that a copied table means the same on every machine. Texts for reading
// group thousands with commas ("1,234,567 of 9,876,543 values"); the table
// does not, so that it pastes as numbers.

// One short block about one leading digit: its count, its actual and expected
// share, the expected count and the standard score, signed and said in words
// ("z = +2.31 (above expected)"), marked when it stands out.
[[nodiscard]] std::string digitSummary(const FitStatistics& fit, int digit);

// One line for a screen reader: "digit 1, expected 30.1 %, actual 28.4 %".
[[nodiscard]] std::string digitAccessibleName(const FitStatistics& fit, int digit);

// The verdict on the whole distribution: MAD with its band, chi-square with its
// p-value, Kolmogorov-Smirnov against its critical value, and a caution when
// there are too few numbers for any verdict to carry weight.
[[nodiscard]] std::string fitVerdict(const FitStatistics& fit);

// Tab-separated, one row a digit under a header row, so it pastes into a
// spreadsheet as five columns: digit, count, actual and expected per mille, z
// (negative where the digit leads less often than expected).
[[nodiscard]] std::string tabSeparatedTable(const FitStatistics& fit, const PerMilleShares& actual);

} // namespace vorlind
