// The AVX-512 kernel for CPUs that also have GFNI and BITALG. Blocks and
// masks as in the AVX-512 BW kernel; the tally of leading digits costs four
// instructions a block rather than eight. Each start becomes a one-hot byte
// (digit d sets bit d - 1; digit 9 is what the others leave of the number of
// starts), a GF(2) affine step with the block as the matrix turns every 8
// bytes on their side, so that byte i of each 8 holds bit i of all eight, and
// a byte popcount then counts each digit among those 8 bytes.

#include "analysis/scan/block_scan.h"
#include "analysis/scan/scalar_scan.h"
#include "analysis/scan/scan_kernels.h"

#if defined(__x86_64__)

#include "analysis/scan/avx512_blocks.h"

#include <algorithm>

#define VORLIND_AVX512_GFNI __attribute__((target("avx512f,avx512bw,gfni,avx512bitalg,bmi,bmi2,popcnt")))

namespace vorlind::detail {

namespace {

using avx512::laneSum;
using avx512::load64;

struct Constants {
    __m512i oneHot;    // shuffle table: low nibble 1-8 to bit 0-7; 9 and others to 0
    __m512i bitOfByte; // byte i of every 8 is 1 << i
    __m512i joiners;   // see joinerOfNibble
};

// One block: its starts go into the per-digit byte counters (byte i of every
// 8 counts digit i + 1), and its number of starts is returned.
[[gnu::always_inline]] VORLIND_AVX512_GFNI inline std::uint64_t
scanBlock(__m512i v, std::uint64_t& open, const Constants& k, __m512i& counters) noexcept
{
    const std::uint64_t starts = avx512::blockStarts(v, k.joiners, open);
    const __m512i oneHot = _mm512_maskz_shuffle_epi8(starts, k.oneHot, v);
    const __m512i onTheirSide = _mm512_gf2p8affine_epi64_epi8(k.bitOfByte, oneHot, 0);
    counters = _mm512_add_epi8(counters, _mm512_popcnt_epi8(onTheirSide));
    return starts;
}

template <typename Unit>
VORLIND_AVX512_GFNI void scanAvx512Gfni(const Unit* begin, const Unit* end,
                                        DigitArray<std::int64_t>& counts,
                                        bool& insideNumber) noexcept
{
    begin = scanToBlockBoundary(begin, end, counts, insideNumber);
    // No two starts are neighbours, so 8 bytes hold at most 4 and a byte
    // counter gains at most 4 a block: 62 blocks fit (31 turns of two).
    constexpr std::size_t pairsPerFlush = 31;
    constexpr std::size_t pairBytes = 2 * BlockBytes;
    const Constants k{_mm512_set4_epi32(0, 0x80, 0x40201008, 0x04020100),
                      _mm512_set1_epi64(static_cast<long long>(0x8040201008040201ULL)),
                      avx512::joinerTable()};
    __m512i sums[8];
    for (__m512i& s : sums)
        s = _mm512_setzero_si512();
    std::int64_t total = 0;
    std::uint64_t open = openBefore(insideNumber);
    const Unit* p = begin;
    while (static_cast<std::size_t>(end - p) >= BlockBytes) {
        __m512i counters = _mm512_setzero_si512();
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
            const std::uint64_t firstStarts = scanBlock(first, open, k, counters);
            const std::uint64_t secondStarts = scanBlock(second, open, k, counters);
            total += std::popcount(firstStarts) + std::popcount(secondStarts);
        }
        if (pairs == 0) { // one block left before the tail
            total += std::popcount(scanBlock(load64(p), open, k, counters));
            p += BlockBytes;
        }
        // Byte i of every 8 into the 64-bit sums of digit i + 1.
        for (unsigned i = 0; i < 8; ++i) {
            const __m512i byte = _mm512_set1_epi64(static_cast<long long>(0xffULL << (8 * i)));
            sums[i] = _mm512_add_epi64(
                sums[i], _mm512_sad_epu8(_mm512_and_si512(counters, byte), _mm512_setzero_si512()));
        }
    }
    std::int64_t firstEight[8];
    for (std::size_t i = 0; i < 8; ++i)
        firstEight[i] = laneSum(sums[i]);
    finishBlocks(firstEight, total, open, p, end, counts, insideNumber);
}

} // namespace

void scanBytesAvx512Gfni(const char* begin, const char* end, DigitArray<std::int64_t>& counts,
                         bool& insideNumber) noexcept
{
    scanAvx512Gfni(begin, end, counts, insideNumber);
}

void scanUnitsAvx512Gfni(const char16_t* begin, const char16_t* end,
                         DigitArray<std::int64_t>& counts, bool& insideNumber) noexcept
{
    scanAvx512Gfni(begin, end, counts, insideNumber);
}

} // namespace vorlind::detail

#endif
