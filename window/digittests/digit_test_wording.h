#pragma once

#include "analysis/digit_tests/bin_fit.h"
#include "analysis/digit_tests/digit_test.h"
#include "analysis/digit_tests/duplicated_numbers.h"
#include "report/fit_wording.h"
#include "window/chart/chart_bin.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>

#include <vector>

namespace vorlind {

// A digit test's figures in the user's language and number format, as the
// Digit Tests window shows, speaks and copies them. The command line keeps
// its English (report/digit_test_report.h), for scripts.
class DigitTestWording {
    Q_DECLARE_TR_FUNCTIONS(DigitTestWording)

public:
    explicit DigitTestWording(QLocale locale = QLocale()) : locale_(locale), numbers_(std::move(locale)) {}

    // "Second Digit", "First Two Digits" ...; with a mnemonic for its tab.
    [[nodiscard]] static QString testName(DigitTest test);
    [[nodiscard]] static QString tabTitle(DigitTest test);
    // Where a number stands in the stepping: "with first two digits 49".
    [[nodiscard]] static QString binWords(DigitTest test, int bin);

    // The chart's caption: "4,021 Values Analysed (Second Digit)".
    [[nodiscard]] QString caption(const BinFit& fit) const;
    // Values analysed, MAD with the test's band or the note that none is
    // published, chi-square, Kolmogorov-Smirnov and the caution under 300.
    [[nodiscard]] QString verdict(const BinFit& fit) const;
    // The bins as the chart draws and a screen reader reads them.
    [[nodiscard]] std::vector<ChartBin> chartBins(const BinFit& fit) const;

    // For a spreadsheet: tab-separated under a header row, numbers with the
    // locale's decimal separator and no grouping.
    [[nodiscard]] QString spreadsheetTable(const BinFit& fit) const;
    [[nodiscard]] QString duplicatesTable(const Duplicates& duplicates) const;
    // The report: the caption, the verdict, a blank line and the table.
    [[nodiscard]] QString report(const BinFit& fit) const;

    [[nodiscard]] const FitWording& numbers() const noexcept { return numbers_; }

private:
    [[nodiscard]] QString cellDecimal(double value, int decimals) const;

    QLocale locale_;
    FitWording numbers_;
};

} // namespace vorlind
