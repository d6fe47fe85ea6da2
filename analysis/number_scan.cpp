/*
 * Tallies a whole text in one plain pass: tallyOf lets scanScalar count number starts per digit,
 * then sums the nine counts into the total.
 */
#include "analysis/number_scan.h"

#include "analysis/scalar_scan.h"

namespace vorlind {

namespace {

template <typename Unit>
LeadingDigitTally tallyOf(const Unit* begin, const Unit* end) noexcept
{
    LeadingDigitTally tally;
    // Starting outside a number means a text that opens with a digit counts that number.
    bool insideNumber = false;
    detail::scanScalar(begin, end, tally.counts, insideNumber);
    for (int d = FirstDigit; d <= LastDigit; ++d)
        tally.total += tally.counts[d];
    return tally;
}

} // namespace

LeadingDigitTally scanLeadingDigits(std::string_view text) noexcept
{
    return tallyOf(text.data(), text.data() + text.size());
}

LeadingDigitTally scanLeadingDigits(std::u16string_view text) noexcept
{
    return tallyOf(text.data(), text.data() + text.size());
}

} // namespace vorlind
