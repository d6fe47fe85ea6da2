#pragma once

// The digit tests' pass a character at a time: the reference every faster
// pass must agree with, and what they use themselves for a piece's head and
// tail and for a number too long for their masks. Internal to the core.

#include "analysis/digit_tests/digits_tally.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace vorlind::detail {

using DigitsCounts = DigitsScan::Counts;

// What a character is to a number: a digit's value, a joiner (comma, full
// stop) or a separator.
inline constexpr std::uint8_t JoinerClass = 10;
inline constexpr std::uint8_t SeparatorClass = 11;

inline constexpr auto DigitClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    for (auto& c : classes)
        c = SeparatorClass;
    for (int d = 0; d <= 9; ++d)
        classes[static_cast<std::size_t>('0' + d)] = static_cast<std::uint8_t>(d);
    classes[','] = JoinerClass;
    classes['.'] = JoinerClass;
    return classes;
}();

// Widened without sign extension; a code unit past 255 reads as 255, a
// separator.
template <typename Unit>
[[nodiscard]] constexpr std::uint8_t digitClassOf(Unit unit) noexcept
{
    const std::uint32_t code = static_cast<std::make_unsigned_t<Unit>>(unit);
    return DigitClasses[code < 255U ? code : 255U];
}

// Counts a number whose first digits (up to three) are `lead` and whose last
// two are `lastTwo`.
inline void countNumber(DigitsCounts& counts, int lead, int lastTwo) noexcept
{
    ++counts.byLead[static_cast<std::size_t>(lead)];
    ++counts.lastTwo[static_cast<std::size_t>(lead < 100 ? 100 : lastTwo)];
}

// The tally of counts with the number left open, if any, ended.
[[nodiscard]] inline DigitsTally tallyOf(DigitsCounts counts, const DigitsScan::OpenNumber& open) noexcept
{
    if (open.lead != 0)
        countNumber(counts, open.lead, open.lastTwo);
    DigitsTally tally;
    tally.byLead = counts.byLead;
    for (std::size_t v = 0; v < tally.lastTwo.size(); ++v)
        tally.lastTwo[v] = counts.lastTwo[v];
    return tally;
}

// The units from p to end, the number left open before them in `open`, and
// the number left open after them back in `open`.
template <typename Unit>
void tallyDigitsPlain(const Unit* p, const Unit* end, DigitsCounts& counts, DigitsScan::OpenNumber& open) noexcept
{
    int lead = open.lead;
    int lastDigit = open.lastDigit;
    int lastTwo = open.lastTwo;
    for (;;) {
        if (lead == 0) {
            // Between numbers: zeros and joiners lead nothing.
            for (;; ++p) {
                if (p == end) {
                    open = {};
                    return;
                }
                const std::uint8_t c = digitClassOf(*p);
                if (c >= 1 && c <= 9) {
                    lead = c;
                    lastDigit = c;
                    lastTwo = 100;
                    ++p;
                    break;
                }
            }
        }
        // Inside a number: its digits go on until a separator.
        for (;; ++p) {
            if (p == end) {
                open = {lead, lastDigit, lastTwo};
                return;
            }
            const std::uint8_t c = digitClassOf(*p);
            if (c == JoinerClass)
                continue;
            if (c == SeparatorClass)
                break;
            lastTwo = lastDigit * 10 + c;
            lastDigit = c;
            lead = lead < 100 ? lead * 10 + c : lead;
        }
        countNumber(counts, lead, lastTwo);
        lead = 0;
        ++p;
    }
}

} // namespace vorlind::detail
