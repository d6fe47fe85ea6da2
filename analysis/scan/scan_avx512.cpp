// The AVX-512 kernel (AVX-512 BW): whole 64-byte blocks in one register, the
// digit and transparent masks from a byte shuffle and two compares (see
// avx512_blocks.h), and the leading digits tallied in registers as in the
// AVX2 kernel, with the start mask used as a zeroing mask on the byte
// shuffles. Two blocks per turn of the loop.

#include "analysis/scan/scan_kernels.h"

#if defined(__x86_64__)

#include "analysis/scan/avx512_blocks.h"

#include <bit>

#define VORLIND_BLOCK_TARGET VORLIND_AVX512
#include "analysis/scan/block_loop.h"

namespace vorlind::detail {

namespace {

struct PairCounters {
    __m512i ones; // digits 1 (low nibble) and 2 (high nibble)
    __m512i threes;
    __m512i fives;
    __m512i sevens;
    std::int64_t starts; // of every digit
};

// A shuffle table that reads digit `first` as 1 and `first + 1` as 16.
VORLIND_AVX512 inline __m512i pairTable(int first) noexcept
{
    const __m512i index = _mm512_set4_epi32(0x0f0e0d0c, 0x0b0a0908, 0x07060504, 0x03020100);
    const __m512i low = _mm512_maskz_mov_epi8(
        _mm512_cmpeq_epi8_mask(index, _mm512_set1_epi8(static_cast<char>(first))),
        _mm512_set1_epi8(1));
    const __m512i high = _mm512_maskz_mov_epi8(
        _mm512_cmpeq_epi8_mask(index, _mm512_set1_epi8(static_cast<char>(first + 1))),
        _mm512_set1_epi8(16));
    return _mm512_or_si512(low, high);
}

// Both nibbles of every byte summed into 64-bit lanes.
[[gnu::always_inline]] VORLIND_AVX512 inline void addNibbles(__m512i pair, __m512i& low,
                                                             __m512i& high) noexcept
{
    const __m512i nibble = _mm512_set1_epi8(0x0f);
    const __m512i zero = _mm512_setzero_si512();
    low = _mm512_add_epi64(low, _mm512_sad_epu8(_mm512_and_si512(pair, nibble), zero));
    high = _mm512_add_epi64(
        high, _mm512_sad_epu8(_mm512_and_si512(_mm512_srli_epi16(pair, 4), nibble), zero));
}

// A byte lane gains at most one per block, so a nibble holds 15 blocks: seven
// turns of two.
template <typename Unit>
struct Avx512Steps : avx512::BlockSteps<Unit> {
    static constexpr std::size_t TurnsPerFlush = 7;
    using Block = __m512i;
    using Counters = PairCounters;

    __m512i ones; // shuffle tables, see pairTable
    __m512i threes;
    __m512i fives;
    __m512i sevens;

    VORLIND_AVX512 Avx512Steps() noexcept
        : ones(pairTable(1)), threes(pairTable(3)), fives(pairTable(5)), sevens(pairTable(7))
    {
    }

    [[gnu::always_inline]] VORLIND_AVX512 void tally(Block v, std::uint64_t starts,
                                                     Counters& c) const noexcept
    {
        starts = avx512::inGeneralRegister(starts);
        // A start's low nibble is its digit; every other byte reads as zero.
        c.ones = _mm512_add_epi8(c.ones, _mm512_maskz_shuffle_epi8(starts, ones, v));
        c.threes = _mm512_add_epi8(c.threes, _mm512_maskz_shuffle_epi8(starts, threes, v));
        c.fives = _mm512_add_epi8(c.fives, _mm512_maskz_shuffle_epi8(starts, fives, v));
        c.sevens = _mm512_add_epi8(c.sevens, _mm512_maskz_shuffle_epi8(starts, sevens, v));
        c.starts += std::popcount(starts);
    }

    [[gnu::always_inline]] VORLIND_AVX512 void
    flush(const Counters& c, typename Avx512Steps::Sums& sums) const noexcept
    {
        addNibbles(c.ones, sums.lanes[0], sums.lanes[1]);
        addNibbles(c.threes, sums.lanes[2], sums.lanes[3]);
        addNibbles(c.fives, sums.lanes[4], sums.lanes[5]);
        addNibbles(c.sevens, sums.lanes[6], sums.lanes[7]);
        sums.starts += c.starts;
    }
};

} // namespace

void scanBytesAvx512(const char* begin, const char* end, DigitArray<std::int64_t>& counts,
                     bool& insideNumber) noexcept
{
    scanBlocks<Avx512Steps>(begin, end, counts, insideNumber);
}

void scanUnitsAvx512(const char16_t* begin, const char16_t* end,
                     DigitArray<std::int64_t>& counts, bool& insideNumber) noexcept
{
    scanBlocks<Avx512Steps>(begin, end, counts, insideNumber);
}

} // namespace vorlind::detail

#endif
