// The digit tests' pass with AVX-512 (VBMI2 among it), without a step per
// number. Each round of 64 blocks goes in two steps through a small buffer:
//
// 1. Each 64-unit block gives its starts of numbers as the number scan finds
//    them, and the digits that belong to a number: a digit 1-9, or a zero
//    while a number is open. Those digits are packed side by side (VBMI2
//    compress) into the buffer as their values 0-9, a number's first digit
//    marked with 16. The numbers' digits now stand in a row, each number's
//    right after the one before, whatever stood between them in the text.
// 2. Over the packed digits, 64 at a time: a digit marked and the next not
//    marked leads a number of two digits or more, and so on; byte i and the
//    two after it give the first three digits of a number that starts at i,
//    byte i and the one before give the last two of a number that ends at i
//    (one whose next byte is marked). The leads (as 16-bit words) and last
//    twos are packed again and counted in small tables.
//
// A number cut by the end of a round waits for the next; one longer than a
// few digits keeps only its first three and last two, all the counts read of
// it.

#include "analysis/digit_tests/digits_kernels.h"

#if defined(__x86_64__)

#include "analysis/cpu_features.h"
#include "analysis/scan/avx512_blocks.h"
#include "analysis/scan/block_scan.h"
#include "analysis/scan/kernel_target.h"

#include <immintrin.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>

#define VORLIND_DIGITS_AVX512_TARGET                                                                                   \
    "avx512f,avx512bw,avx512dq,avx512vbmi,avx512vbmi2,avx512vpopcntdq,bmi,bmi2,lzcnt,popcnt"

VORLIND_TARGET_BEGIN(VORLIND_DIGITS_AVX512_TARGET)

namespace vorlind::detail {

namespace {

constexpr std::uint8_t FirstMark = 16; // on a number's first packed digit

// A round: this many blocks packed (4 KiB of bytes), then their numbers
// counted. The tables live as long as the pass and the buffer is small, so
// that rounds cost little and the text keeps streaming in between them.
constexpr std::size_t BlocksPerRound = 64;

// A number longer than this, cut by the end of a round, is kept as its first
// three digits and last two.
constexpr std::size_t KeptWhole = 8;

// The packed digits: what is kept of the last number, a round of blocks,
// and room for the loads of the second step, which read a byte before and
// 65 after each 64.
constexpr std::size_t PackedDigits = KeptWhole + BlocksPerRound * BlockBytes;
constexpr std::size_t Margin = 64;

struct Packed {
    alignas(64) std::uint8_t bytes[Margin + PackedDigits + 2 * Margin];
    std::size_t size = 0;
    // What the second step hands to the tables.
    alignas(64) std::uint16_t leads[PackedDigits + Margin];
    alignas(64) std::uint8_t lastTwos[PackedDigits + Margin];
    // The counts, in tables taken in turn, so that a run of equal values
    // does not wait on its own last count; folded into the pass's counts at
    // the end, or before a table could overflow.
    std::uint32_t byLead[2][1000] = {};
    std::uint32_t byLastTwo[4][100] = {};
    std::int64_t shortOnes = 0; // numbers of one or two digits
    std::size_t sinceFolded = 0;

    Packed() noexcept { std::memset(bytes, FirstMark, sizeof bytes); }

    void foldInto(DigitsCounts& counts) noexcept
    {
        for (std::size_t v = 0; v < 1000; ++v)
            counts.byLead[v] += std::int64_t{byLead[0][v]} + byLead[1][v];
        for (std::size_t v = 0; v < 100; ++v)
            counts.lastTwo[v] += std::int64_t{byLastTwo[0][v]} + byLastTwo[1][v] + byLastTwo[2][v] + byLastTwo[3][v];
        counts.lastTwo[100] += shortOnes;
        std::memset(byLead, 0, sizeof byLead);
        std::memset(byLastTwo, 0, sizeof byLastTwo);
        shortOnes = 0;
        sinceFolded = 0;
    }

