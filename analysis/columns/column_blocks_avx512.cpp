// The column scan in 64-unit blocks with AVX-512, without a step per number.
// A block gives the digit, transparent, tab and line-feed masks and the
// starts of numbers (as in the number scan's AVX-512 kernel). Then every
// byte gets its column at once:
//
//   Q(i) = the column the block began in + the tabs at or before byte i,
//          a prefix count in bytes (each 8-byte lane by one multiplication,
//          the lanes before it by a population count of the tab mask);
//   M(i) = Q at the last line feed at or before byte i, or 0 (a prefix
//          maximum: Q never falls, so the largest is the last);
//   column(i) = Q(i) - M(i).
//
// Each start's column and leading digit make one byte, column * 16 + digit;
// the starts' bytes are packed side by side (VBMI2 compress) into a buffer,
// and the buffer is tallied into a 256-slot table now and then, a long loop
// with no branch on the text. Only columns 0-15 fit a byte: a block that
// reaches column 16 or beyond takes the step-per-number loop of the AVX2
// kernel, which knows any column.

#include "analysis/columns/column_counts.h"
#include "analysis/scan/block_scan.h"

#if defined(__x86_64__)

#include "analysis/cpu_features.h"
#include "analysis/scan/avx512_blocks.h"
#include "analysis/scan/kernel_target.h"

#include <immintrin.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

VORLIND_TARGET_BEGIN("avx512f,avx512bw,avx512dq,avx512vbmi,avx512vbmi2,avx512vpopcntdq,bmi,bmi2,lzcnt,popcnt")

namespace vorlind::detail {

namespace {

// Columns 0-15 fit a start's byte beside its digit.
constexpr std::uint8_t ColumnsInAByte = 16;

// Starts packed side by side before they are tallied: a 256-slot table per
// flush, its counts folded into the rows then. The block loop stops where the
// next block might not fit; the bytes are tallied once they pass the mark.
constexpr std::size_t PackedBytes = 16384;
constexpr std::size_t FlushMark = PackedBytes / 2;

struct PackedStarts {
    alignas(64) std::uint8_t bytes[PackedBytes];

