#include "report/plain_report.h"

#include "analysis/fit_statistics.h"
#include "analysis/share_table.h"
#include "report/fit_report.h"

namespace vorlind {

std::string plainTable(const LeadingDigitTally& tally)
{
    return tabSeparatedTable(fitStatistics(tally), actualPerMille(tally));
}

std::string plainReport(const LeadingDigitTally& tally)
{
    const FitStatistics fit = fitStatistics(tally);
    return tabSeparatedTable(fit, actualPerMille(tally)) + "\n" + fitVerdict(fit) + "\n";
}

} // namespace vorlind
