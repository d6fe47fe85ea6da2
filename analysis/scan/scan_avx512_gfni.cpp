// The AVX-512 kernel for CPUs that also have GFNI and BITALG. Blocks and
// masks as in the AVX-512 BW kernel; the tally of leading digits costs four
// instructions a block rather than eight. Each start becomes a one-hot byte
// (digit d sets bit d - 1; digit 9 is what the others leave of the number of
// starts), a GF(2) affine step with the block as the matrix turns every 8
// bytes on their side, so that byte i of each 8 holds bit i of all eight, and
// a byte popcount then counts each digit among those 8 bytes.

#include "analysis/scan/scan_kernels.h"

#if defined(__x86_64__)

#include "analysis/scan/avx512_blocks.h"

#include <bit>
#include <utility>

#define VORLIND_KERNEL_TARGET "avx512f,avx512bw,gfni,avx512bitalg,bmi,bmi2,popcnt"
#include "analysis/scan/block_loop.h"
#include "analysis/scan/vector_tally.h"

VORLIND_TARGET_BEGIN(VORLIND_KERNEL_TARGET)

namespace vorlind::detail {

namespace {

// No two starts are neighbours, so 8 bytes hold at most 4 and a byte counter
// gains at most 4 a block: 62 blocks fit (31 turns of two).
template <typename Unit>
struct Avx512GfniSteps : avx512::BlockSteps<Unit>, LaneTally<Lanes512> {
    static constexpr std::size_t TurnsPerFlush = 31;
    using Block = __m512i;
    struct Counters {
        __m512i bytes;       // byte i of every 8 counts digit i + 1
        std::int64_t starts; // of every digit
    };

    __m512i oneHot;    // shuffle table: low nibble 1-8 to bit 0-7; 9 and others to 0
    __m512i bitOfByte; // byte i of every 8 is 1 << i

    Avx512GfniSteps() noexcept
        : oneHot(_mm512_set4_epi32(0, 0x80, 0x40201008, 0x04020100)),
          bitOfByte(_mm512_set1_epi64(static_cast<long long>(0x8040201008040201ULL)))
    {
    }

    [[gnu::always_inline]] void tally(Block v, std::uint64_t starts, Counters& c) const noexcept
    {
        starts = avx512::inGeneralRegister<Unit>(starts);
        const __m512i oneHotStarts = _mm512_maskz_shuffle_epi8(starts, oneHot, v);
        const __m512i onTheirSide = _mm512_gf2p8affine_epi64_epi8(bitOfByte, oneHotStarts, 0);
        c.bytes = _mm512_add_epi8(c.bytes, _mm512_popcnt_epi8(onTheirSide));
        c.starts += std::popcount(starts);
    }

    [[gnu::always_inline]] void flush(const Counters& c, Sums& sums) const noexcept
    {
        flushBytes(c.bytes, sums, std::make_index_sequence<8>{});
        sums.starts += c.starts;
    }

    // Byte i of every 8 into the 64-bit sums of digit i + 1, written out
    // byte by byte (a fold over the indices): as a loop, GCC's -O2 kept it
    // rolled and built each byte's mask at run time.
    template <std::size_t... I>
    [[gnu::always_inline]] static void flushBytes(__m512i bytes, Sums& sums, std::index_sequence<I...>) noexcept
    {
        ((sums.lanes[I] = _mm512_add_epi64(
              sums.lanes[I],
              _mm512_sad_epu8(_mm512_and_si512(bytes, _mm512_set1_epi64(static_cast<long long>(0xffULL << (8 * I)))),
                              _mm512_setzero_si512()))),
         ...);
    }
};

} // namespace

} // namespace vorlind::detail

VORLIND_TARGET_END

namespace vorlind::detail {

KernelScans avx512GfniScans() noexcept
{
    return {scanBlocks<Avx512GfniSteps, char>, scanBlocks<Avx512GfniSteps, char16_t>};
}

} // namespace vorlind::detail

#endif
