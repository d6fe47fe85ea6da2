// The AVX-512 kernel (AVX-512 BW): whole 64-byte blocks in one register, the
// digit and transparent masks from a byte shuffle and two compares (see
// avx512_blocks.h), and the leading digits tallied in registers as in the
// AVX2 kernel, with the start mask used as a zeroing mask on the byte
// shuffles. Two blocks per turn of the loop.

#include "analysis/scan/block_scan.h"
#include "analysis/scan/scalar_scan.h"
#include "analysis/scan/scan_kernels.h"

#if defined(__x86_64__)

#include "analysis/scan/avx512_blocks.h"

#include <algorithm>

namespace vorlind::detail {

namespace {

using avx512::laneSum;
using avx512::load64;

struct PairCounters {
    __m512i ones; // digits 1 (low nibble) and 2 (high nibble)
    __m512i threes;
    __m512i fives;
    __m512i sevens;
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

struct Tables {
    __m512i ones;
    __m512i threes;
    __m512i fives;
    __m512i sevens;
    __m512i joiners; // see joinerOfNibble
};

// One block: its starts go into the nibble counters, its count is returned.
[[gnu::always_inline]] VORLIND_AVX512 inline std::uint64_t scanBlock(__m512i v,
                                                                     std::uint64_t& open,
                                                                     const Tables& t,
                                                                     PairCounters& c) noexcept
{
    const std::uint64_t starts = avx512::blockStarts(v, t.joiners, open);
    // A start's low nibble is its digit; every other byte reads as zero.
    c.ones = _mm512_add_epi8(c.ones, _mm512_maskz_shuffle_epi8(starts, t.ones, v));
    c.threes = _mm512_add_epi8(c.threes, _mm512_maskz_shuffle_epi8(starts, t.threes, v));
    c.fives = _mm512_add_epi8(c.fives, _mm512_maskz_shuffle_epi8(starts, t.fives, v));
    c.sevens = _mm512_add_epi8(c.sevens, _mm512_maskz_shuffle_epi8(starts, t.sevens, v));
    return starts;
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

template <typename Unit>
VORLIND_AVX512 void scanAvx512(const Unit* begin, const Unit* end,
                               DigitArray<std::int64_t>& counts, bool& insideNumber) noexcept
{
    begin = scanToBlockBoundary(begin, end, counts, insideNumber);
    // A byte lane gains at most one per block, so a nibble holds 15 blocks;
    // the loop takes two at a time.
    constexpr std::size_t pairsPerFlush = 7;
    constexpr std::size_t pairBytes = 2 * BlockBytes;
    const Tables tables{pairTable(1), pairTable(3), pairTable(5), pairTable(7),
                        avx512::joinerTable()};
    __m512i sums[8];
    for (__m512i& s : sums)
        s = _mm512_setzero_si512();
    std::int64_t total = 0;
    std::uint64_t open = openBefore(insideNumber);
    const Unit* p = begin;
    while (static_cast<std::size_t>(end - p) >= BlockBytes) {
        PairCounters c{_mm512_setzero_si512(), _mm512_setzero_si512(), _mm512_setzero_si512(),
                       _mm512_setzero_si512()};
        const std::size_t pairs =
            std::min(pairsPerFlush, static_cast<std::size_t>(end - p) / pairBytes);
        for (std::size_t i = 0; i < pairs; ++i, p += pairBytes) {
            prefetchAhead(p);
            prefetchAhead(p + BlockBytes);
            if constexpr (sizeof(Unit) == 2) {
                prefetchAhead(p + BlockBytes / 2);
                prefetchAhead(p + BlockBytes * 3 / 2);
            }
            const __m512i first = load64(p);
            const __m512i second = load64(p + BlockBytes);
            const std::uint64_t firstStarts = scanBlock(first, open, tables, c);
            const std::uint64_t secondStarts = scanBlock(second, open, tables, c);
            total += std::popcount(firstStarts) + std::popcount(secondStarts);
        }
        if (pairs == 0) { // one block left before the tail
            total += std::popcount(scanBlock(load64(p), open, tables, c));
            p += BlockBytes;
        }
        addNibbles(c.ones, sums[0], sums[1]);
        addNibbles(c.threes, sums[2], sums[3]);
        addNibbles(c.fives, sums[4], sums[5]);
        addNibbles(c.sevens, sums[6], sums[7]);
    }
    std::int64_t firstEight[8];
    for (std::size_t i = 0; i < 8; ++i)
        firstEight[i] = laneSum(sums[i]);
    finishBlocks(firstEight, total, open, p, end, counts, insideNumber);
}

} // namespace

void scanBytesAvx512(const char* begin, const char* end, DigitArray<std::int64_t>& counts,
                     bool& insideNumber) noexcept
{
    scanAvx512(begin, end, counts, insideNumber);
}

void scanUnitsAvx512(const char16_t* begin, const char16_t* end,
                     DigitArray<std::int64_t>& counts, bool& insideNumber) noexcept
{
    scanAvx512(begin, end, counts, insideNumber);
}

} // namespace vorlind::detail

#endif
