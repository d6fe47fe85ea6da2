// The digit tests' block pass with SSE2: a block's masks 16 bytes at a time,
// code units narrowed to bytes first.

#include "analysis/digit_tests/digits_kernels.h"

#if defined(__x86_64__)

#include <immintrin.h>

#define VORLIND_KERNEL_TARGET "sse2"
#include "analysis/digit_tests/digits_block_pass.h"

VORLIND_TARGET_BEGIN(VORLIND_KERNEL_TARGET)

namespace vorlind::detail {

namespace {

// The digit, zero and joiner bits of 16 bytes.
[[gnu::always_inline]] inline DigitMasks sixteenMasks(__m128i v) noexcept
{
    // '0'-'9' moved to the bottom of the signed range.
    const __m128i shifted = _mm_add_epi8(v, _mm_set1_epi8(static_cast<char>(128 - '0')));
    const auto bits = [](__m128i m) {
        return static_cast<std::uint64_t>(static_cast<std::uint16_t>(_mm_movemask_epi8(m)));
    };
    return {bits(_mm_cmplt_epi8(shifted, _mm_set1_epi8(static_cast<char>(-128 + 10)))),
            bits(_mm_cmpeq_epi8(v, _mm_set1_epi8('0'))),
            bits(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(',')), _mm_cmpeq_epi8(v, _mm_set1_epi8('.'))))};
}

template <typename Unit>
struct Sse2Masks {
    [[gnu::always_inline]] DigitMasks of(const Unit* p) const noexcept
    {
        DigitMasks block{0, 0, 0};
        for (int i = 0; i < 4; ++i) {
            __m128i v;
            if constexpr (sizeof(Unit) == 1) {
                v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * i));
            } else {
                // Saturated: a unit above 255 becomes 255, one from 0x8000 up
                // 0, separators both.
                const auto* units = reinterpret_cast<const __m128i*>(p + 16 * i);
                v = _mm_packus_epi16(_mm_loadu_si128(units), _mm_loadu_si128(units + 1));
            }
            const DigitMasks part = sixteenMasks(v);
            block.digits |= part.digits << (16 * i);
            block.zeros |= part.zeros << (16 * i);
            block.joiners |= part.joiners << (16 * i);
        }
        return block;
    }
};

} // namespace

} // namespace vorlind::detail

VORLIND_TARGET_END

namespace vorlind::detail {

DigitsPasses sse2DigitsPasses() noexcept
{
    return {tallyDigitBlocks<Sse2Masks, char>, tallyDigitBlocks<Sse2Masks, char16_t>};
}

} // namespace vorlind::detail

#endif