    [[nodiscard]] std::uint8_t* digits() noexcept { return bytes + Margin; }
};

// The second step over packed digits [0, end), where a number starts at
// `end`: every number before it is whole.
void countWholeNumbers(Packed& packed, std::size_t end, DigitsCounts& counts) noexcept
{
    const std::uint8_t* const d = packed.digits();
    const __m512i mark = _mm512_set1_epi8(static_cast<char>(FirstMark));
    const __m512i low = _mm512_set1_epi8(0x0f);
    // A byte shuffle reads only the low nibble (the mark is above it).
    const __m512i tens =
        _mm512_maskz_broadcast_i32x4(0xffff, _mm_setr_epi8(0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 0, 0, 0, 0, 0, 0));
    const __m512i hundredAndOne = _mm512_set1_epi16(0x6401); // bytes 1, 100
    std::size_t leads = 0;
    std::size_t lastTwos = 0;
    std::int64_t shortOnes = 0; // numbers of one or two digits, ending here
    for (std::size_t j = 0; j < end; j += 64) {
        const std::uint64_t inRange =
            end - j >= 64 ? ~std::uint64_t{0} : _bzhi_u64(~std::uint64_t{0}, static_cast<unsigned>(end - j));
        const __m512i before = _mm512_loadu_si512(d + j - 1);
        const __m512i here = _mm512_loadu_si512(d + j);
        const __m512i next = _mm512_loadu_si512(d + j + 1);
        const __m512i afterNext = _mm512_loadu_si512(d + j + 2);
        const std::uint64_t firstBefore = _mm512_test_epi8_mask(before, mark);
        const std::uint64_t first = _mm512_test_epi8_mask(here, mark) & inRange;
        const std::uint64_t firstNext = _mm512_test_epi8_mask(next, mark);
        const std::uint64_t firstAfterNext = _mm512_test_epi8_mask(afterNext, mark);
        const __m512i digit = _mm512_and_si512(here, low);
        // Leads: one digit, two (the next is no first), three or more.
        const std::uint64_t two = first & ~firstNext;
        const std::uint64_t three = two & ~firstAfterNext;
        const __m512i pairHere = _mm512_add_epi8(_mm512_shuffle_epi8(tens, here), _mm512_and_si512(next, low));
        const __m512i pairNext = _mm512_add_epi8(_mm512_shuffle_epi8(tens, next), _mm512_and_si512(afterNext, low));
        // Below 100, and the hundreds digit beside it: lead = high * 100 + low.
        const __m512i leadLow = _mm512_mask_mov_epi8(_mm512_mask_mov_epi8(digit, two, pairHere), three, pairNext);
        const __m512i leadHigh = _mm512_maskz_mov_epi8(three, digit);
        // Byte pairs (low, high) as words, summed with weights 1 and 100.
        // The unpacking interleaves by 128-bit lanes, so each half's mask
        // takes the same bytes of the starts.
        const __m512i leadsLow = _mm512_maddubs_epi16(_mm512_unpacklo_epi8(leadLow, leadHigh), hundredAndOne);
        const __m512i leadsHigh = _mm512_maddubs_epi16(_mm512_unpackhi_epi8(leadLow, leadHigh), hundredAndOne);
        const auto firstLow = static_cast<__mmask32>(_pext_u64(first, 0x00ff00ff00ff00ff));
        const auto firstHigh = static_cast<__mmask32>(_pext_u64(first, 0xff00ff00ff00ff00));
        _mm512_storeu_si512(packed.leads + leads, _mm512_maskz_compress_epi16(firstLow, leadsLow));
        leads += static_cast<std::size_t>(std::popcount(firstLow));
        _mm512_storeu_si512(packed.leads + leads, _mm512_maskz_compress_epi16(firstHigh, leadsHigh));
        leads += static_cast<std::size_t>(std::popcount(firstHigh));
        // Last two: a number ends where the next byte is a first; it has
        // three digits or more where neither it nor the byte before is one.
        const std::uint64_t last = firstNext & inRange;
        const std::uint64_t lastOfThree = last & ~(first | firstBefore);
        const __m512i pairBefore = _mm512_add_epi8(_mm512_shuffle_epi8(tens, before), digit);
        _mm512_storeu_si512(packed.lastTwos + lastTwos, _mm512_maskz_compress_epi8(lastOfThree, pairBefore));
        lastTwos += static_cast<std::size_t>(std::popcount(lastOfThree));
        shortOnes += std::popcount(last) - std::popcount(lastOfThree);
    }
    std::size_t k = 0;
    for (; k + 2 <= leads; k += 2) {
        ++packed.byLead[0][packed.leads[k]];
        ++packed.byLead[1][packed.leads[k + 1]];
    }
    for (; k < leads; ++k)
        ++packed.byLead[0][packed.leads[k]];
    for (k = 0; k + 4 <= lastTwos; k += 4) {
        ++packed.byLastTwo[0][packed.lastTwos[k]];
        ++packed.byLastTwo[1][packed.lastTwos[k + 1]];
        ++packed.byLastTwo[2][packed.lastTwos[k + 2]];
        ++packed.byLastTwo[3][packed.lastTwos[k + 3]];
    }
    for (; k < lastTwos; ++k)
        ++packed.byLastTwo[0][packed.lastTwos[k]];
    packed.shortOnes += shortOnes;
    packed.sinceFolded += leads;
    if (packed.sinceFolded > std::size_t{1} << 30)
        packed.foldInto(counts);
}

// Where the last number in the buffer starts (the buffer starts with one).
[[nodiscard]] std::size_t lastFirst(const Packed& packed) noexcept
{
    std::size_t at = packed.size;
    while (at > 0 && (packed.bytes[Margin + at - 1] & FirstMark) == 0)
        --at;
    return at == 0 ? 0 : at - 1;
}

// Counts every whole number and moves the last one, still open, to the front.
void countAndKeepTheLast(Packed& packed, DigitsCounts& counts) noexcept
{
    const std::size_t from = lastFirst(packed);
    countWholeNumbers(packed, from, counts);
    std::uint8_t* const d = packed.digits();
    const std::size_t length = packed.size - from;
    if (length > KeptWhole) {
        std::memmove(d, d + from, 3);
        std::memmove(d + 3, d + packed.size - 2, 2);
        packed.size = 5;
    } else {
        std::memmove(d, d + from, length);
        packed.size = length;
    }
}

// The open number of the plain pass as packed digits: its first three and
// last two, which is all either pass reads of it.
void packOpenNumber(const DigitsScan::OpenNumber& open, Packed& packed) noexcept
{
    std::uint8_t* const d = packed.digits();
    const int lead = open.lead;
    if (lead < 10) {
        d[0] = static_cast<std::uint8_t>(lead);
        packed.size = 1;
    } else if (lead < 100) {
        d[0] = static_cast<std::uint8_t>(lead / 10);
        d[1] = static_cast<std::uint8_t>(lead % 10);
        packed.size = 2;
    } else {
        // Three digits a b c read as a b c b c: the same lead and last two.
        d[0] = static_cast<std::uint8_t>(lead / 100);
        d[1] = static_cast<std::uint8_t>(lead / 10 % 10);
        d[2] = static_cast<std::uint8_t>(lead % 10);
        d[3] = static_cast<std::uint8_t>(open.lastTwo / 10);
        d[4] = static_cast<std::uint8_t>(open.lastTwo % 10);
        packed.size = 5;
    }
    d[0] = static_cast<std::uint8_t>(d[0] | FirstMark);
}

// The last number in the buffer, open at the end of the blocks, as the plain
// pass carries it.
[[nodiscard]] DigitsScan::OpenNumber openNumberOf(const Packed& packed, std::size_t from) noexcept
{
    const std::uint8_t* const d = packed.bytes + Margin;
    const std::size_t length = packed.size - from;
    const auto digit = [&](std::size_t at) { return static_cast<int>(d[at] & 0x0f); };
    DigitsScan::OpenNumber open;
    for (std::size_t k = from; k < from + std::min<std::size_t>(length, 3); ++k)
        open.lead = open.lead * 10 + digit(k);
    open.lastDigit = digit(packed.size - 1);
    open.lastTwo = length >= 2 ? digit(packed.size - 2) * 10 + open.lastDigit : 100;
    return open;
}

template <typename Unit>
void tallyDigitsAvx512(const Unit* p, const Unit* end, DigitsCounts& counts, DigitsScan::OpenNumber& open) noexcept
{
    // Up to the first 64-byte boundary the plain way, so that no load
    // straddles two cache lines; too short a text goes that way whole.
    const std::size_t misaligned = reinterpret_cast<std::uintptr_t>(p) % BlockBytes;
    const std::size_t head =
        misaligned == 0 || misaligned % sizeof(Unit) != 0 ? 0 : (BlockBytes - misaligned) / sizeof(Unit);
    if (static_cast<std::size_t>(end - p) < head + BlockBytes) {
        tallyDigitsPlain(p, end, counts, open);
        return;
    }
    tallyDigitsPlain(p, p + head, counts, open);
    p += head;

    Packed packed;
    std::uint64_t inside = 0; // the start mask's carry: bit 63 when a number runs on
    if (open.lead != 0) {
        packOpenNumber(open, packed);
        inside = openBefore(true);
    }
    const __m512i joiners = avx512::joinerTable();
    const __m512i zero = _mm512_set1_epi8('0');
    // A digit xor 0x30 is its value; a first digit's xor 0x20 marks it too.
    const __m512i valueOf = _mm512_set1_epi8(0x30);
    const __m512i firstValueOf = _mm512_set1_epi8(0x30 ^ FirstMark);
    std::size_t size = packed.size;
    while (static_cast<std::size_t>(end - p) >= BlockBytes) {
        // A round of blocks, with no call inside.
        const std::size_t blocks = std::min(static_cast<std::size_t>(end - p) / BlockBytes, BlocksPerRound);
        const Unit* const stop = p + blocks * BlockBytes;
        std::uint8_t* const d = packed.digits();
        for (; p != stop; p += BlockBytes) {
            prefetchBlockAhead(p);
            const __m512i v = avx512::load64(p);
            const std::uint64_t joins =
                avx512::inGeneralRegister<Unit>(_mm512_cmpeq_epi8_mask(_mm512_shuffle_epi8(joiners, v), v));
            const std::uint64_t aboveZero = avx512::inGeneralRegister<Unit>(_mm512_cmpgt_epi8_mask(v, zero));
            const std::uint64_t zeros = avx512::inGeneralRegister<Unit>(_mm512_cmpeq_epi8_mask(v, zero));
            const std::uint64_t digits = joins & aboveZero;
            const std::uint64_t starts = startMask(digits, joins & ~aboveZero, inside);
            // `inside` now holds every unit after which a number is open: a
            // zero with it set belongs to a number. (Left alone, GCC keeps
            // `inside` in a mask register for a masked compare, and the
            // moves to and fro lengthen the one chain from block to block.)
            asm("" : "+r"(inside));
            const std::uint64_t ofNumbers = digits | (zeros & inside);
            const __m512i values = _mm512_xor_si512(v, _mm512_mask_mov_epi8(valueOf, starts, firstValueOf));
            _mm512_storeu_si512(d + size, _mm512_maskz_compress_epi8(ofNumbers, values));
            size += static_cast<std::size_t>(std::popcount(ofNumbers));
        }
        packed.size = size;
        countAndKeepTheLast(packed, counts);
        size = packed.size;
    }
    packed.size = size;
    open = {};
    if (size != 0) {
        if (runsOn(inside)) {
            const std::size_t from = lastFirst(packed);
            countWholeNumbers(packed, from, counts);
            open = openNumberOf(packed, from);
        } else {
            packed.digits()[size] = FirstMark; // no number open: each is whole
            countWholeNumbers(packed, size, counts);
        }
    }
    packed.foldInto(counts);
    tallyDigitsPlain(p, end, counts, open);
}

} // namespace

} // namespace vorlind::detail

VORLIND_TARGET_END

namespace vorlind::detail {

bool digitsAvx512RunsHere() noexcept
{
    return cpuRunsAvx512Passes();
}

DigitsPasses avx512DigitsPasses() noexcept
{
    return {tallyDigitsAvx512<char>, tallyDigitsAvx512<char16_t>};
}

} // namespace vorlind::detail

#endif
