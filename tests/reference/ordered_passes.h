#pragma once

// The slow, literal form of the number scan, kept only as the tests' oracle:
// whole-string passes in a fixed order, exactly as the behaviour is defined,
// with no cleverness that could share a fault with the real scan.

#include "analysis/leading_digit_tally.h"

#include <string>
#include <string_view>

namespace vorlind::reference {

inline void replaceAll(std::string& s, std::string_view from, std::string_view to)
{
    std::string out;
    out.reserve(s.size());
    std::size_t at = 0;
    for (std::size_t hit; (hit = s.find(from, at)) != std::string::npos; at = hit + from.size()) {
        out.append(s, at, hit - at);
        out.append(to);
    }
    out.append(s, at, std::string::npos);
    s = std::move(out);
}

inline LeadingDigitTally orderedPassesScan(std::string_view text)
{
    // Frame the text in spaces.
    // (Appended piece by piece: GCC 12 at -O3 warns falsely about
    // `" " + std::string(text)`.)
    std::string work(1, ' ');
    work.append(text);
    work.push_back(' ');

    // Commas, full stops and zeros go, leaving no gap.
    replaceAll(work, ",", "");
    replaceAll(work, ".", "");
    replaceAll(work, "0", "");

    // Every code but the digits 1-9 becomes a space, one code at a time.
    for (int code = 0; code <= 255; ++code) {
        if (code >= '0' && code <= '9')
            continue;
        replaceAll(work, std::string(1, static_cast<char>(code)), " ");
    }

    // Collapse runs of spaces until none is left.
    while (work.find("  ") != std::string::npos)
        replaceAll(work, "  ", " ");

    // Walk the runs: each space before the last two characters starts one.
    LeadingDigitTally tally;
    const std::size_t length = work.size(); // 1-based positions below
    std::size_t pos = 1;
    while (pos + 1 < length && pos > 0) {
        ++tally.total;
        const int digit = work[pos] - '0'; // character at position pos + 1
        ++tally.counts[digit];
        const std::size_t space = work.find(' ', pos);
        pos = space == std::string::npos ? 0 : space + 1;
    }
    return tally;
}

// UTF-16 text meets the byte oracle through an explicit narrowing: a code
// unit that is not a byte becomes 255, which separates like any letter.
inline LeadingDigitTally orderedPassesScan(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (const char16_t unit : text)
        bytes.push_back(static_cast<char>(unit < 256 ? unit : 255));
    return orderedPassesScan(bytes);
}

} // namespace vorlind::reference
