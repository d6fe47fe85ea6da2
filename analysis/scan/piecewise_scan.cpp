/*
 * Each feed hands its piece to the active kernel along with the counts and inside-number flag kept
 * in the object, so the pieces add up as one scan; tally totals what has been counted so far.
 */
#include "analysis/scan/piecewise_scan.h"

#include "analysis/scan/scan_kernels.h"

namespace vorlind {

void PiecewiseScan::feed(std::string_view bytes) noexcept
{
    detail::activeScanKernel().bytes(bytes.data(), bytes.data() + bytes.size(), counts_, insideNumber_);
}

void PiecewiseScan::feed(std::u16string_view units) noexcept
{
    detail::activeScanKernel().units(units.data(), units.data() + units.size(), counts_, insideNumber_);
}

LeadingDigitTally PiecewiseScan::tally() const noexcept
{
    return detail::totalled(counts_);
}

} // namespace vorlind
