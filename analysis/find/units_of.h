#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vorlind {

// Calls `found` with the index of every code unit in [units, units + size)
// that is `a` or `b` (the same twice to look for one), in order. Sixteen
// units are compared a step where SSE2 is (every x86-64): a text of 200 MB
// is read through whole for its line feeds when it comes in, and for its
// tabs and line feeds when a column is chosen.
template <typename Found>
void forEachUnitOf(const char16_t* units, std::size_t size, char16_t a, char16_t b, Found&& found)
{
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i first = _mm_set1_epi16(static_cast<short>(a));
    const __m128i second = _mm_set1_epi16(static_cast<short>(b));
    for (; i + 16 <= size; i += 16) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + i));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + i + 8));
        const __m128i lowHits = _mm_or_si128(_mm_cmpeq_epi16(low, first), _mm_cmpeq_epi16(low, second));
        const __m128i highHits = _mm_or_si128(_mm_cmpeq_epi16(high, first), _mm_cmpeq_epi16(high, second));
        // One bit a code unit: the comparisons are 0 or -1, which packing keeps.
        for (auto hits = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_packs_epi16(lowHits, highHits))); hits != 0;
             hits &= hits - 1)
            found(i + static_cast<std::size_t>(std::countr_zero(hits)));
    }
#endif
    for (; i < size; ++i)
        if (units[i] == a || units[i] == b)
            found(i);
}

} // namespace vorlind
