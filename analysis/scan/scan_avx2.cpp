// The AVX2 kernel: 64-byte blocks as two 32-byte halves. The start mask goes
// back into a vector, the two halves fold into one (no two starts are
// neighbours), and the leading digits are tallied in registers: four byte
// shuffles turn each start into a one in a nibble counter (digits 1 and 2
// share a byte, 3 and 4 the next, ...), and the nibbles are summed into
// 64-bit lanes before they can overflow. Digit 9 is what the others leave of
// the number of starts.

#include "analysis/scan/scan_kernels.h"

#if defined(__x86_64__)

#include <immintrin.h>

#include <bit>

#define VORLIND_AVX2 __attribute__((target("avx2,bmi,bmi2,popcnt")))
#define VORLIND_BLOCK_TARGET VORLIND_AVX2
#include "analysis/scan/block_loop.h"

namespace vorlind::detail {

namespace {

VORLIND_AVX2 inline __m256i load32(const char* p) noexcept
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

// 32 code units narrowed to bytes with saturation (a unit above 255 becomes
// 255, or 0 from 0x8000 up: separators both), put back in order after the
// per-lane pack.
VORLIND_AVX2 inline __m256i load32(const char16_t* p) noexcept
{
    const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 16));
    return _mm256_permutevar8x32_epi32(_mm256_packus_epi16(low, high),
                                       _mm256_setr_epi32(0, 1, 4, 5, 2, 3, 6, 7));
}

// Digit and transparent bits of 32 bytes (see joinerOfNibble).
struct HalfMasks {
    std::uint64_t digits;
    std::uint64_t transparent;
};

[[gnu::always_inline]] VORLIND_AVX2 inline HalfMasks halfMasks(__m256i v, __m256i joiners) noexcept
{
    const auto joins = static_cast<std::uint32_t>(
        _mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_shuffle_epi8(joiners, v), v)));
    const auto aboveZero = static_cast<std::uint32_t>(
        _mm256_movemask_epi8(_mm256_cmpgt_epi8(v, _mm256_set1_epi8('0'))));
    return {joins & aboveZero, joins & ~aboveZero};
}

struct PairCounters {
    __m256i ones; // digits 1 (low nibble) and 2 (high nibble)
    __m256i threes;
    __m256i fives;
    __m256i sevens;
    std::int64_t starts; // of every digit
};

// Adds the starts of a block to the nibble counters.
[[gnu::always_inline]] VORLIND_AVX2 inline void tallyStarts(__m256i low, __m256i high,
                                                            std::uint64_t starts,
                                                            PairCounters& c) noexcept
{
    // Bit i of the mask to byte i: each byte takes the mask byte that holds
    // its bit, then tests its own bit. Bytes that start nothing become 0xff,
    // which the shuffles below read as zero; a start keeps its own byte,
    // whose low nibble is its digit.
    const __m256i mask = _mm256_set1_epi64x(static_cast<long long>(starts));
    const __m256i bit = _mm256_set1_epi64x(static_cast<long long>(0x8040201008040201ULL));
    const __m256i zero = _mm256_setzero_si256();
    const __m256i lowSpread = _mm256_shuffle_epi8(
        mask, _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, //
                               2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3));
    const __m256i highSpread = _mm256_shuffle_epi8(
        mask, _mm256_setr_epi8(4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5, //
                               6, 6, 6, 6, 6, 6, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7));
    const __m256i lowIndex =
        _mm256_or_si256(low, _mm256_cmpeq_epi8(_mm256_and_si256(lowSpread, bit), zero));
    const __m256i highIndex =
        _mm256_or_si256(high, _mm256_cmpeq_epi8(_mm256_and_si256(highSpread, bit), zero));
    // No two starts are neighbours, so each pair of bytes holds one at most,
    // and the smaller byte of the pair is the start if there is one. The low
    // half's pairs go to the low bytes of one vector, the high half's to the
    // high bytes; the byte left over in each is 0, which counts nothing.
    const __m256i index = _mm256_or_si256(
        _mm256_min_epu8(lowIndex, _mm256_srli_epi16(lowIndex, 8)),
        _mm256_min_epu8(highIndex, _mm256_slli_epi16(highIndex, 8)));
    c.ones = _mm256_add_epi8(c.ones, _mm256_shuffle_epi8(
        _mm256_setr_epi8(0, 1, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                         0, 1, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), index));
    c.threes = _mm256_add_epi8(c.threes, _mm256_shuffle_epi8(
        _mm256_setr_epi8(0, 0, 0, 1, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                         0, 0, 0, 1, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), index));
    c.fives = _mm256_add_epi8(c.fives, _mm256_shuffle_epi8(
        _mm256_setr_epi8(0, 0, 0, 0, 0, 1, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                         0, 0, 0, 0, 0, 1, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0), index));
    c.sevens = _mm256_add_epi8(c.sevens, _mm256_shuffle_epi8(
        _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 1, 16, 0, 0, 0, 0, 0, 0, 0,
                         0, 0, 0, 0, 0, 0, 0, 1, 16, 0, 0, 0, 0, 0, 0, 0), index));
}

