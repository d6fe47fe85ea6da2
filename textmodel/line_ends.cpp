#include "textmodel/line_ends.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vorlind {

namespace {

// One unit: a CR becomes LF, an LF right after a CR goes.
inline void takeUnit(const char16_t*& in, char16_t*& out, bool& afterCr) noexcept
{
    const char16_t unit = *in++;
    if (unit == u'\n' && afterCr) {
        afterCr = false;
        return;
    }
    afterCr = unit == u'\r';
    *out++ = afterCr ? u'\n' : unit;
}

} // namespace

char16_t* makeLineFeeds(char16_t* begin, char16_t* end, bool& afterCarriageReturn) noexcept
{
    const char16_t* in = begin;
    char16_t* out = begin; // never after `in`: what is written was read
    bool afterCr = afterCarriageReturn;
    while (in != end) {
#if defined(__SSE2__)
        const __m128i cr = _mm_set1_epi16(u'\r');
        while (!afterCr && end - in >= 8) {
            const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
            const int crs = _mm_movemask_epi8(_mm_cmpeq_epi16(units, cr));
            if (crs != 0) {
                // The units before the CR stay as they are.
                const int before = __builtin_ctz(static_cast<unsigned>(crs)) / 2;
                if (out != in)
                    std::memmove(out, in, static_cast<std::size_t>(before) * sizeof(char16_t));
                in += before;
                out += before;
                break;
            }
            if (out != in)
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out), units);
            in += 8;
            out += 8;
        }
        if (in == end)
            break;
#endif
        takeUnit(in, out, afterCr);
    }
    afterCarriageReturn = afterCr;
    return out;
}

} // namespace vorlind
