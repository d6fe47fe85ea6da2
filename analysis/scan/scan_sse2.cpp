// The SSE2 kernel: 64-byte blocks classified 16 bytes at a time, and the
// starts tallied one by one from the start mask (SSE2 has no byte shuffle
// to tally them in registers).

#include "analysis/scan/block_scan.h"
#include "analysis/scan/scalar_scan.h"
#include "analysis/scan/scan_kernels.h"

#if defined(__x86_64__)

#include <immintrin.h>

#include <type_traits>

#define VORLIND_SSE2 __attribute__((target("sse2")))

namespace vorlind::detail {

namespace {

VORLIND_SSE2 inline __m128i load16(const char* p) noexcept
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// Sixteen code units narrowed to bytes with saturation: a unit above 255
// becomes 255 (or 0 for 0x8000 and up, read as negative), both separators,
// so no unit outside ASCII can pass for a digit or a transparent byte.
VORLIND_SSE2 inline __m128i load16(const char16_t* p) noexcept
{
    const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 8));
    return _mm_packus_epi16(low, high);
}

// '1'-'9' moved to the bottom of the signed range: digits are the bytes below
// -128 + 9 after adding 128 - '1'.
VORLIND_SSE2 inline std::uint64_t digitBits(__m128i v) noexcept
{
    const __m128i shifted = _mm_add_epi8(v, _mm_set1_epi8(static_cast<char>(128 - '1')));
    return static_cast<std::uint16_t>(
        _mm_movemask_epi8(_mm_cmplt_epi8(shifted, _mm_set1_epi8(static_cast<char>(-128 + 9)))));
}

// ',' and '.' are the only bytes that read '.' with bit 1 set.
VORLIND_SSE2 inline std::uint64_t transparentBits(__m128i v) noexcept
{
    const __m128i commaOrPoint = _mm_cmpeq_epi8(_mm_or_si128(v, _mm_set1_epi8(2)), _mm_set1_epi8('.'));
    const __m128i zero = _mm_cmpeq_epi8(v, _mm_set1_epi8('0'));
    return static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_or_si128(commaOrPoint, zero)));
}

template <typename Unit>
VORLIND_SSE2 void scanSse2(const Unit* begin, const Unit* end, DigitArray<std::int64_t>& counts,
                           bool& insideNumber) noexcept
{
    begin = scanToBlockBoundary(begin, end, counts, insideNumber);
    std::int64_t starts[16] = {}; // by low nibble of the leading digit
    std::uint64_t open = openBefore(insideNumber);
    const Unit* p = begin;
    for (; static_cast<std::size_t>(end - p) >= BlockBytes; p += BlockBytes) {
        prefetchAhead(p);
        if constexpr (sizeof(Unit) == 2)
            prefetchAhead(p + BlockBytes / 2);
        std::uint64_t digits = 0;
        std::uint64_t transparent = 0;
        for (unsigned i = 0; i < 4; ++i) {
            const __m128i v = load16(p + 16 * i);
            digits |= digitBits(v) << (16 * i);
            transparent |= transparentBits(v) << (16 * i);
        }
        for (std::uint64_t s = startMask(digits, transparent, open); s != 0; s &= s - 1) {
            const auto unit = static_cast<std::make_unsigned_t<Unit>>(p[__builtin_ctzll(s)]);
            ++starts[unit & 15U];
        }
    }
    bool insideTail = runsOn(open);
    scanScalar(p, end, counts, insideTail);
    insideNumber = insideTail;
    for (int d = FirstDigit; d <= LastDigit; ++d)
        counts[d] += starts[d];
}

} // namespace

void scanBytesSse2(const char* begin, const char* end, DigitArray<std::int64_t>& counts,
                   bool& insideNumber) noexcept
{
    scanSse2(begin, end, counts, insideNumber);
}

void scanUnitsSse2(const char16_t* begin, const char16_t* end, DigitArray<std::int64_t>& counts,
                   bool& insideNumber) noexcept
{
    scanSse2(begin, end, counts, insideNumber);
}

} // namespace vorlind::detail

#endif
