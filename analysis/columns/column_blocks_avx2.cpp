// The column scan in 64-unit blocks with AVX2. A block gives four masks: the
// digits and the transparent units (as in the number scan's AVX2 kernel),
// the tabs and the line feeds. The starts of numbers come from the first two
// exactly as the number scan finds them (block_scan.h's startMask: a tab and
// a line feed separate like any other unit). Then each start, tab and line
// feed is one step, in text order, of a loop without branches on the text:
// it adds one to its column's slot (a digit's count, or a slot no one reads)
// and moves the column on a tab or back on a line feed. A table's cells are
// short, so the steps are few beside the bytes.

#include "analysis/columns/column_counts.h"
#include "analysis/scan/block_scan.h"
#include "analysis/scan/kernel_target.h"
#include "analysis/scan/plain_scan.h"

#if defined(__x86_64__)

#include <immintrin.h>

#include <bit>
#include <cstdint>

VORLIND_TARGET_BEGIN("avx2,bmi,bmi2,popcnt")

namespace vorlind::detail {

namespace {

struct ColumnMasks {
    std::uint64_t digits;
    std::uint64_t transparent;
    std::uint64_t tabs;
    std::uint64_t lineFeeds;
};

// The four masks of 32 bytes, in the low halves of the words.
[[gnu::always_inline]] inline ColumnMasks halfMasks(__m256i v, __m256i joiners) noexcept
{
    const auto bits = [](__m256i lanes) {
        return static_cast<std::uint64_t>(static_cast<std::uint32_t>(_mm256_movemask_epi8(lanes)));
    };
    const std::uint64_t joins = bits(_mm256_cmpeq_epi8(_mm256_shuffle_epi8(joiners, v), v));
    const std::uint64_t aboveZero = bits(_mm256_cmpgt_epi8(v, _mm256_set1_epi8('0')));
    return {joins & aboveZero, joins & ~aboveZero & 0xffffffffU, bits(_mm256_cmpeq_epi8(v, _mm256_set1_epi8('\t'))),
            bits(_mm256_cmpeq_epi8(v, _mm256_set1_epi8('\n')))};
}

// 64 units as two vectors of bytes; UTF-16 code units are narrowed with
// saturation (above 255 to 255, from 0x8000 up to 0: separators both).
template <typename Unit>
[[gnu::always_inline]] inline ColumnMasks blockMasks(const Unit* p, __m256i joiners) noexcept
{
    const auto* v = reinterpret_cast<const __m256i*>(p);
    __m256i low;
    __m256i high;
    if constexpr (sizeof(Unit) == 1) {
        low = _mm256_loadu_si256(v);
        high = _mm256_loadu_si256(v + 1);
    } else {
        const __m256i inOrder = _mm256_setr_epi32(0, 1, 4, 5, 2, 3, 6, 7);
        low =
            _mm256_permutevar8x32_epi32(_mm256_packus_epi16(_mm256_loadu_si256(v), _mm256_loadu_si256(v + 1)), inOrder);
        high = _mm256_permutevar8x32_epi32(_mm256_packus_epi16(_mm256_loadu_si256(v + 2), _mm256_loadu_si256(v + 3)),
                                           inOrder);
    }
    const ColumnMasks first = halfMasks(low, joiners);
    const ColumnMasks second = halfMasks(high, joiners);
    return {first.digits | (second.digits << 32), first.transparent | (second.transparent << 32),
            first.tabs | (second.tabs << 32), first.lineFeeds | (second.lineFeeds << 32)};
}

template <typename Unit>
void scanColumnBlocks(const Unit* begin, const Unit* end, ColumnState& state)
{
    // Up to the first 64-byte boundary a unit at a time, so that no load
    // straddles two cache lines (see scanToBlockBoundary).
    const std::size_t misaligned = reinterpret_cast<std::uintptr_t>(begin) % BlockBytes;
    if (misaligned != 0 && misaligned % sizeof(Unit) == 0) {
        const auto head = std::min((BlockBytes - misaligned) / sizeof(Unit), static_cast<std::size_t>(end - begin));
        scanColumnsPlain(begin, begin + head, state);
        begin += head;
    }
    const __m256i joiners =
        _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(joinerOfNibble)));
    std::uint64_t open = openBefore(state.insideNumber);
    std::size_t column = state.column;
    ColumnRow* rows = state.rows.data();
    std::size_t rowCount = state.rows.size();
    const Unit* p = begin;
    for (; static_cast<std::size_t>(end - p) >= BlockBytes; p += BlockBytes) {
        prefetchBlockAhead(p);
        const ColumnMasks masks = blockMasks(p, joiners);
        std::uint64_t steps = startMask(masks.digits, masks.transparent, open) | masks.tabs | masks.lineFeeds;
        while (steps != 0) {
            const auto at = static_cast<std::size_t>(std::countr_zero(steps));
            steps &= steps - 1;
            const std::uint8_t slot = columnSlotOf[byteOf(unitAt(p, at))];
            ++rows[column][slot];
            column = (column + (slot == TabSlot ? 1U : 0U)) & (slot == LineFeedSlot ? 0U : ~std::size_t{0});
            if (column >= rowCount) [[unlikely]] {
                state.reach(column);
                rows = state.rows.data();
                rowCount = state.rows.size();
            }
        }
    }
    state.column = column;
    state.insideNumber = runsOn(open);
    scanColumnsPlain(p, end, state);
}

} // namespace

} // namespace vorlind::detail

VORLIND_TARGET_END

namespace vorlind::detail {

void scanColumnsAvx2(const char* begin, const char* end, ColumnState& state)
{
    scanColumnBlocks(begin, end, state);
}

void scanColumnsAvx2(const char16_t* begin, const char16_t* end, ColumnState& state)
{
    scanColumnBlocks(begin, end, state);
}

} // namespace vorlind::detail

#else

namespace vorlind::detail {

void scanColumnsAvx2(const char* begin, const char* end, ColumnState& state)
{
    scanColumnsPlain(begin, end, state);
}

void scanColumnsAvx2(const char16_t* begin, const char16_t* end, ColumnState& state)
{
    scanColumnsPlain(begin, end, state);
}

} // namespace vorlind::detail

#endif
