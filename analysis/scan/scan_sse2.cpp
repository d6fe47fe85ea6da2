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

VORLIND_SSE2 inline __m128i load16(const char* p) noexcept
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// Sixteen code units narrowed to bytes with saturation: a unit above 255
// becomes 255 (or 0 for 0x8000 and up, read as negative), both separators,
// so no unit outside ASCII can pass for a digit or a transparent byte.
VORLIND_SSE2 inline __m128i load16(const char16_t* p) noexcept
{
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8));
    return _mm_packus_epi16(low, high);
}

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
// its digit: nothing to flush.
template <typename Unit>
struct Sse2Steps {
    static constexpr std::size_t BlocksPerTurn = 1;
    static constexpr std::size_t TurnsPerFlush = std::numeric_limits<std::size_t>::max();

    struct Block {
        const Unit* p; // the tally reads the starts from the text
        __m128i quarters[4];
    };
    using Counters = std::int64_t[16];
    using Sums = DigitArray<std::int64_t>;

    [[gnu::always_inline]] VORLIND_SSE2 Block load(const Unit* p) const noexcept
    {
        Block block;
        block.p = p;
        for (unsigned i = 0; i < 4; ++i)
            block.quarters[i] = load16(p + 16 * i);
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

    void addTo(const Sums& sums, DigitArray<std::int64_t>& counts) const noexcept
    {
        for (int d = FirstDigit; d <= LastDigit; ++d)
            counts[d] += sums[d];
    }
};

} // namespace

void scanBytesSse2(const char* begin, const char* end, DigitArray<std::int64_t>& counts,
                   bool& insideNumber) noexcept
{
    scanBlocks<Sse2Steps>(begin, end, counts, insideNumber);
}

void scanUnitsSse2(const char16_t* begin, const char16_t* end, DigitArray<std::int64_t>& counts,
                   bool& insideNumber) noexcept
{
    scanBlocks<Sse2Steps>(begin, end, counts, insideNumber);
}

} // namespace vorlind::detail

#endif
