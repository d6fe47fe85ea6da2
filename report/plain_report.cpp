/*
 * Builds the command line's table and report through FitWording in the C locale, then converts the
 * QString to a UTF-8 std::string with toStdString.
 */
#include "report/plain_report.h"

#include "analysis/fit_statistics.h"
#include "analysis/share_table.h"
#include "report/fit_wording.h"

#include <QLocale>
#include <QString>

namespace vorlind {

std::string plainTable(const LeadingDigitTally& tally)
{
    return FitWording(QLocale::c()).spreadsheetTable(fitStatistics(tally), actualPerMille(tally)).toStdString();
}

std::string plainReport(const LeadingDigitTally& tally, const ReportHeading& heading)
{
    const FitWording words(QLocale::c());
    // Computed once so the table and the verdict come from the same figures.
    const FitStatistics fit = fitStatistics(tally);
    return (words.heading(heading) + u'\n' + words.spreadsheetTable(fit, actualPerMille(tally)) + u'\n' +
            words.verdict(fit) + u'\n')
        .toStdString();
}

} // namespace vorlind
