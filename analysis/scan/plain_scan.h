#pragma once

// The plain loop: the number scan a character at a time, in plain C++. Every
// block kernel begins and ends with it, for the units that do not fill a
// whole aligned block.

#include "analysis/digit_array.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

// The role of every byte, looked up rather than compared: compilers turn the
// comparisons of roleOf back into branches.
inline constexpr auto byteRoles = [] {
    std::array<std::uint8_t, 256> roles{};
    for (std::uint32_t code = 0; code < 256; ++code)
        roles[code] = static_cast<std::uint8_t>(roleOf(code));
    return roles;
}();

// One for each digit's count in a packed word of counts, 7 bits apiece, and
// nothing for the other bytes.
inline constexpr int PackedCountBits = 7;
inline constexpr auto packedCountOne = [] {
    std::array<std::uint64_t, 256> ones{};
    for (std::uint32_t code = '1'; code <= '9'; ++code)
        ones[code] = std::uint64_t{1} << ((code - '1') * PackedCountBits);
    return ones;
}();

// Unit `i` from `p`, read through memcpy: the block kernels take UTF-16 at an
// odd address too (see scanToBlockBoundary), where a plain read would be a
// misaligned one. On x86 it is the same single load.
template <typename Unit>
[[nodiscard, gnu::always_inline]] inline Unit unitAt(const Unit* p, std::size_t i) noexcept
{
    Unit unit;
    std::memcpy(&unit, p + i, sizeof unit);
    return unit;
}

// Adds a word of counts packed 7 bits per digit (see packedCountOne) to `counts`.
inline void addPackedCounts(std::uint64_t packed, DigitArray<std::int64_t>& counts) noexcept
{
    for (int d = FirstDigit; d <= LastDigit; ++d) {
        const auto shift = static_cast<unsigned>((d - FirstDigit) * PackedCountBits);
        counts[d] += static_cast<std::int64_t>((packed >> shift) & ((1U << PackedCountBits) - 1));
    }
}

// A character as an index into the tables above. Widened without sign
// extension, so a byte >= 128 or a code unit outside ASCII can never pass for
// a digit, whatever char's sign; a code unit above 255 reads as 255, a
// separator.
template <typename Unit>
[[nodiscard]] constexpr std::uint32_t byteOf(Unit unit) noexcept
{
    const std::uint32_t code = static_cast<std::make_unsigned_t<Unit>>(unit);
    return code < 255U ? code : 255U;
}

// The plain one-pass scan. `insideNumber` carries across calls, so a text can
// be scanned in pieces: a number that runs to the end of one piece goes on
// into the next. `counts` gains one per number that starts in [begin, end).
//
// Branch-free: data-dependent branches on text mispredict on every number.
template <typename Unit>
void scanPlain(const Unit* begin, const Unit* end, DigitArray<std::int64_t>& counts, bool& insideNumber) noexcept
{
    // The counts of a run of characters stay in one register, 7 bits per
    // digit: no two starts are neighbours, so 254 characters hold at most
    // 127 starts, and no count overflows into the next.
    constexpr std::size_t run = 2 * ((1U << PackedCountBits) - 1);
    std::uint64_t inside = insideNumber ? 1U : 0U;
    const Unit* p = begin;
    while (p != end) {
        const Unit* runEnd = p + std::min(run, static_cast<std::size_t>(end - p));
        std::uint64_t packed = 0;
        // Two characters a step, with the state after both worked out apart
        // from the state before them: the loop then waits on two operations
        // per pair rather than per character.
#pragma GCC unroll 4
        for (; runEnd - p >= 2; p += 2) {
            const std::uint32_t first = byteOf(unitAt(p, 0));
            const std::uint32_t second = byteOf(unitAt(p, 1));
            const std::uint64_t firstRole = byteRoles[first];
            const std::uint64_t secondRole = byteRoles[second];
            const std::uint64_t firstDigit = firstRole >> 1;
            const std::uint64_t secondDigit = secondRole >> 1;
            const std::uint64_t insideBetween = firstDigit | (firstRole & inside);
            // A digit counts when no number is open before it.
            packed += packedCountOne[first] & (inside - 1);
            packed += packedCountOne[second] & (insideBetween - 1);
            // Role bit 0: transparent. Inside after the pair: the second is
            // a digit, or transparent after a digit, or both transparent
            // after being inside.
            const std::uint64_t setByPair = secondDigit | (secondRole & firstDigit);
            const std::uint64_t keptByPair = firstRole & secondRole & 1U;
            inside = setByPair | (keptByPair & inside);
        }
        if (p != runEnd) {
            const std::uint32_t byte = byteOf(unitAt(p, 0));
            const std::uint64_t role = byteRoles[byte];
            const std::uint64_t digit = role >> 1;
            packed += packedCountOne[byte] & (inside - 1);
            inside = digit | (role & inside);
            ++p;
        }
        addPackedCounts(packed, counts);
    }
    insideNumber = inside != 0;
}

} // namespace vorlind::detail
