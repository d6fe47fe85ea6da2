#pragma once

#include <array>
#include <charconv>
#include <string>

namespace vorlind {

// A number in fixed-point with a full stop and `decimals` places, whatever
// the locale: what the command line's rows print for scripts.
[[nodiscard]] inline std::string fixedPoint(double value, int decimals)
{
    std::array<char, 64> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
    if (error != std::errc{})
        return "?";
    return std::string(buffer.data(), end);
}

} // namespace vorlind
