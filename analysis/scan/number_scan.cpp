/*
 * Runs a whole text through one kernel. scanWith starts outside any number with a fresh count
 * array, lets the kernel scan the whole range in one call, and hands the counts to totalled, which
 * copies them into a tally and adds them up.
 */
#include "analysis/scan/number_scan.h"

#include "analysis/scan/scan_kernels.h"

namespace vorlind {

// Both run on the kernel chosen once for this CPU (see scan_kernels.h).
LeadingDigitTally scanLeadingDigits(std::string_view text) noexcept
{
    return detail::scanWith(detail::activeScanKernel(), text);
}

LeadingDigitTally scanLeadingDigits(std::u16string_view text) noexcept
{
    return detail::scanWith(detail::activeScanKernel(), text);
}

namespace detail {

LeadingDigitTally totalled(const DigitArray<std::int64_t>& counts) noexcept
{
    LeadingDigitTally tally;
    tally.counts = counts;
    // Each number adds one to exactly one digit's count, so counts of 3 for digit 1 and 1 for
    // digit 7 give a total of 4.
    for (int d = FirstDigit; d <= LastDigit; ++d)
        tally.total += counts[d];
    return tally;
}

LeadingDigitTally scanWith(const ScanKernel& kernel, std::string_view text) noexcept
{
    DigitArray<std::int64_t> counts;
    // Nothing before the text can continue a number, so a digit at its very start opens a new one
    // and counts.
    bool insideNumber = false;
    kernel.bytes(text.data(), text.data() + text.size(), counts, insideNumber);
    return totalled(counts);
}

LeadingDigitTally scanWith(const ScanKernel& kernel, std::u16string_view text) noexcept
{
    DigitArray<std::int64_t> counts;
    bool insideNumber = false;
    kernel.units(text.data(), text.data() + text.size(), counts, insideNumber);
    return totalled(counts);
}

} // namespace detail

} // namespace vorlind
