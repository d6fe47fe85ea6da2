// The AVX-512 kernel (AVX-512 BW): whole 64-byte blocks in one register, the
// digit and transparent masks from a byte shuffle and two compares (see
// avx512_blocks.h), and the leading digits tallied in registers as in the
// AVX2 kernel, with the start mask used as a zeroing mask on the byte
// shuffles. Two blocks per turn of the loop.

#include "analysis/scan/scan_kernels.h"

#if defined(__x86_64__)

#include "analysis/scan/avx512_blocks.h"

#include <bit>

#define VORLIND_KERNEL_TARGET VORLIND_AVX512_TARGET
#include "analysis/scan/block_loop.h"
#include "analysis/scan/vector_tally.h"

VORLIND_TARGET_BEGIN(VORLIND_KERNEL_TARGET)

namespace vorlind::detail {

namespace {

// A shuffle table that reads digit `first` as 1 and `first + 1` as 16.
inline __m512i pairTable(int first) noexcept
{
    const __m512i index = _mm512_set4_epi32(0x0f0e0d0c, 0x0b0a0908, 0x07060504, 0x03020100);
    const __m512i low = _mm512_maskz_mov_epi8(_mm512_cmpeq_epi8_mask(index, _mm512_set1_epi8(static_cast<char>(first))),
                                              _mm512_set1_epi8(1));
    const __m512i high = _mm512_maskz_mov_epi8(
        _mm512_cmpeq_epi8_mask(index, _mm512_set1_epi8(static_cast<char>(first + 1))), _mm512_set1_epi8(16));
    return _mm512_or_si512(low, high);
}

template <typename Unit>
struct Avx512Steps : avx512::BlockSteps<Unit>, NibblePairTally<Lanes512> {
    static constexpr std::size_t TurnsPerFlush = BlocksPerFlush / 2; // two blocks a turn
    using Block = __m512i;

    __m512i ones; // shuffle tables, see pairTable
    __m512i threes;
    __m512i fives;
    __m512i sevens;

    Avx512Steps() noexcept : ones(pairTable(1)), threes(pairTable(3)), fives(pairTable(5)), sevens(pairTable(7)) {}

    [[gnu::always_inline]] void tally(Block v, std::uint64_t starts, Counters& c) const noexcept
    {
        starts = avx512::inGeneralRegister<Unit>(starts);
        // A start's low nibble is its digit; every other byte reads as zero.
        c.ones = _mm512_add_epi8(c.ones, _mm512_maskz_shuffle_epi8(starts, ones, v));
        c.threes = _mm512_add_epi8(c.threes, _mm512_maskz_shuffle_epi8(starts, threes, v));
        c.fives = _mm512_add_epi8(c.fives, _mm512_maskz_shuffle_epi8(starts, fives, v));
        c.sevens = _mm512_add_epi8(c.sevens, _mm512_maskz_shuffle_epi8(starts, sevens, v));
        c.starts += std::popcount(starts);
    }
};

} // namespace

} // namespace vorlind::detail

VORLIND_TARGET_END

namespace vorlind::detail {

KernelScans avx512Scans() noexcept
{
    return {scanBlocks<Avx512Steps, char>, scanBlocks<Avx512Steps, char16_t>};
}

} // namespace vorlind::detail

#endif
