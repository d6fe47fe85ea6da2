#pragma once

// What the AVX-512 kernels share: a block of 64 bytes (or of 64 code units
// narrowed to bytes) in one register, and its digit and transparent masks.
// Both kernels' files include it, so it is compiled for the instructions
// both have, the AVX-512 BW kernel's, in every file alike.

#if defined(__x86_64__)

#include <immintrin.h>

#include "analysis/scan/block_scan.h"
#include "analysis/scan/kernel_target.h"

#include <cstddef>
#include <cstdint>

#define VORLIND_AVX512_TARGET "avx512f,avx512bw,bmi,bmi2,popcnt"

VORLIND_TARGET_BEGIN(VORLIND_AVX512_TARGET)

namespace vorlind::detail::avx512 {

inline __m512i load64(const char* p) noexcept
{
    return _mm512_loadu_si512(p);
}

// 64 code units narrowed to bytes with saturation (a unit above 255 becomes
// 255, or 0 from 0x8000 up: separators both), put back in order after the
// per-lane pack.
inline __m512i load64(const char16_t* p) noexcept
{
    const __m512i low = _mm512_loadu_si512(p);
    const __m512i high = _mm512_loadu_si512(p + 32);
    // The zeroing form with every lane kept: the plain form's undefined
    // source trips GCC's uninitialised-use warning under the sanitizers.
    return _mm512_maskz_permutexvar_epi64(0xff, _mm512_set_epi64(7, 5, 3, 1, 6, 4, 2, 0),
                                          _mm512_packus_epi16(low, high));
}

// See joinerOfNibble.
inline __m512i joinerTable() noexcept
{
    // The zeroing form: the plain one trips GCC's uninitialised-use warning.
    return _mm512_maskz_broadcast_i32x4(0xffff, _mm_loadu_si128(reinterpret_cast<const __m128i*>(joinerOfNibble)));
}

// Keeps a mask in a general register. Left alone, GCC does the start-mask
// arithmetic in mask registers, and the moves between the two kinds of
// register cost more than the arithmetic. For blocks of bytes the barrier is
// also volatile, so that these stay in the order the block loop asks for
// them: each block's masks, then its starts, before the next block's masks.
// Free to move, GCC hoisted both blocks' compares ahead of the first block's
// starts, and the GFNI kernel fell from about 0.65x to 0.5x memchr (AMD
// EPYC, 64 MiB side by side). Code units measured no better for the fixed
// order, and perhaps worse (about 0.7x against 0.8x, on a noisy machine), so
// they keep the free one.
template <typename Unit>
[[gnu::always_inline]] inline std::uint64_t inGeneralRegister(std::uint64_t mask) noexcept
{
    if constexpr (sizeof(Unit) == 1)
        asm volatile("" : "+r"(mask));
    else
        asm("" : "+r"(mask));
    return mask;
}

// The steps both AVX-512 kernels take alike (see block_loop.h): two blocks a
// turn, each in one register, its masks from a byte shuffle and two compares
// worked out in general registers.
template <typename Unit>
struct BlockSteps {
    static constexpr std::size_t BlocksPerTurn = 2;

    using Block = __m512i;

    __m512i joiners;

    BlockSteps() noexcept : joiners(joinerTable()) {}

    [[gnu::always_inline]] Block load(const Unit* p) const noexcept { return load64(p); }

    [[gnu::always_inline]] BlockMasks classify(Block v) const noexcept
    {
        const std::uint64_t joins = inGeneralRegister<Unit>(_mm512_cmpeq_epi8_mask(_mm512_shuffle_epi8(joiners, v), v));
        const std::uint64_t aboveZero = inGeneralRegister<Unit>(_mm512_cmpgt_epi8_mask(v, _mm512_set1_epi8('0')));
        return {joins & aboveZero, joins & ~aboveZero};
    }
};

} // namespace vorlind::detail::avx512

VORLIND_TARGET_END

#endif
