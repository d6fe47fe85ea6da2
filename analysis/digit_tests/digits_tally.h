#pragma once

#include "analysis/digit_tests/digit_test.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vorlind {

// What one pass over a text keeps of its numbers, enough for every digit
// test: each number counted once by its leading digits, and the numbers of
// three digits or more once more by their last two.
//
// byLead[v] counts the numbers whose digits begin v, where v has as many
// digits as the number, up to three: 7 counts the numbers of one digit 7,
// 71 those of exactly the two digits 7 1, and 123 every number of three or
// more digits beginning 1 2 3. Index 0 stays 0. lastTwo[v] counts the
// numbers of three digits or more that end with the two digits of v (00-99).
struct DigitsTally {
    std::array<std::int64_t, 1000> byLead{};
    std::array<std::int64_t, 100> lastTwo{};

    friend constexpr bool operator==(const DigitsTally&, const DigitsTally&) = default;
};

// One test's counts, bin by bin (see digit_test.h), and how many numbers had
// digits enough for it.
struct BinCounts {
    std::vector<std::int64_t> counts;
    std::int64_t total = 0;

    friend bool operator==(const BinCounts&, const BinCounts&) = default;
};

[[nodiscard]] BinCounts binCounts(const DigitsTally& tally, DigitTest test);

// The pass itself, with the number rule of the scan (number_scan.h): a digit
// 1-9 leads a number, digits, commas and full stops go on with it, anything
// else ends it. Fed a piece at a time, a number cut by a piece boundary counts
// once, as in PiecewiseScan; the tally of a whole text is one feed.
class DigitsScan {
public:
    void feed(std::string_view bytes) noexcept;
    // Every code unit outside ASCII separates numbers.
    void feed(std::u16string_view units) noexcept;

    // The next piece starts a new text: an open number ends here.
    void endText() noexcept;

    // The tally so far, an open number included.
    [[nodiscard]] DigitsTally tally() const noexcept;

    // The state of the number being read, carried from piece to piece.
    struct OpenNumber {
        int lead = 0; // its first digits, up to three; 0: no number open
        int lastDigit = 0;
        int lastTwo = 0;
    };

    // What the pass adds to: byLead as in DigitsTally; lastTwo has a
    // hundred-and-first slot where the numbers of fewer than three digits
    // fall, so that counting needs no branch.
    struct Counts {
        std::array<std::int64_t, 1000> byLead{};
        std::array<std::int64_t, 101> lastTwo{};
    };

private:
    Counts counts_;
    OpenNumber open_;
};

[[nodiscard]] DigitsTally tallyDigits(std::string_view text) noexcept;
[[nodiscard]] DigitsTally tallyDigits(std::u16string_view text) noexcept;

} // namespace vorlind