    // The first `size` (column, digit) bytes into the rows, which reach
    // column `widest` after: four tables taken in turn, so that a run of the
    // same byte does not wait on its own last count.
    void flushInto(std::size_t size, std::uint8_t widest, ColumnState& state) const noexcept
    {
        std::uint32_t tables[4][256];
        std::memset(tables, 0, sizeof tables);
        std::size_t k = 0;
        for (; k + 8 <= size; k += 8) {
            std::uint64_t eight;
            std::memcpy(&eight, bytes + k, sizeof eight);
            ++tables[0][eight & 0xff];
            ++tables[1][(eight >> 8) & 0xff];
            ++tables[2][(eight >> 16) & 0xff];
            ++tables[3][(eight >> 24) & 0xff];
            ++tables[0][(eight >> 32) & 0xff];
            ++tables[1][(eight >> 40) & 0xff];
            ++tables[2][(eight >> 48) & 0xff];
            ++tables[3][eight >> 56];
        }
        for (; k < size; ++k)
            ++tables[0][bytes[k]];
        state.reach(widest);
        const std::size_t columns = std::min<std::size_t>(state.rows.size(), ColumnsInAByte);
        for (std::size_t column = 0; column < columns; ++column) {
            for (std::size_t digit = FirstDigit; digit <= LastDigit; ++digit) {
                const std::size_t slot = column * 16 + digit;
                state.rows[column][digit] +=
                    std::int64_t{tables[0][slot]} + tables[1][slot] + tables[2][slot] + tables[3][slot];
            }
        }
    }
};

// Byte i of the result: the largest of bytes 0..i of `v`. Six shifts, each a
// two-table byte permutation that takes the bytes shifted in from below the
// block from a zero register (no mask registers: the loop needs them).
[[gnu::always_inline]] inline __m512i prefixMaximum(__m512i v) noexcept
{
    const __m512i index =
        _mm512_set_epi8(63, 62, 61, 60, 59, 58, 57, 56, 55, 54, 53, 52, 51, 50, 49, 48, 47, 46, 45, 44, 43, 42, 41, 40,
                        39, 38, 37, 36, 35, 34, 33, 32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16,
                        15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
    const __m512i zero = _mm512_setzero_si512();
    for (int shift = 1; shift < 64; shift *= 2) {
        // Byte i - shift, or 64 and up (the zero register) below byte `shift`.
        const __m512i from = _mm512_sub_epi8(index, _mm512_set1_epi8(static_cast<char>(shift)));
        v = _mm512_max_epu8(v, _mm512_permutex2var_epi8(v, _mm512_and_si512(from, _mm512_set1_epi8(127)), zero));
    }
    return v;
}

// Byte i of the result: `through` at the last line feed at or before byte i,
// or 0 (see the top of the file). A table's lines are rarely shorter than
// half a block, so a block seldom holds more than two line feeds: for those,
// the value after each of them is worked out in general registers and
// broadcast from it on, and only blocks of short lines take the prefix
// maximum, whose six permutations in a row cost more than all the rest.
[[gnu::always_inline]] inline __m512i lineStarts(std::uint64_t lineFeeds, std::uint64_t tabs, std::uint8_t before,
                                                 __m512i through) noexcept
{
    const std::uint64_t first = _blsi_u64(lineFeeds);
    const std::uint64_t rest = lineFeeds ^ first;
    const std::uint64_t second = _blsi_u64(rest);
    if (rest != second) [[unlikely]]
        return prefixMaximum(_mm512_maskz_mov_epi8(lineFeeds, through));
    // From a line feed at n on (0 - (1 << n) sets bits n-63): `before` and
    // the tabs below n. No line feed, no bits.
    const auto at = [&](std::uint64_t lineFeed) {
        return static_cast<char>(before + std::popcount(_bzhi_u64(tabs, static_cast<unsigned>(_tzcnt_u64(lineFeed)))));
    };
    const __m512i fromFirst = _mm512_maskz_set1_epi8(std::uint64_t{0} - first, at(first));
    return _mm512_mask_set1_epi8(fromFirst, std::uint64_t{0} - second, at(second));
}

// Byte i of the result: `before` plus the tabs at or before byte i. Inside
// each 8-byte lane one multiplication by 0x0101...01 sums the bytes below
// (every sum stays under 256, so no carry crosses a byte); the tabs of the
// lanes before are added to each lane's first byte beforehand.
[[gnu::always_inline]] inline __m512i tabsThrough(std::uint64_t tabs, std::uint8_t before) noexcept
{
    const __m512i below =
        _mm512_set_epi64(0x00ffffffffffffff, 0x0000ffffffffffff, 0x000000ffffffffff, 0x00000000ffffffff,
                         0x0000000000ffffff, 0x000000000000ffff, 0x00000000000000ff, 0);
    const __m512i lanesBefore =
        _mm512_popcnt_epi64(_mm512_and_si512(_mm512_set1_epi64(static_cast<long long>(tabs)), below));
    const __m512i ones = _mm512_maskz_mov_epi8(tabs, _mm512_set1_epi8(1));
    const __m512i seeded = _mm512_add_epi64(_mm512_add_epi64(ones, lanesBefore), _mm512_set1_epi64(before));
    return _mm512_mullo_epi64(seeded, _mm512_set1_epi64(0x0101010101010101));
}

// The largest byte of `v`: seldom asked, at a flush.
inline std::uint8_t largestByte(__m512i v) noexcept
{
    alignas(64) std::uint8_t bytes[64];
    _mm512_store_si512(bytes, v);
    return *std::max_element(bytes, bytes + 64);
}

// A block's masks, as the number scan's AVX-512 kernel makes them, and its
// tabs and line feeds.
struct Masks {
    std::uint64_t digits;
    std::uint64_t transparent;
    std::uint64_t tabs;
    std::uint64_t lineFeeds;
};

template <typename Unit>
[[gnu::always_inline]] inline Masks masksOf(__m512i v, __m512i joiners) noexcept
{
    const std::uint64_t joins =
        avx512::inGeneralRegister<Unit>(_mm512_cmpeq_epi8_mask(_mm512_shuffle_epi8(joiners, v), v));
    const std::uint64_t aboveZero = avx512::inGeneralRegister<Unit>(_mm512_cmpgt_epi8_mask(v, _mm512_set1_epi8('0')));
    return {joins & aboveZero, joins & ~aboveZero, _mm512_cmpeq_epi8_mask(v, _mm512_set1_epi8('\t')),
            _mm512_cmpeq_epi8_mask(v, _mm512_set1_epi8('\n'))};
}

// A block that reaches column 16 or beyond: its numbers, tabs and line feeds
// in text order, one at a time. Out of line, so that the block loop keeps
// its constants in registers.
template <typename Unit>
[[gnu::noinline]] void stepThroughBlock(const Unit* p, std::uint64_t& open, std::size_t& column,
                                        ColumnState& state) noexcept
{
    const Masks masks = masksOf<Unit>(avx512::load64(p), avx512::joinerTable());
    std::uint64_t steps = startMask(masks.digits, masks.transparent, open) | masks.tabs | masks.lineFeeds;
    state.reach(column); // the blocks before may have gone this far without asking
    while (steps != 0) {
        const auto at = static_cast<std::size_t>(std::countr_zero(steps));
        steps &= steps - 1;
        const std::uint8_t slot = columnSlotOf[byteOf(unitAt(p, at))];
        if (slot == TabSlot) {
            state.reach(++column);
        } else if (slot == LineFeedSlot) {
            column = 0;
        } else {
            ++state.rows[column][slot];
        }
    }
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
    const __m512i joiners = avx512::joinerTable();
    PackedStarts packed;
    std::size_t size = 0; // of `packed`
    __m512i widest = _mm512_setzero_si512();
    std::uint64_t open = openBefore(state.insideNumber);
    std::size_t column = state.column;
    const Unit* p = begin;
    while (static_cast<std::size_t>(end - p) >= BlockBytes) {
        // As many blocks as the packed bytes have room for, with no call in
        // the loop: a call would cost the loop its registers.
        const std::size_t blocks =
            std::min(static_cast<std::size_t>(end - p) / BlockBytes, (PackedBytes - size) / BlockBytes);
        const Unit* const stop = p + blocks * BlockBytes;
        for (; p != stop; p += BlockBytes) {
            prefetchBlockAhead(p);
            const __m512i v = avx512::load64(p);
            const Masks masks = masksOf<Unit>(v, joiners);
            // A column of 16 at the block's start is as good as any above: the
            // block takes the steps.
            const auto before = static_cast<std::uint8_t>(std::min<std::size_t>(column, ColumnsInAByte));
            const __m512i through = tabsThrough(masks.tabs, before);
            const __m512i columns = _mm512_sub_epi8(through, lineStarts(masks.lineFeeds, masks.tabs, before, through));
            if (_mm512_cmpge_epu8_mask(columns, _mm512_set1_epi8(ColumnsInAByte)) != 0) [[unlikely]]
                break;
            const std::uint64_t starts = startMask(masks.digits, masks.transparent, open);
            // The tabs past the last line feed, counted from 0 after one and
            // without a branch (whether a block holds a line feed is the
            // text's whim; GCC turns a comparison with zero into a branch
            // here, the borrow of pastLastLineFeed - 1 says the same).
            const std::uint64_t pastLastLineFeed = 64 - _lzcnt_u64(masks.lineFeeds);
            const std::uint64_t noLineFeed = (pastLastLineFeed - 1) >> 63;
            column = (column & (std::uint64_t{0} - noLineFeed)) +
                static_cast<std::size_t>(std::popcount(masks.tabs) -
                                         std::popcount(_bzhi_u64(masks.tabs, static_cast<unsigned>(pastLastLineFeed))));
            widest = _mm512_max_epu8(widest, columns);
            const __m512i keys = _mm512_ternarylogic_epi32(_mm512_slli_epi16(columns, 4), v, _mm512_set1_epi8(0x0f),
                                                           0xf8); // columns << 4 | (v & 0x0f)
            _mm512_storeu_si512(packed.bytes + size, _mm512_maskz_compress_epi8(starts, keys));
            size += static_cast<std::size_t>(std::popcount(starts));
        }
        if (p != stop) {
            stepThroughBlock(p, open, column, state);
            p += BlockBytes;
        }
        if (size > FlushMark) {
            packed.flushInto(size, largestByte(widest), state);
            size = 0;
        }
    }
    packed.flushInto(size, largestByte(widest), state);
    state.column = column;
    state.insideNumber = runsOn(open);
    scanColumnsPlain(p, end, state);
}

} // namespace

} // namespace vorlind::detail

VORLIND_TARGET_END

namespace vorlind::detail {

bool columnsAvx512RunHere() noexcept
{
    return cpuRunsAvx512Passes();
}

void scanColumnsAvx512(const char* begin, const char* end, ColumnState& state)
{
    scanColumnBlocks(begin, end, state);
}

void scanColumnsAvx512(const char16_t* begin, const char16_t* end, ColumnState& state)
{
    scanColumnBlocks(begin, end, state);
}

} // namespace vorlind::detail

#else

namespace vorlind::detail {

bool columnsAvx512RunHere() noexcept
{
    return false;
}

void scanColumnsAvx512(const char* begin, const char* end, ColumnState& state)
{
    scanColumnsPlain(begin, end, state);
}

void scanColumnsAvx512(const char16_t* begin, const char16_t* end, ColumnState& state)
{
    scanColumnsPlain(begin, end, state);
}

} // namespace vorlind::detail

#endif
