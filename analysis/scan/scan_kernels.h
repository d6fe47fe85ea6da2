#pragma once

// The ways the number scan can run, from the plain scalar loop to AVX-512.
// Internal to the core: the public entry points are in number_scan.h. Tests,
// benchmarks and fuzzers reach every kernel through here.

#include "analysis/digit_array.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace vorlind::detail {

// A kernel scans a whole range (full blocks and the tail). `insideNumber`
// carries across calls, and `counts` gains one per number that starts in the
// range, exactly as scanScalar does.
using ByteScan = void (*)(const char* begin, const char* end, DigitArray<std::int64_t>& counts,
                          bool& insideNumber) noexcept;
using UnitScan = void (*)(const char16_t* begin, const char16_t* end,
                          DigitArray<std::int64_t>& counts, bool& insideNumber) noexcept;

struct ScanKernel {
    std::string_view name; // "scalar", "sse2", "avx2", "avx512", "avx512gfni"
    ByteScan bytes;
    UnitScan units;
    bool (*runsHere)() noexcept; // does this CPU have the instructions?
};

// Every kernel built into this binary, slowest first; the scalar one runs
// everywhere.
[[nodiscard]] std::span<const ScanKernel> builtScanKernels() noexcept;

// The kernel named `forcedName` if it is built and runs here, otherwise the
// fastest that runs here (so an unknown or unsupported name falls back).
[[nodiscard]] const ScanKernel& chooseScanKernel(const char* forcedName) noexcept;

// Chosen once, at first use: chooseScanKernel(getenv("VORLIND_SCAN_KERNEL")).
[[nodiscard]] const ScanKernel& activeScanKernel() noexcept;

// The kernels themselves, each in its own file and compiled for its
// instruction set with a target attribute.
void scanBytesSse2(const char* begin, const char* end, DigitArray<std::int64_t>& counts,
                   bool& insideNumber) noexcept;
void scanUnitsSse2(const char16_t* begin, const char16_t* end, DigitArray<std::int64_t>& counts,
                   bool& insideNumber) noexcept;
void scanBytesAvx2(const char* begin, const char* end, DigitArray<std::int64_t>& counts,
                   bool& insideNumber) noexcept;
void scanUnitsAvx2(const char16_t* begin, const char16_t* end, DigitArray<std::int64_t>& counts,
                   bool& insideNumber) noexcept;
void scanBytesAvx512(const char* begin, const char* end, DigitArray<std::int64_t>& counts,
                     bool& insideNumber) noexcept;
void scanUnitsAvx512(const char16_t* begin, const char16_t* end,
                     DigitArray<std::int64_t>& counts, bool& insideNumber) noexcept;
void scanBytesAvx512Gfni(const char* begin, const char* end, DigitArray<std::int64_t>& counts,
                         bool& insideNumber) noexcept;
void scanUnitsAvx512Gfni(const char16_t* begin, const char16_t* end,
                         DigitArray<std::int64_t>& counts, bool& insideNumber) noexcept;

} // namespace vorlind::detail
