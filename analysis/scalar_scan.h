#pragma once

#include "analysis/digit_array.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace vorlind::detail {

// What a character does to the number being read.
enum class CharRole : std::uint8_t {
    Separator = 0,   // ends the number
    Transparent = 1, // ',' '.' '0': neither starts nor ends a number
    Digit = 2,       // '1'-'9': starts a number or extends the current one
};

[[nodiscard]] constexpr CharRole roleOf(std::uint32_t code) noexcept
{
    if (code >= '1' && code <= '9')
        return CharRole::Digit;
    if (code == ',' || code == '.' || code == '0')
        return CharRole::Transparent;
    return CharRole::Separator;
}

// The plain one-pass scan, and the part of every faster scan that handles what
// does not fill a whole block. `insideNumber` carries across calls, so a text
// can be scanned in pieces: a number that runs to the end of one piece goes on
// into the next. `counts` gains one per number that starts in [begin, end).
//
// Branch-free: data-dependent branches on text mispredict on every number.
template <typename Unit>
void scanScalar(const Unit* begin, const Unit* end, DigitArray<std::int64_t>& counts,
                bool& insideNumber) noexcept
{
    // Index 0 collects the characters that start nothing; 1-9 the digits.
    std::int64_t starts[10] = {};
    unsigned inside = insideNumber ? 1U : 0U;
    for (const Unit* p = begin; p != end; ++p) {
        // Widen without sign extension, so a byte >= 128 or a code unit
        // outside ASCII can never pass for a digit, whatever char's sign.
        const std::uint32_t code = static_cast<std::make_unsigned_t<Unit>>(*p);
        const unsigned digit = (code - '1' <= 8U) ? 1U : 0U;
        const unsigned transparent = roleOf(code) == CharRole::Transparent ? 1U : 0U;
        const unsigned start = digit & (inside ^ 1U);
        starts[(code - '0') * start] += start;
        inside = digit | (transparent & inside);
    }
    for (int d = 1; d <= 9; ++d)
        counts[d] += starts[d];
    insideNumber = inside != 0;
}

} // namespace vorlind::detail
