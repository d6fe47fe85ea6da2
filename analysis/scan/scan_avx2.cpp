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

#include <array>
#include <bit>

#define VORLIND_KERNEL_TARGET "avx2,bmi,bmi2,popcnt"
#include "analysis/scan/block_loop.h"
#include "analysis/scan/vector_tally.h"

VORLIND_TARGET_BEGIN(VORLIND_KERNEL_TARGET)

namespace vorlind::detail {

namespace {

// Digit and transparent bits of 32 bytes (see joinerOfNibble).
[[gnu::always_inline]] inline BlockMasks halfMasks(__m256i v, __m256i joiners) noexcept
{
    const auto joins =
        static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_shuffle_epi8(joiners, v), v)));
    const auto aboveZero =
        static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpgt_epi8(v, _mm256_set1_epi8('0'))));
    return {joins & aboveZero, joins & ~aboveZero};
}

// Byte shuffle tables, one for each pair of digits (1 and 2, 3 and 4, ...),
// that read the first digit of the pair as 1 and the second as 16.
alignas(32) inline constexpr auto pairTables = [] {
    std::array<std::array<std::uint8_t, 32>, 4> tables{};
    for (std::size_t pair = 0; pair < 4; ++pair) {
        for (const std::size_t half : {0U, 16U}) {
            tables[pair][half + 2 * pair + 1] = 1;
            tables[pair][half + 2 * pair + 2] = 16;
        }
    }
    return tables;
}();

[[gnu::always_inline]] inline __m256i pairTable(std::size_t pair) noexcept
{
    return _mm256_load_si256(reinterpret_cast<const __m256i*>(pairTables[pair].data()));
}

template <typename Unit>
struct Avx2Steps : NibblePairTally<Lanes256> {
    static constexpr std::size_t BlocksPerTurn = 1;
    static constexpr std::size_t TurnsPerFlush = BlocksPerFlush;

    struct Block {
        __m256i low;
        __m256i high;
    };

    __m256i joiners; // see joinerOfNibble

    Avx2Steps() noexcept
        : joiners(_mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(joinerOfNibble))))
    {
    }

    [[gnu::always_inline]] Block load(const Unit* p) const noexcept
    {
        const auto* v = reinterpret_cast<const __m256i*>(p);
        if constexpr (sizeof(Unit) == 1)
            return {_mm256_loadu_si256(v), _mm256_loadu_si256(v + 1)};
        // Code units narrowed to bytes with saturation (a unit above 255
        // becomes 255, or 0 from 0x8000 up: separators both), put back in
        // order after the per-lane pack.
        const __m256i inOrder = _mm256_setr_epi32(0, 1, 4, 5, 2, 3, 6, 7);
        return {
            _mm256_permutevar8x32_epi32(_mm256_packus_epi16(_mm256_loadu_si256(v), _mm256_loadu_si256(v + 1)), inOrder),
            _mm256_permutevar8x32_epi32(_mm256_packus_epi16(_mm256_loadu_si256(v + 2), _mm256_loadu_si256(v + 3)),
                                        inOrder)};
    }

    [[gnu::always_inline]] BlockMasks classify(const Block& block) const noexcept
    {
        const BlockMasks first = halfMasks(block.low, joiners);
        const BlockMasks second = halfMasks(block.high, joiners);
        return {first.digits | (second.digits << 32), first.transparent | (second.transparent << 32)};
    }

    // Adds the starts of a block to the nibble counters.
    [[gnu::always_inline]] void tally(const Block& block, std::uint64_t starts, Counters& c) const noexcept
    {
        c.starts += std::popcount(starts);
        // Bit i of the mask to byte i: each byte takes the mask byte that
        // holds its bit, then tests its own bit. Bytes that start nothing
        // become 0xff, which the shuffles below read as zero; a start keeps
        // its own byte, whose low nibble is its digit.
        const __m256i mask = _mm256_set1_epi64x(static_cast<long long>(starts));
        const __m256i bit = _mm256_set1_epi64x(static_cast<long long>(0x8040201008040201ULL));
        const __m256i zero = _mm256_setzero_si256();
        const __m256i lowSpread =
            _mm256_shuffle_epi8(mask,
                                _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, //
                                                 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3));
        const __m256i highSpread =
            _mm256_shuffle_epi8(mask,
                                _mm256_setr_epi8(4, 4, 4, 4, 4, 4, 4, 4, 5, 5, 5, 5, 5, 5, 5, 5, //
                                                 6, 6, 6, 6, 6, 6, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7));
        const __m256i lowIndex = _mm256_or_si256(block.low, _mm256_cmpeq_epi8(_mm256_and_si256(lowSpread, bit), zero));
        const __m256i highIndex =
            _mm256_or_si256(block.high, _mm256_cmpeq_epi8(_mm256_and_si256(highSpread, bit), zero));
        // No two starts are neighbours, so each pair of bytes holds one at
        // most, and the smaller byte of the pair is the start if there is
        // one. The low half's pairs go to the low bytes of one vector, the
        // high half's to the high bytes; the byte left over in each is 0,
        // which counts nothing.
        const __m256i index = _mm256_or_si256(_mm256_min_epu8(lowIndex, _mm256_srli_epi16(lowIndex, 8)),
                                              _mm256_min_epu8(highIndex, _mm256_slli_epi16(highIndex, 8)));
        c.ones = _mm256_add_epi8(c.ones, _mm256_shuffle_epi8(pairTable(0), index));
        c.threes = _mm256_add_epi8(c.threes, _mm256_shuffle_epi8(pairTable(1), index));
        c.fives = _mm256_add_epi8(c.fives, _mm256_shuffle_epi8(pairTable(2), index));
        c.sevens = _mm256_add_epi8(c.sevens, _mm256_shuffle_epi8(pairTable(3), index));
    }
};

} // namespace

} // namespace vorlind::detail

VORLIND_TARGET_END

namespace vorlind::detail {

KernelScans avx2Scans() noexcept
{
    return {scanBlocks<Avx2Steps, char>, scanBlocks<Avx2Steps, char16_t>};
}

} // namespace vorlind::detail

#endif
