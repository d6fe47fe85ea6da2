#pragma once

// What every block kernel shares: the start mask of a 64-byte block from its
// digit and transparent masks, and the bookkeeping around it.

#include "analysis/digit_array.h"
#include "analysis/scalar_scan.h"

#include <bit>
#include <cstddef>
#include <cstdint>

namespace vorlind::detail {

inline constexpr std::size_t BlockBytes = 64;

// How far ahead the kernels ask for memory. The hardware prefetcher falls
// behind loops that spend more than a few cycles per cache line.
inline constexpr std::size_t PrefetchAhead = 4096;

// Bit i of each mask is byte i of the block: `digits` holds '1'-'9',
// `transparent` holds ',' '.' '0'; every other byte separates.
// `inside` is 1 when a number runs into the block from the one before, and
// leaves as 1 when a number runs on past its last byte.
//
// Being inside a number after byte i means: the nearest byte at or before i
// that is not transparent is a digit. So each digit seeds a run that goes on
// through the transparent bytes after it and stops at the next byte that is
// not transparent. Adding the seed one place above the digit to the
// transparent mask does exactly that: the carry ripples through the
// transparent ones and lands on the first byte that is not transparent.
// Seeds never share a run, because a seed needs a digit right below it and a
// digit ends any transparent run. The bits the addition flips are the run and
// the byte that stops it; a digit among those stopping bytes has a number
// open before it, and is no start.
//
// The number coming in from the block before is one more seed, below bit 0.
[[nodiscard, gnu::always_inline]] inline std::uint64_t startMask(std::uint64_t digits,
                                                                 std::uint64_t transparent,
                                                                 std::uint64_t& inside) noexcept
{
    const std::uint64_t seeds = (digits << 1) | inside;
    const std::uint64_t flipped = (transparent + seeds) ^ transparent;
    inside = (digits | (transparent & flipped)) >> 63;
    return digits & ~flipped;
}

// The bytes that join numbers, '0'-'9' ',' '.', have distinct low nibbles. A
// byte shuffle of this table by the text gives, in each byte, the one byte
// with its low nibble that could join a number; the text byte joins a number
// when it equals that. (Bytes from 128 up shuffle to 0 and never match, nor
// does anything match the 0xff of the unused nibbles.) Of those, the digits
// are the ones above '0'.
inline constexpr std::uint8_t joinerOfNibble[16] = {'0',  '1',  '2',  '3',  '4', '5',  '6',  '7',
                                                    '8',  '9',  0xff, 0xff, ',', 0xff, '.',  0xff};

// The kernels prefetch by address: the prefetch may reach past the end of the
// text, which is harmless for a prefetch but not a pointer to form. The text
// is read once, so the prefetch is non-temporal (locality 0): measured side
// by side with memchr, it kept the AVX-512 kernels closer to memory speed
// than a plain prefetch did.
[[gnu::always_inline]] inline void prefetchAhead(const void* at) noexcept
{
    __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(at) +
                                                     PrefetchAhead),
                       0, 0);
}

// How every tallying block kernel ends: `firstEight[i]` of the numbers that
// started in its blocks led with digit i + 1, the rest of all `starts` led
// with 9, and the tail, shorter than a block, goes through the plain loop.
template <typename Unit>
void finishBlocks(const std::int64_t (&firstEight)[8], std::int64_t starts, std::uint64_t inside,
                  const Unit* tail, const Unit* end, DigitArray<std::int64_t>& counts,
                  bool& insideNumber) noexcept
{
    for (int d = FirstDigit; d < LastDigit; ++d) {
        counts[d] += firstEight[d - FirstDigit];
        starts -= firstEight[d - FirstDigit];
    }
    counts[LastDigit] += starts;
    insideNumber = inside != 0;
    scanScalar(tail, end, counts, insideNumber);
}

} // namespace vorlind::detail
