#pragma once

#include "analysis/fit_statistics.h"
#include "analysis/share_table.h"
#include "report/report_heading.h"

#include <QCoreApplication>
#include <QLocale>
#include <QString>

namespace vorlind {

// The figures behind the chart in words: a bar's tooltip, the frame's verdict,
// the table. One wording for both sides: the window asks in the user's locale
// and gets its language through the installed translator; the command line
// asks in the C locale with no translator and gets English with a full stop
// and no grouping, which a script reads the same on every machine.
class FitWording {
    Q_DECLARE_TR_FUNCTIONS(FitWording)

public:
    explicit FitWording(QLocale locale = QLocale()) : locale_(std::move(locale)) {}

    // A bar's tooltip: the digit's count, actual and expected share, expected
    // count and signed z, said in words and marked when it stands out.
    [[nodiscard]] QString digitSummary(const FitStatistics& fit, int digit) const;
    // The frame's tooltip: MAD and its band, chi-square, Kolmogorov-Smirnov,
    // and the caution under 300 values.
    [[nodiscard]] QString verdict(const FitStatistics& fit) const;
    // "close conformity" ... "nonconformity", as it stands inside a sentence.
    [[nodiscard]] QString bandName(ConformityBand band) const;

    // The table for a spreadsheet: tab-separated under a header row, numbers
    // with the locale's decimal separator, no grouping and a plain minus, so
    // a spreadsheet set to the same locale reads every cell as a number.
    [[nodiscard]] QString spreadsheetTable(const FitStatistics& fit, const PerMilleShares& actual) const;

    // MAD with four places, or more where four would round it onto a band's
    // edge, so the band can be read from the printed figure (0.0060 is close
    // conformity; 0.006004 is acceptable).
    [[nodiscard]] QString meanAbsoluteDeviation(double mad) const;

    // What a report analysed, when and by which version, as its first lines
    // (report_heading.h), each ended with a line break.
    [[nodiscard]] QString heading(const ReportHeading& analysed) const;

    // Numbers for reading, with the locale's separators (grouped, but for the
    // C locale).
    [[nodiscard]] QString count(std::int64_t value) const;
    [[nodiscard]] QString decimal(double value, int decimals) const;
    [[nodiscard]] QString percent(double share) const;
    // z with two decimals and its direction's sign; one that rounds to zero
    // has none.
    [[nodiscard]] QString signedZ(const DigitFit& digit) const;

private:
    [[nodiscard]] QString chance(double p) const;
    [[nodiscard]] QString cellDecimal(double value, int decimals) const;

    QLocale locale_;
};

} // namespace vorlind
