#pragma once

#include "analysis/digit_tests/bin_fit.h"
#include "analysis/digit_tests/digits_tally.h"
#include "analysis/digit_tests/duplicated_numbers.h"

#include <string>
#include <vector>

namespace vorlind {

// The figures of a digit test as plain text, for the command line and a
// copied table or report: C locale, a full stop as decimal mark, no grouping
// in the table.

// Tab-separated, one row a bin under a header row, every bin even when empty:
// the bin's digits as written ("0", "49", "100", "07"), its count, its actual
// and expected share in per cent, and z (negative where the bin holds fewer
// numbers than expected).
[[nodiscard]] std::string binTable(const BinFit& fit);

// The verdict lines: values analysed, MAD with the test's band or the note
// that none is published, chi-square with its degrees of freedom and p,
// Kolmogorov-Smirnov against its critical value, and the caution under 300
// values. No line break at the end.
[[nodiscard]] std::string binVerdict(const BinFit& fit);

// The table, or the table, a blank line and the verdict, ending with a line
// break. Precondition: the test has a number to count (its total >= 1).
[[nodiscard]] std::string plainTestTable(const DigitsTally& tally, DigitTest test);
[[nodiscard]] std::string plainTestReport(const DigitsTally& tally, DigitTest test);

// One line a duplicated number: its count, a tab, the number as written.
[[nodiscard]] std::string duplicatesTable(const std::vector<DuplicatedNumber>& numbers);

} // namespace vorlind
