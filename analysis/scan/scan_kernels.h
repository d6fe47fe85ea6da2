#pragma once

// The ways the number scan can run, from SWAR in plain 64-bit words to
// AVX-512, and which of them runs. Internal to the core: the public entry
// points are in number_scan.h. Tests, benchmarks and fuzzers reach every
// kernel through here.

#include "analysis/digit_array.h"
#include "analysis/leading_digit_tally.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace vorlind::detail {

// A kernel scans a whole range (full blocks and the tail). `insideNumber`
// carries across calls, and `counts` gains one per number that starts in the
// range, exactly as scanPlain (plain_scan.h) does.
using ByteScan = void (*)(const char* begin, const char* end, DigitArray<std::int64_t>& counts,
                          bool& insideNumber) noexcept;
using UnitScan = void (*)(const char16_t* begin, const char16_t* end, DigitArray<std::int64_t>& counts,
                          bool& insideNumber) noexcept;

struct ScanKernel {
    std::string_view name; // "swar", "sse2", "avx2", "avx512", "avx512gfni"
    ByteScan bytes;
    UnitScan units;
    bool (*runsHere)() noexcept; // does this CPU have the instructions?
};

// Every kernel built into this binary, slowest first; the SWAR one runs
// everywhere.
[[nodiscard]] std::span<const ScanKernel> builtScanKernels() noexcept;

// The kernel for a forced name (nullptr or "" when none is forced), and why
// the name was not followed: `refusal` is empty when it was, or when none was
// given. An unknown or unsupported name gets the fastest kernel that runs here.
struct KernelChoice {
    const ScanKernel* kernel;
    std::string_view refusal;
};
[[nodiscard]] KernelChoice chooseScanKernel(const char* forcedName) noexcept;

// Chosen once, at the first scan, from VORLIND_SCAN_KERNEL; a refused name is
// reported on stderr then, and only then.
[[nodiscard]] const ScanKernel& activeScanKernel() noexcept;

// A tally from the counts a kernel leaves.
[[nodiscard]] LeadingDigitTally totalled(const DigitArray<std::int64_t>& counts) noexcept;

// A whole text through one kernel, as scanLeadingDigits does with the active one.
[[nodiscard]] LeadingDigitTally scanWith(const ScanKernel& kernel, std::string_view text) noexcept;
[[nodiscard]] LeadingDigitTally scanWith(const ScanKernel& kernel, std::u16string_view text) noexcept;

// The kernels themselves, each the block loop (block_loop.h) over the steps of
// one instruction set, in a file of its own compiled for that instruction set
// with a target attribute.
struct KernelScans {
    ByteScan bytes;
    UnitScan units;
};
[[nodiscard]] KernelScans swarScans() noexcept;
[[nodiscard]] KernelScans sse2Scans() noexcept;
[[nodiscard]] KernelScans avx2Scans() noexcept;
[[nodiscard]] KernelScans avx512Scans() noexcept;
[[nodiscard]] KernelScans avx512GfniScans() noexcept;

} // namespace vorlind::detail