// Both nibbles of every byte summed into 64-bit lanes.
[[gnu::always_inline]] VORLIND_AVX2 inline void addNibbles(__m256i pair, __m256i& low,
                                                           __m256i& high) noexcept
{
    const __m256i nibble = _mm256_set1_epi8(0x0f);
    const __m256i zero = _mm256_setzero_si256();
    low = _mm256_add_epi64(low, _mm256_sad_epu8(_mm256_and_si256(pair, nibble), zero));
    high = _mm256_add_epi64(
        high, _mm256_sad_epu8(_mm256_and_si256(_mm256_srli_epi16(pair, 4), nibble), zero));
}

VORLIND_AVX2 inline std::int64_t laneSum(__m256i v) noexcept
{
    alignas(32) std::uint64_t lanes[4];
    _mm256_store_si256(reinterpret_cast<__m256i*>(lanes), v);
    return static_cast<std::int64_t>(lanes[0] + lanes[1] + lanes[2] + lanes[3]);
}

// A byte lane gains at most one per block, so a nibble holds 15 blocks.
template <typename Unit>
struct Avx2Steps {
    static constexpr std::size_t BlocksPerTurn = 1;
    static constexpr std::size_t TurnsPerFlush = 15;

    struct Block {
        __m256i low;
        __m256i high;
    };
    using Counters = PairCounters;
    struct Sums {
        __m256i lanes[8]; // digit i + 1 in lanes[i]
        std::int64_t starts;
    };

    __m256i joiners; // see joinerOfNibble

    VORLIND_AVX2 Avx2Steps() noexcept
        : joiners(_mm256_broadcastsi128_si256(
              _mm_loadu_si128(reinterpret_cast<const __m128i*>(joinerOfNibble))))
    {
    }

    [[gnu::always_inline]] VORLIND_AVX2 Block load(const Unit* p) const noexcept
    {
        return {load32(p), load32(p + 32)};
    }

    [[gnu::always_inline]] VORLIND_AVX2 BlockMasks classify(const Block& block) const noexcept
    {
        const HalfMasks first = halfMasks(block.low, joiners);
        const HalfMasks second = halfMasks(block.high, joiners);
        return {first.digits | (second.digits << 32),
                first.transparent | (second.transparent << 32)};
    }

    [[gnu::always_inline]] VORLIND_AVX2 void tally(const Block& block, std::uint64_t starts,
                                                   Counters& c) const noexcept
    {
        c.starts += std::popcount(starts);
        tallyStarts(block.low, block.high, starts, c);
    }

    [[gnu::always_inline]] VORLIND_AVX2 void flush(const Counters& c, Sums& sums) const noexcept
    {
        addNibbles(c.ones, sums.lanes[0], sums.lanes[1]);
        addNibbles(c.threes, sums.lanes[2], sums.lanes[3]);
        addNibbles(c.fives, sums.lanes[4], sums.lanes[5]);
        addNibbles(c.sevens, sums.lanes[6], sums.lanes[7]);
        sums.starts += c.starts;
    }

    VORLIND_AVX2 void addTo(const Sums& sums, DigitArray<std::int64_t>& counts) const noexcept
    {
        std::int64_t firstEight[8];
        for (std::size_t i = 0; i < 8; ++i)
            firstEight[i] = laneSum(sums.lanes[i]);
        addLeadingDigits(firstEight, sums.starts, counts);
    }
};

} // namespace

void scanBytesAvx2(const char* begin, const char* end, DigitArray<std::int64_t>& counts,
                   bool& insideNumber) noexcept
{
    scanBlocks<Avx2Steps>(begin, end, counts, insideNumber);
}

void scanUnitsAvx2(const char16_t* begin, const char16_t* end, DigitArray<std::int64_t>& counts,
                   bool& insideNumber) noexcept
{
    scanBlocks<Avx2Steps>(begin, end, counts, insideNumber);
}

} // namespace vorlind::detail

#endif
