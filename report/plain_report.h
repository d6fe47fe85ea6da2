#pragma once

#include "analysis/leading_digit_tally.h"
#include "report/report_heading.h"

#include <string>

namespace vorlind {

// The report as plain text for the command line, worded as the window words
// it (fit_wording.h) but in English and the C locale: the heading (what was
// analysed, when, by which version), a blank line, the tab-separated table,
// a blank line, then the verdict lines (values analysed, MAD and its
// band, chi-square and p, Kolmogorov-Smirnov, the caution under 300 values),
// ending with a line break. UTF-8 (the table's per-mille signs).
// Precondition: tally.total >= 1.
[[nodiscard]] std::string plainReport(const LeadingDigitTally& tally, const ReportHeading& heading);

// The table alone, as Copy Table gives it.
[[nodiscard]] std::string plainTable(const LeadingDigitTally& tally);

} // namespace vorlind
