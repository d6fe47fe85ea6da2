// The SSE2 kernel: 64-byte blocks classified 16 bytes at a time, and the
// starts tallied one by one from the start mask (SSE2 has no byte shuffle
// to tally them in registers).

#include "analysis/scan/scan_kernels.h"

#if defined(__x86_64__)

#include <immintrin.h>

#include <limits>
#include <type_traits>
#include <utility>

#define VORLIND_KERNEL_TARGET "sse2"
#include "analysis/scan/block_loop.h"

VORLIND_TARGET_BEGIN(VORLIND_KERNEL_TARGET)

namespace vorlind::detail {

namespace {

// '1'-'9' moved to the bottom of the signed range: digits are the bytes below
// -128 + 9 after adding 128 - '1'.
[[gnu::always_inline]] inline std::uint64_t digitBits(__m128i v) noexcept
{
    const __m128i shifted = _mm_add_epi8(v, _mm_set1_epi8(static_cast<char>(128 - '1')));
    return static_cast<std::uint16_t>(
        _mm_movemask_epi8(_mm_cmplt_epi8(shifted, _mm_set1_epi8(static_cast<char>(-128 + 9)))));
}

// ',' and '.' are the only bytes that read '.' with bit 1 set.
[[gnu::always_inline]] inline std::uint64_t transparentBits(__m128i v) noexcept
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

    // The quarters are written out one by one (a fold over their indices)
    // rather than looped over: GCC's -O2 left such loops rolled, and the
    // quarters went to memory and back.
    [[gnu::always_inline]] Block load(const Unit* p) const noexcept
    {
        return loadQuarters(p, std::make_index_sequence<4>{});
    }

    [[gnu::always_inline]] BlockMasks classify(const Block& block) const noexcept
    {
        return classifyQuarters(block, std::make_index_sequence<4>{});
    }

    template <std::size_t... Q>
    [[gnu::always_inline]] static Block loadQuarters(const Unit* p, std::index_sequence<Q...>) noexcept
    {
        return {p, {quarter<Q>(reinterpret_cast<const __m128i*>(p))...}};
    }

    template <std::size_t Q>
    [[gnu::always_inline]] static __m128i quarter(const __m128i* v) noexcept
    {
        // Code units narrowed to bytes with saturation: a unit above 255
        // becomes 255 (or 0 for 0x8000 and up, read as negative), both
        // separators, so none outside ASCII can pass for a digit or a
        // transparent byte.
        if constexpr (sizeof(Unit) == 2)
            return _mm_packus_epi16(_mm_loadu_si128(v + 2 * Q), _mm_loadu_si128(v + 2 * Q + 1));
        else
            return _mm_loadu_si128(v + Q);
    }

    template <std::size_t... Q>
    [[gnu::always_inline]] static BlockMasks classifyQuarters(const Block& block, std::index_sequence<Q...>) noexcept
    {
        return {((digitBits(block.quarters[Q]) << (16 * Q)) | ...),
                ((transparentBits(block.quarters[Q]) << (16 * Q)) | ...)};
    }

    [[gnu::always_inline]] void tally(const Block& block, std::uint64_t starts, Counters& byNibble) const noexcept
    {
        for (std::uint64_t s = starts; s != 0; s &= s - 1) {
            const auto unit =
                static_cast<std::make_unsigned_t<Unit>>(unitAt(block.p, static_cast<std::size_t>(__builtin_ctzll(s))));
            ++byNibble[unit & 15U];
        }
    }

    [[gnu::always_inline]] void flush(const Counters& byNibble, Sums& sums) const noexcept
    {
        for (int d = FirstDigit; d <= LastDigit; ++d)
            sums[d] += byNibble[d];
    }
};

} // namespace

} // namespace vorlind::detail

VORLIND_TARGET_END

namespace vorlind::detail {

KernelScans sse2Scans() noexcept
{
    return {scanBlocks<Sse2Steps, char>, scanBlocks<Sse2Steps, char16_t>};
}

} // namespace vorlind::detail

#endif
