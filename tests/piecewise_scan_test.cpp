#include "analysis/scan/number_scan.h"
#include "analysis/scan/piecewise_scan.h"

#include "tally_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace vorlind {
namespace {

// Any cutting of a text into pieces tallies as the whole text does: a number
// cut anywhere (in its digits, its zeros, its commas) counts once.
TEST(PiecewiseScan, EveryCutIntoThreePiecesGivesTheWholeTally)
{
    const std::string text = "1,234.50 x 0.0071,9 " + std::string(70, '8') + " 3.0,0.5 -7";
    const LeadingDigitTally whole = scanLeadingDigits(text);
    const std::u16string units(text.begin(), text.end());
    for (std::size_t a = 0; a <= text.size(); a += 3) {
        for (std::size_t b = a; b <= text.size(); b += 5) {
            PiecewiseScan bytes;
            PiecewiseScan wide;
            for (const auto& [from, to] : {std::pair{std::size_t(0), a}, {a, b}, {b, text.size()}}) {
                bytes.feed(std::string_view(text).substr(from, to - from));
                wide.feed(std::u16string_view(units).substr(from, to - from));
            }
            EXPECT_EQ(bytes.tally(), whole) << "cuts " << a << ", " << b;
            EXPECT_EQ(wide.tally(), whole) << "cuts " << a << ", " << b;
        }
    }
}

TEST(PiecewiseScan, EndOfTextStopsANumber)
{
    PiecewiseScan scan;
    scan.feed(std::string_view("12,"));
    scan.feed(std::string_view("34"));
    scan.endText();
    scan.feed(std::string_view("56"));
    EXPECT_EQ(scan.tally(), tallyOfLeadingDigits("15"));
}

} // namespace
} // namespace vorlind
