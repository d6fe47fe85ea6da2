#include "analysis/share_table.h"

#include "tally_helpers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vorlind {
namespace {

TEST(ShareTable, ExpectedPerMilleIsTheRoundedLawAndSumsToAThousand)
{
    int sum = 0;
    for (int d = FirstDigit; d <= LastDigit; ++d) {
        EXPECT_EQ(ExpectedPerMille[d], std::lround(1000.0 * std::log10(1.0 + 1.0 / d))) << d;
        sum += ExpectedPerMille[d];
    }
    EXPECT_EQ(sum, 1000);
}

TEST(ShareTable, SharesAreTruncatedPerMille)
{
    struct Case {
        const char* leadingDigits;
        PerMilleShares shares;
    };
    const Case cases[] = {
        {"7", {{0, 0, 0, 0, 0, 0, 1000, 0, 0}}},
        {"112", {{666, 333, 0, 0, 0, 0, 0, 0, 0}}}, // sum 999: no rounding up
        {"1234567", {{142, 142, 142, 142, 142, 142, 142, 0, 0}}},
        {"123456789", {{111, 111, 111, 111, 111, 111, 111, 111, 111}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(actualPerMille(tallyOfLeadingDigits(c.leadingDigits)), c.shares) << c.leadingDigits;
}

// count * 1000 leaves 32 bits once one digit leads more than 2,147,483
// numbers, about 4.3 MB of "1" lines: the shares must stay true beyond that.
TEST(ShareTable, CountsBeyondThirtyTwoBitProductsKeepTheirShares)
{
    struct Case {
        std::int64_t ones;
        std::int64_t twos;
        std::int32_t shareOfOnes;
        std::int32_t shareOfTwos;
    };
    const Case cases[] = {
        {2'147'483, 0, 1000, 0}, // the last count a 32-bit product holds
        {2'147'484, 0, 1000, 0}, // the first it does not
        {3'000'000, 1'000'000, 750, 250},
        {10'000'000'000, 30'000'000'000, 250, 750},
    };
    for (const Case& c : cases) {
        LeadingDigitTally tally;
        tally.counts[1] = c.ones;
        tally.counts[2] = c.twos;
        tally.total = c.ones + c.twos;
        const PerMilleShares shares = actualPerMille(tally);
        EXPECT_EQ(shares[1], c.shareOfOnes) << c.ones;
        EXPECT_EQ(shares[2], c.shareOfTwos) << c.ones;
    }
}

TEST(ShareTable, NoNumbersGiveNoShares)
{
    EXPECT_EQ(actualPerMille(LeadingDigitTally{}), PerMilleShares{});
}

} // namespace
} // namespace vorlind
