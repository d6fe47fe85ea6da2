#pragma once

// What the AVX-512 kernels share: a block of 64 bytes (or of 64 code units
// narrowed to bytes) in one register, and its digit and transparent masks.
// Compiled only inside functions that carry the AVX-512 BW target.

#if defined(__x86_64__)

#include <immintrin.h>

#include "analysis/block_scan.h"

#include <cstdint>

#define VORLIND_AVX512 __attribute__((target("avx512f,avx512bw,bmi,bmi2,popcnt")))

namespace vorlind::detail::avx512 {

VORLIND_AVX512 inline __m512i load64(const char* p) noexcept
{
    return _mm512_loadu_si512(p);
}

// 64 code units narrowed to bytes with saturation (a unit above 255 becomes
// 255, or 0 from 0x8000 up: separators both), put back in order after the
// per-lane pack.
VORLIND_AVX512 inline __m512i load64(const char16_t* p) noexcept
{
    const __m512i low = _mm512_loadu_si512(p);
    const __m512i high = _mm512_loadu_si512(p + 32);
    // The zeroing form with every lane kept: the plain form's undefined
    // source trips GCC's uninitialised-use warning under the sanitizers.
    return _mm512_maskz_permutexvar_epi64(0xff, _mm512_set_epi64(7, 5, 3, 1, 6, 4, 2, 0),
                                          _mm512_packus_epi16(low, high));
}

// Both masks from one subtraction: with '1' taken away, the digits are 0-8
// and ',' '.' '0' are the odd bytes from 0xfb up.
struct BlockMasks {
    std::uint64_t digits;
    std::uint64_t transparent;
};

VORLIND_AVX512 inline BlockMasks blockMasks(__m512i v) noexcept
{
    const __m512i fromOne = _mm512_sub_epi8(v, _mm512_set1_epi8('1'));
    const __mmask64 top = _mm512_cmpge_epu8_mask(fromOne, _mm512_set1_epi8(static_cast<char>(0xfb)));
    return {_mm512_cmple_epu8_mask(fromOne, _mm512_set1_epi8(8)),
            _mm512_mask_test_epi8_mask(top, fromOne, _mm512_set1_epi8(1))};
}

// Keeps a mask in a general register. Left alone, GCC does the start-mask
// arithmetic in mask registers, and the moves between the two kinds of
// register cost more than the arithmetic.
[[gnu::always_inline]] inline std::uint64_t inGeneralRegister(std::uint64_t mask) noexcept
{
    asm("" : "+r"(mask));
    return mask;
}

// The starts of one block, worked out in general registers.
[[gnu::always_inline]] VORLIND_AVX512 inline std::uint64_t blockStarts(__m512i v,
                                                                       std::uint64_t& inside) noexcept
{
    const BlockMasks masks = blockMasks(v);
    const std::uint64_t digits = inGeneralRegister(masks.digits);
    const std::uint64_t transparent = inGeneralRegister(masks.transparent);
    return inGeneralRegister(startMask(digits, transparent, inside));
}

VORLIND_AVX512 inline std::int64_t laneSum(__m512i v) noexcept
{
    alignas(64) std::uint64_t lanes[8];
    _mm512_store_si512(lanes, v);
    std::uint64_t sum = 0;
    for (const std::uint64_t lane : lanes)
        sum += lane;
    return static_cast<std::int64_t>(sum);
}

} // namespace vorlind::detail::avx512

#endif
