#pragma once

// Writes numbers into the benchmarks' generated texts, quickly and the same
// way in every benchmark: `grouped` puts a comma between thousands.

#include <cstdint>
#include <string>

namespace vorlind::bench {

inline void appendNumber(std::string& out, std::uint64_t value, bool grouped)
{
    char digits[24];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (int i = n - 1; i >= 0; --i) {
        out.push_back(digits[i]);
        if (grouped && i > 0 && i % 3 == 0)
            out.push_back(',');
    }
}

} // namespace vorlind::bench
