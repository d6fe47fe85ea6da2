#pragma once

#include "analysis/digit_array.h"

#include <cstdint>

namespace vorlind {

// How many numbers a text holds, and how many of them lead with each digit.
// Counts are 64-bit so that a paste of many megabytes cannot overflow them.
struct LeadingDigitTally {
    DigitArray<std::int64_t> counts;
    std::int64_t total = 0;

    friend constexpr bool operator==(const LeadingDigitTally&, const LeadingDigitTally&) = default;
};

} // namespace vorlind
