/*
 * Turns a leading-digit tally into each digit's truncated per-mille share.
 */
#include "analysis/share_table.h"

namespace vorlind {

PerMilleShares actualPerMille(const LeadingDigitTally& tally) noexcept
{
    PerMilleShares shares;
    // Returning here also keeps the loop from dividing by a zero total.
    if (tally.total <= 0)
        return shares;
    // Multiplying before dividing keeps small shares: 1 of 7 gives 1000 / 7 = 142, not 0.
    for (int d = FirstDigit; d <= LastDigit; ++d)
        shares[d] = static_cast<std::int32_t>(tally.counts[d] * 1000 / tally.total);
    return shares;
}

} // namespace vorlind
