#pragma once

#include "analysis/leading_digit_tally.h"

#include <ostream>
#include <string_view>

namespace vorlind {

// A tally written as the leading digits of its numbers, in any order: "142"
// is three numbers leading with 1, 4 and 2. Keeps test tables readable.
inline LeadingDigitTally tallyOfLeadingDigits(std::string_view digits)
{
    LeadingDigitTally tally;
    for (const char c : digits) {
        ++tally.counts[c - '0'];
        ++tally.total;
    }
    return tally;
}

template <typename T>
void PrintTo(const DigitArray<T>& values, std::ostream* os)
{
    *os << '{';
    for (int d = FirstDigit; d <= LastDigit; ++d)
        *os << (d == FirstDigit ? "" : " ") << values[d];
    *os << '}';
}

inline void PrintTo(const LeadingDigitTally& tally, std::ostream* os)
{
    *os << "{total " << tally.total << ", counts ";
    PrintTo(tally.counts, os);
    *os << '}';
}

} // namespace vorlind
