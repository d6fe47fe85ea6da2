#pragma once

// The ways the digit tests' pass can run, the plain one and the block passes
// of each instruction set, and which of them runs. Internal to the core: the
// public entry points are in digits_tally.h. Tests, benchmarks and fuzzers
// reach every pass through here.

#include "analysis/digit_tests/digits_plain.h"
#include "analysis/digit_tests/digits_tally.h"

#include <span>
#include <string_view>

namespace vorlind::detail {

// A pass over a whole range, with the same contract as tallyDigitsPlain.
using DigitsBytePass = void (*)(const char* begin, const char* end, DigitsCounts& counts,
                                DigitsScan::OpenNumber& open) noexcept;
using DigitsUnitPass = void (*)(const char16_t* begin, const char16_t* end, DigitsCounts& counts,
                                DigitsScan::OpenNumber& open) noexcept;

struct DigitsKernel {
    std::string_view name; // "plain", "sse2", "avx2", "avx512"
    DigitsBytePass bytes;
    DigitsUnitPass units;
    bool (*runsHere)() noexcept; // does this CPU have the instructions?
};

// Every pass built into this binary, slowest first; the plain one runs
// everywhere.
[[nodiscard]] std::span<const DigitsKernel> builtDigitsKernels() noexcept;

// The fastest pass this CPU runs, chosen once.
[[nodiscard]] const DigitsKernel& activeDigitsKernel() noexcept;

// A whole text through one pass, as tallyDigits does with the active one.
[[nodiscard]] DigitsTally tallyDigitsWith(const DigitsKernel& kernel, std::string_view text) noexcept;
[[nodiscard]] DigitsTally tallyDigitsWith(const DigitsKernel& kernel, std::u16string_view text) noexcept;

struct DigitsPasses {
    DigitsBytePass bytes;
    DigitsUnitPass units;
};
[[nodiscard]] DigitsPasses sse2DigitsPasses() noexcept;
[[nodiscard]] DigitsPasses avx2DigitsPasses() noexcept;
// Two rounds over packed digits rather than a step per number
// (digits_avx512.cpp): AVX-512 with VBMI2, VPOPCNTDQ and BMI2.
[[nodiscard]] DigitsPasses avx512DigitsPasses() noexcept;
[[nodiscard]] bool digitsAvx512RunsHere() noexcept;

} // namespace vorlind::detail
