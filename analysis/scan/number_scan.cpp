#include "analysis/scan/number_scan.h"

#include "analysis/scan/scan_kernels.h"

namespace vorlind {

namespace {

LeadingDigitTally totalled(const DigitArray<std::int64_t>& counts) noexcept
{
    LeadingDigitTally tally;
    tally.counts = counts;
    for (int d = FirstDigit; d <= LastDigit; ++d)
        tally.total += counts[d];
    return tally;
}

} // namespace

// Both run on the kernel chosen once for this CPU (see scan_kernels.h).
LeadingDigitTally scanLeadingDigits(std::string_view text) noexcept
{
    DigitArray<std::int64_t> counts;
    bool insideNumber = false;
    detail::activeScanKernel().bytes(text.data(), text.data() + text.size(), counts, insideNumber);
    return totalled(counts);
}

LeadingDigitTally scanLeadingDigits(std::u16string_view text) noexcept
{
    DigitArray<std::int64_t> counts;
    bool insideNumber = false;
    detail::activeScanKernel().units(text.data(), text.data() + text.size(), counts, insideNumber);
    return totalled(counts);
}

} // namespace vorlind
