// The SSE2 kernel: 64-byte blocks classified 16 bytes at a time, and the
// starts tallied one by one from the start mask (SSE2 has no byte shuffle
// to tally them in registers).

#include "analysis/scan/scan_kernels.h"

#if defined(__x86_64__)

#include <immintrin.h>

#include <limits>
#include <type_traits>

#define VORLIND_SSE2 __attribute__((target("sse2")))
#define VORLIND_BLOCK_TARGET VORLIND_SSE2
#include "analysis/scan/block_loop.h"

namespace vorlind::detail {

namespace {

// '1'-'9' moved to the bottom of the signed range: digits are the bytes below
// -128 + 9 after adding 128 - '1'.
VORLIND_SSE2 inline std::uint64_t digitBits(__m128i v) noexcept
{
    const __m128i shifted = _mm_add_epi8(v, _mm_set1_epi8(static_cast<char>(128 - '1')));
    return static_cast<std::uint16_t>(
        _mm_movemask_epi8(_mm_cmplt_epi8(shifted, _mm_set1_epi8(static_cast<char>(-128 + 9)))));
}

// ',' and '.' are the only bytes that read '.' with bit 1 set.
VORLIND_SSE2 inline std::uint64_t transparentBits(__m128i v) noexcept
{
    const __m128i commaOrPoint = _mm_cmpeq_epi8(_mm_or_si128(v, _mm_set1_epi8(2)), _mm_set1_epi8('.'));
    const __m128i zero = _mm_cmpeq_epi8(v, _mm_set1_epi8('0'));
    return static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_or_si128(commaOrPoint, zero)));
}

// Each start counted in a 64-bit counter of its own, by the low nibble of
// its digit: they never fill, and are emptied once, at the end.
template <typename Unit>
struct Sse2Steps : DigitSums {
    static constexpr std::size_t BlocksPerTurn = 1;
    static constexpr std::size_t TurnsPerFlush = std::numeric_limits<std::size_t>::max();

    struct Block {
        const Unit* p; // the tally reads the starts from the text
        __m128i quarters[4];
    };
    using Counters = std::int64_t[16];

    [[gnu::always_inline]] VORLIND_SSE2 Block load(const Unit* p) const noexcept
    {
        Block block;
        block.p = p;
        const auto* v = reinterpret_cast<const __m128i*>(p);
        for (unsigned i = 0; i < 4; ++i) {
            // Code units narrowed to bytes with saturation: a unit above 255
            // becomes 255 (or 0 for 0x8000 and up, read as negative), both
            // separators, so none outside ASCII can pass for a digit or a
            // transparent byte.
            if constexpr (sizeof(Unit) == 2)
                block.quarters[i] = _mm_packus_epi16(_mm_loadu_si128(v + 2 * i),
                                                     _mm_loadu_si128(v + 2 * i + 1));
            else
                block.quarters[i] = _mm_loadu_si128(v + i);
        }
        return block;
    }

    [[gnu::always_inline]] VORLIND_SSE2 BlockMasks classify(const Block& block) const noexcept
    {
        BlockMasks masks{0, 0};
        for (unsigned i = 0; i < 4; ++i) {
            masks.digits |= digitBits(block.quarters[i]) << (16 * i);
            masks.transparent |= transparentBits(block.quarters[i]) << (16 * i);
        }
        return masks;
    }

    [[gnu::always_inline]] void tally(const Block& block, std::uint64_t starts,
                                      Counters& byNibble) const noexcept
    {
        for (std::uint64_t s = starts; s != 0; s &= s - 1) {
            const auto unit = static_cast<std::make_unsigned_t<Unit>>(
                unitAt(block.p, static_cast<std::size_t>(__builtin_ctzll(s))));
            ++byNibble[unit & 15U];
        }
    }

    void flush(const Counters& byNibble, Sums& sums) const noexcept
    {
        for (int d = FirstDigit; d <= LastDigit; ++d)
            sums[d] += byNibble[d];
    }
};

} // namespace

KernelScans sse2Scans() noexcept
{
    return {scanBlocks<Sse2Steps, char>, scanBlocks<Sse2Steps, char16_t>};
}

} // namespace vorlind::detail

#endif
