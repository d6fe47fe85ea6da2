// The tallies the vector kernels share, for 256- and 512-bit registers alike
// (AVX2 and AVX-512). Their counts of leading digits 1-8 end in 64-bit lanes,
// one vector per digit, beside the number of all starts: digit 9 is what the
// others leave of it. The AVX2 and AVX-512 BW kernels count in nibbles, two
// digits a byte, and empty the nibbles into those lanes before they overflow.
//
// Included, like block_loop.h, by kernel files that have defined
// VORLIND_KERNEL_TARGET: the generic code here inlines the width's own
// instructions, so it is compiled for them, in a target region of its own
// and an unnamed namespace (see block_loop.h).

#pragma once

#ifndef VORLIND_KERNEL_TARGET
#error "define VORLIND_KERNEL_TARGET (the kernel's target) first"
#endif

#if defined(__x86_64__)

#include <immintrin.h>

#include "analysis/digit_array.h"
#include "analysis/scan/block_scan.h"
#include "analysis/scan/kernel_target.h"

#include <cstddef>
#include <cstdint>
#include <utility>

VORLIND_TARGET_BEGIN(VORLIND_KERNEL_TARGET)

namespace vorlind::detail {

namespace {

// Vectors of 64-bit lanes: __m256i and __m512i without the may_alias that a
// template argument would drop.
using Lanes256 = long long __attribute__((vector_size(32)));
using Lanes512 = long long __attribute__((vector_size(64)));

// The counts of digits 1-8 in 64-bit lanes, and of all starts.
template <typename Vector>
struct LaneTally {
    struct Sums {
        Vector lanes[8]; // digit i + 1 in lanes[i]
        std::int64_t starts;
    };

    void addTo(const Sums& sums, DigitArray<std::int64_t>& counts) const noexcept
    {
        std::int64_t firstEight[8];
        for (std::size_t i = 0; i < 8; ++i) {
            std::int64_t sum = 0;
            for (std::size_t lane = 0; lane < sizeof(Vector) / 8; ++lane)
                sum += sums.lanes[i][lane];
            firstEight[i] = sum;
        }
        addLeadingDigits(firstEight, sums.starts, counts);
    }
};

// Nibble counters, two digits a byte: a byte lane gains at most one per block,
// so a nibble holds 15 blocks.
template <typename Vector>
struct NibblePairTally : LaneTally<Vector> {
    static constexpr std::size_t BlocksPerFlush = 15;

    struct Counters {
        Vector ones; // digits 1 (low nibble) and 2 (high nibble)
        Vector threes;
        Vector fives;
        Vector sevens;
        std::int64_t starts; // of every digit
    };

    [[gnu::always_inline]] void flush(const Counters& c, typename LaneTally<Vector>::Sums& sums) const noexcept
    {
        addNibbles(c.ones, sums.lanes[0], sums.lanes[1]);
        addNibbles(c.threes, sums.lanes[2], sums.lanes[3]);
        addNibbles(c.fives, sums.lanes[4], sums.lanes[5]);
        addNibbles(c.sevens, sums.lanes[6], sums.lanes[7]);
        sums.starts += c.starts;
    }

    // Both nibbles of every byte summed into 64-bit lanes.
    [[gnu::always_inline]] static void addNibbles(Vector pair, Vector& low, Vector& high) noexcept
    {
        const Vector nibble = Vector{} + 0x0f0f0f0f0f0f0f0fLL;
        if constexpr (sizeof(Vector) == 32) {
            low += _mm256_sad_epu8(pair & nibble, _mm256_setzero_si256());
            high += _mm256_sad_epu8(_mm256_srli_epi16(pair, 4) & nibble, _mm256_setzero_si256());
        } else {
            low += _mm512_sad_epu8(pair & nibble, _mm512_setzero_si512());
            high += _mm512_sad_epu8(_mm512_srli_epi16(pair, 4) & nibble, _mm512_setzero_si512());
        }
    }
};

} // namespace

} // namespace vorlind::detail

VORLIND_TARGET_END

#endif
