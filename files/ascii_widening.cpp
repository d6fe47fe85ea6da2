// Widening ASCII bytes to UTF-16: the part of decoding that most text spends
// nearly all its time in. SSE2 is always there on x86-64; AVX2 is compiled
// with a target attribute and chosen at run time when the CPU has it.
#include "files/text_decoding.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define VORLIND_X86 1
#endif

namespace vorlind::detail {

qsizetype widenAsciiPlain(const char* in, qsizetype count, char16_t* out) noexcept
{
    qsizetype i = 0;
    for (; i < count; ++i) {
        const auto byte = static_cast<unsigned char>(in[i]);
        if (byte >= 0x80)
            break;
        out[i] = byte;
    }
    return i;
}

#ifdef VORLIND_X86

qsizetype widenAsciiSse2(const char* in, qsizetype count, char16_t* out) noexcept
{
    const __m128i zero = _mm_setzero_si128();
    qsizetype i = 0;
    for (; i + 16 <= count; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const int high = _mm_movemask_epi8(bytes);
        // Stored whole even when a byte is outside ASCII: the caller overwrites
        // the code units past the ones reported.
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(bytes, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 8), _mm_unpackhi_epi8(bytes, zero));
        if (high != 0)
            return i + __builtin_ctz(static_cast<unsigned>(high));
    }
    return i + widenAsciiPlain(in + i, count - i, out + i);
}

__attribute__((target("avx2"))) qsizetype widenAsciiAvx2(const char* in, qsizetype count, char16_t* out) noexcept
{
    qsizetype i = 0;
    for (; i + 64 <= count; i += 64) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + i + 32));
        const auto high = static_cast<unsigned>(_mm256_movemask_epi8(_mm256_or_si256(a, b)));
        if (high != 0)
            break; // the SSE2 loop below finds where
        auto* to = reinterpret_cast<__m256i*>(out + i);
        _mm256_storeu_si256(to, _mm256_cvtepu8_epi16(_mm256_castsi256_si128(a)));
        _mm256_storeu_si256(to + 1, _mm256_cvtepu8_epi16(_mm256_extracti128_si256(a, 1)));
        _mm256_storeu_si256(to + 2, _mm256_cvtepu8_epi16(_mm256_castsi256_si128(b)));
        _mm256_storeu_si256(to + 3, _mm256_cvtepu8_epi16(_mm256_extracti128_si256(b, 1)));
    }
    return i + widenAsciiSse2(in + i, count - i, out + i);
}

AsciiWidening activeAsciiWidening() noexcept
{
    static const AsciiWidening chosen = __builtin_cpu_supports("avx2") ? widenAsciiAvx2 : widenAsciiSse2;
    return chosen;
}

#else

qsizetype widenAsciiSse2(const char* in, qsizetype count, char16_t* out) noexcept
{
    return widenAsciiPlain(in, count, out);
}

qsizetype widenAsciiAvx2(const char* in, qsizetype count, char16_t* out) noexcept
{
    return widenAsciiPlain(in, count, out);
}

AsciiWidening activeAsciiWidening() noexcept
{
    return widenAsciiPlain;
}

#endif

} // namespace vorlind::detail
