// The digit tests' block pass, written once for every instruction set, as
// the scan's block loop is (analysis/scan/block_loop.h): each instruction
// set's file defines VORLIND_KERNEL_TARGET and `Masks<Unit>`, whose
// `of(p)` gives the digit, zero and joiner masks of the 64 units at p, and
// then includes this header, which is compiled for its instructions in that
// file alone.
//
// A 64-unit block's number starts come from its masks with the scan's start
// mask (a digit 1-9 that no number is open before). Each number is then read
// from its masks, not a character at a time: the masks of its block and the
// next, shifted down to the start, give its digits up to the first
// separator; the lowest three set bits are its first three digits, the
// highest two its last two. Only a number of 64 units or more goes through
// the plain pass.

#pragma once

#include "analysis/digit_tests/digits_plain.h"
#include "analysis/scan/block_scan.h"
#include "analysis/scan/kernel_target.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <type_traits>

VORLIND_TARGET_BEGIN(VORLIND_KERNEL_TARGET)

namespace vorlind::detail {

namespace {

// Bit i of each mask is unit i of a block.
struct DigitMasks {
    std::uint64_t digits;  // '0'-'9'
    std::uint64_t zeros;   // '0'
    std::uint64_t joiners; // ',' '.'
};

// The 64 bits from bit s of a block's mask `low` and the next block's
// `high`, s 0-63 (a double shift, without a branch for s = 0).
[[gnu::always_inline]] inline std::uint64_t fromBit(std::uint64_t low, std::uint64_t high, int s) noexcept
{
    return (low >> s) | ((high << 1) << (63 - s));
}

// The digit of a unit known to be one.
template <typename Unit>
[[gnu::always_inline]] inline int digitAt(const Unit* at) noexcept
{
    return static_cast<int>(static_cast<std::make_unsigned_t<Unit>>(*at)) - '0';
}

template <template <typename> class MasksOf, typename Unit>
void tallyDigitBlocks(const Unit* p, const Unit* end, DigitsCounts& counts, DigitsScan::OpenNumber& open) noexcept
{
    const MasksOf<Unit> masks{};
    // A number left open by the piece before ends first, the plain way.
    if (open.lead != 0) {
        const Unit* stop = p;
        while (stop != end && digitClassOf(*stop) != SeparatorClass)
            ++stop;
        if (stop == end) {
            tallyDigitsPlain(p, end, counts, open);
            return;
        }
        tallyDigitsPlain(p, stop + 1, counts, open);
        p = stop + 1;
    }
    // From here no number is open before p. Each block needs the masks of
    // the next as well.
    const Unit* resume = p; // past the last number read
    if (end - p >= static_cast<std::ptrdiff_t>(2 * BlockBytes)) {
        DigitMasks here = masks.of(p);
        std::uint64_t carry = 0;
        for (; end - p >= static_cast<std::ptrdiff_t>(2 * BlockBytes); p += BlockBytes) {
            const DigitMasks next = masks.of(p + BlockBytes);
            std::uint64_t starts = startMask(here.digits & ~here.zeros, here.zeros | here.joiners, carry);
            const std::uint64_t separators = ~(here.digits | here.joiners);
            const std::uint64_t nextSeparators = ~(next.digits | next.joiners);
            while (starts != 0) {
                const int s = std::countr_zero(starts);
                starts &= starts - 1;
                const Unit* at = p + s;
                const std::uint64_t ahead = fromBit(separators, nextSeparators, s);
                if (ahead == 0) [[unlikely]] {
                    // 64 units or more: the plain pass reads it to its end.
                    const Unit* stop = at + 64;
                    while (stop != end && digitClassOf(*stop) != SeparatorClass)
                        ++stop;
                    DigitsScan::OpenNumber none;
                    if (stop == end) {
                        tallyDigitsPlain(at, end, counts, none);
                        open = none;
                        return;
                    }
                    tallyDigitsPlain(at, stop + 1, counts, none);
                    resume = stop + 1;
                    continue;
                }
                // The number's digits, bit 0 its leading digit.
                const std::uint64_t own = fromBit(here.digits, next.digits, s) & ((ahead & -ahead) - 1);
                const std::uint64_t afterFirst = own & (own - 1);
                const std::uint64_t afterSecond = afterFirst & (afterFirst - 1);
                // A missing digit reads the unit at 63, still in the two
                // blocks; its value is never chosen.
                constexpr std::uint64_t Top = std::uint64_t{1} << 63;
                const int first = digitAt(at);
                const int second = digitAt(at + std::countr_zero(afterFirst | Top));
                const int third = digitAt(at + std::countr_zero(afterSecond | Top));
                const int lastAt = 63 - std::countl_zero(own);
                const int beforeLastAt = 63 - std::countl_zero((own ^ (std::uint64_t{1} << lastAt)) | 1);
                const int lastTwo = digitAt(at + beforeLastAt) * 10 + digitAt(at + lastAt);
                // Chosen by masks, not branches: how many digits a number
                // has is as random as its digits.
                const int three = -static_cast<int>(afterSecond != 0);
                const int two = -static_cast<int>(afterFirst != 0) & ~three;
                const int one = ~(three | two);
                const int firstTwo = first * 10 + second;
                const int lead = ((firstTwo * 10 + third) & three) | (firstTwo & two) | (first & one);
                ++counts.byLead[static_cast<std::size_t>(lead)];
                ++counts.lastTwo[static_cast<std::size_t>((lastTwo & three) | (100 & ~three))];
                resume = at + std::countr_zero(ahead);
            }
            here = next;
        }
    }
    DigitsScan::OpenNumber none;
    tallyDigitsPlain(resume > p ? resume : p, end, counts, none);
    open = none;
}

} // namespace

} // namespace vorlind::detail

VORLIND_TARGET_END
