// The digit tests' block pass with AVX2: a block's masks 32 bytes at a time,
// and the bit counts of each number (tzcnt, lzcnt) in one instruction each.

#include "analysis/digit_tests/digits_kernels.h"

#if defined(__x86_64__)

#include <immintrin.h>

#define VORLIND_KERNEL_TARGET "avx2,bmi,bmi2,lzcnt,popcnt"
#include "analysis/digit_tests/digits_block_pass.h"

VORLIND_TARGET_BEGIN(VORLIND_KERNEL_TARGET)

namespace vorlind::detail {

namespace {

// The digit, zero and joiner bits of 32 bytes.
[[gnu::always_inline]] inline DigitMasks halfMasks(__m256i v) noexcept
{
    // '0'-'9' moved to the bottom of the signed range.
    const __m256i shifted = _mm256_add_epi8(v, _mm256_set1_epi8(static_cast<char>(128 - '0')));
    const auto bits = [](__m256i m) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(m)));
    };
    return {bits(_mm256_cmpgt_epi8(_mm256_set1_epi8(static_cast<char>(-128 + 10)), shifted)),
            bits(_mm256_cmpeq_epi8(v, _mm256_set1_epi8('0'))),
            bits(_mm256_or_si256(_mm256_cmpeq_epi8(v, _mm256_set1_epi8(',')),
                                 _mm256_cmpeq_epi8(v, _mm256_set1_epi8('.'))))};
}

template <typename Unit>
struct Avx2Masks {
    [[gnu::always_inline]] DigitMasks of(const Unit* p) const noexcept
    {
        __m256i halves[2];
        const auto* v = reinterpret_cast<const __m256i*>(p);
        if constexpr (sizeof(Unit) == 1) {
            halves[0] = _mm256_loadu_si256(v);
            halves[1] = _mm256_loadu_si256(v + 1);
        } else {
            // Saturated as the SSE2 pass does, put back in order after the
            // per-lane pack.
            const __m256i inOrder = _mm256_setr_epi32(0, 1, 4, 5, 2, 3, 6, 7);
            halves[0] = _mm256_permutevar8x32_epi32(
                _mm256_packus_epi16(_mm256_loadu_si256(v), _mm256_loadu_si256(v + 1)), inOrder);
            halves[1] = _mm256_permutevar8x32_epi32(
                _mm256_packus_epi16(_mm256_loadu_si256(v + 2), _mm256_loadu_si256(v + 3)), inOrder);
        }
        const DigitMasks low = halfMasks(halves[0]);
        const DigitMasks high = halfMasks(halves[1]);
        return {low.digits | (high.digits << 32), low.zeros | (high.zeros << 32), low.joiners | (high.joiners << 32)};
    }
};

} // namespace

} // namespace vorlind::detail

VORLIND_TARGET_END

namespace vorlind::detail {

DigitsPasses avx2DigitsPasses() noexcept
{
    return {tallyDigitBlocks<Avx2Masks, char>, tallyDigitBlocks<Avx2Masks, char16_t>};
}

} // namespace vorlind::detail

#endif
