#pragma once

// What every block kernel shares: the start mask of a 64-byte block from its
// digit and transparent masks, and the bookkeeping around it. The loop that
// uses them is block_loop.h.

#include "analysis/digit_array.h"
#include "analysis/scan/plain_scan.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace vorlind::detail {

inline constexpr std::size_t BlockBytes = 64;

// How far ahead the kernels ask for memory: eight cache lines. Measured side
// by side with memchr over 64 MiB, asking a few KiB ahead kept too many
// lines in flight and cost 5-10 % against this; the hardware prefetcher does
// the long-range work once the loads are aligned (see scanToBlockBoundary).
inline constexpr std::size_t PrefetchAhead = 512;

// What one block hands the next: a word whose top bit is set when a number
// runs on past the block's last byte. Only that bit counts, so the word is
// handed on whole, as startMask leaves it, and the next block shifts the bit
// down into its seeds.
[[nodiscard]] inline std::uint64_t openBefore(bool insideNumber) noexcept
{
    return insideNumber ? std::uint64_t{1} << 63 : 0;
}

[[nodiscard]] inline bool runsOn(std::uint64_t open) noexcept
{
    return (open >> 63) != 0;
}

// Bit i of each mask is unit i of a block: what each instruction set works
// out of a block, and all the start mask needs.
struct BlockMasks {
    std::uint64_t digits;      // '1'-'9'
    std::uint64_t transparent; // ',' '.' '0'
};

// Bit i of each mask is byte i of the block: `digits` holds '1'-'9',
// `transparent` holds ',' '.' '0'; every other byte separates. `open` comes
// in from the block before (see openBefore) and leaves for the next.
//
// Being inside a number after byte i means: the nearest byte at or before i
// that is not transparent is a digit. So each digit seeds a run that goes on
// through the transparent bytes after it and stops at the next byte that is
// not transparent. Adding the seed one place above the digit to the
// transparent mask does exactly that: the carry ripples through the
// transparent ones and lands on the first byte that is not transparent.
// Seeds never share a run, because a seed needs a digit right below it and a
// digit ends any transparent run. The number coming in from the block before
// is one more seed, below bit 0.
//
// In the sum, a transparent byte reads 0 where a run went through it, and a
// byte that stops a run reads 1 where it read 0. So a digit that reads 0 in
// the sum had no number open before it: it starts one. And a number is open
// after a byte that is a digit, or that is transparent and reads 0.
[[nodiscard, gnu::always_inline]] inline std::uint64_t startMask(std::uint64_t digits, std::uint64_t transparent,
                                                                 std::uint64_t& open) noexcept
{
    const std::uint64_t seeds = (digits << 1) | (open >> 63);
    const std::uint64_t sum = transparent + seeds;
    open = digits | (transparent & ~sum);
    return digits & ~sum;
}

// The bytes that join numbers, '0'-'9' ',' '.', have distinct low nibbles. A
// byte shuffle of this table by the text gives, in each byte, the one byte
// with its low nibble that could join a number; the text byte joins a number
// when it equals that. (Bytes from 128 up shuffle to 0 and never match, nor
// does anything match the 0xff of the unused nibbles.) Of those, the digits
// are the ones above '0'.
inline constexpr std::uint8_t joinerOfNibble[16] = {'0', '1', '2',  '3',  '4', '5',  '6', '7',
                                                    '8', '9', 0xff, 0xff, ',', 0xff, '.', 0xff};

// The kernels prefetch by address: the prefetch may reach past the end of the
// text, which is harmless for a prefetch but not a pointer to form. The text
// is read once, so the prefetch is non-temporal (locality 0): measured side
// by side with memchr, it kept the AVX-512 kernels closer to memory speed
// than a plain prefetch did.
[[gnu::always_inline]] inline void prefetchAhead(const void* at) noexcept
{
    __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(at) + PrefetchAhead), 0, 0);
}

// A block of code units is two cache lines: both are asked for.
template <typename Unit>
[[gnu::always_inline]] inline void prefetchBlockAhead(const Unit* block) noexcept
{
    prefetchAhead(block);
    if constexpr (sizeof(Unit) == 2)
        prefetchAhead(block + BlockBytes / 2);
}

// The block kernels start with this: the units before the first 64-byte
// boundary go through the plain loop, so that no block load straddles two
// cache lines. A straddling load is two loads, and with the text streaming
// in from memory every block paid for it (measured side by side with memchr
// over the same buffers). Units at an odd address can't be aligned, and are
// left as they are.
template <typename Unit>
[[nodiscard]] const Unit* scanToBlockBoundary(const Unit* begin, const Unit* end, DigitArray<std::int64_t>& counts,
                                              bool& insideNumber) noexcept
{
    const std::size_t misaligned = reinterpret_cast<std::uintptr_t>(begin) % BlockBytes;
    if (misaligned == 0 || misaligned % sizeof(Unit) != 0)
        return begin;
    const auto head = std::min((BlockBytes - misaligned) / sizeof(Unit), static_cast<std::size_t>(end - begin));
    scanPlain(begin, begin + head, counts, insideNumber);
    return begin + head;
}

// How the vector kernels hand over their tally: `firstEight[i]` of the
// numbers that started in their blocks led with digit i + 1, and the rest of
// all `starts` led with 9.
inline void addLeadingDigits(const std::int64_t (&firstEight)[8], std::int64_t starts,
                             DigitArray<std::int64_t>& counts) noexcept
{
    for (int d = FirstDigit; d < LastDigit; ++d) {
        counts[d] += firstEight[d - FirstDigit];
        starts -= firstEight[d - FirstDigit];
    }
    counts[LastDigit] += starts;
}

} // namespace vorlind::detail
