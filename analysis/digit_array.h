#pragma once

#include <array>
#include <cstddef>

namespace vorlind {

inline constexpr int FirstDigit = 1;
inline constexpr int LastDigit = 9;

// Nine values indexed by leading digit, 1 to 9: there is no digit 0 to store,
// so the index is the digit itself and slot d holds the value of digit d.
template <typename T>
struct DigitArray {
    std::array<T, 9> values{};

    [[nodiscard]] constexpr T& operator[](int digit) noexcept
    {
        return values[static_cast<std::size_t>(digit - FirstDigit)];
    }
    [[nodiscard]] constexpr const T& operator[](int digit) const noexcept
    {
        return values[static_cast<std::size_t>(digit - FirstDigit)];
    }

    friend constexpr bool operator==(const DigitArray&, const DigitArray&) = default;
};

} // namespace vorlind
