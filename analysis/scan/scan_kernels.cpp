/*
 * Lists the kernels built for this target and picks the one that runs. builtScanKernels keeps them
 * in one static array, slowest first, each paired with a CPU check. chooseScanKernel takes the
 * last kernel whose check passes, unless a forced name is found and its check passes too.
 * activeScanKernel makes that choice once, from the environment, and hands the same kernel to
 * every later scan.
 */
#include "analysis/scan/scan_kernels.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace vorlind::detail {

namespace {

bool always() noexcept
{
    return true;
}

#if defined(__x86_64__)
bool hasSse2() noexcept
{
    // __builtin_cpu_init has to run before __builtin_cpu_supports can be relied on; calling it in
    // each check lets the checks run in any order.
    __builtin_cpu_init();
    return __builtin_cpu_supports("sse2");
}

bool hasAvx2() noexcept
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2") &&
        __builtin_cpu_supports("popcnt");
}

bool hasAvx512() noexcept
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("bmi") &&
        __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt");
}

bool hasAvx512Gfni() noexcept
{
    // hasAvx512 runs first and initialises the CPU data, and on a CPU without AVX-512 the && stops
    // there.
    return hasAvx512() && __builtin_cpu_supports("gfni") && __builtin_cpu_supports("avx512bitalg");
}
#endif

ScanKernel kernel(std::string_view name, KernelScans scans, bool (*runsHere)() noexcept) noexcept
{
    return {name, scans.bytes, scans.units, runsHere};
}

} // namespace

std::span<const ScanKernel> builtScanKernels() noexcept
{
    static const std::array kernels
    {
        kernel("swar", swarScans(), always),
#if defined(__x86_64__)
            kernel("sse2", sse2Scans(), hasSse2), kernel("avx2", avx2Scans(), hasAvx2),
            kernel("avx512", avx512Scans(), hasAvx512), kernel("avx512gfni", avx512GfniScans(), hasAvx512Gfni),
#endif
    };
    return kernels;
}

KernelChoice chooseScanKernel(const char* forcedName) noexcept
{
    const std::span<const ScanKernel> kernels = builtScanKernels();
    // The SWAR kernel at the front is the fallback. Since the array is slowest first, the last
    // kernel whose check passes wins: on a CPU with AVX2 but no AVX-512, that is avx2.
    const ScanKernel* fastest = &kernels.front();
    for (const ScanKernel& built : kernels) {
        if (built.runsHere())
            fastest = &built;
    }
    if (forcedName == nullptr || *forcedName == '\0')
        return {fastest, {}};
    for (const ScanKernel& built : kernels) {
        if (built.name == forcedName) {
            if (built.runsHere())
                return {&built, {}};
            return {fastest, "this CPU lacks its instructions"};
        }
    }
    return {fastest, "no kernel of that name is built"};
}

const ScanKernel& activeScanKernel() noexcept
{
    // Once, so that a refused name is reported once, however many scans follow.
    static const ScanKernel& active = []() -> const ScanKernel& {
        const char* forcedName = std::getenv("VORLIND_SCAN_KERNEL");
        const KernelChoice choice = chooseScanKernel(forcedName);
        if (!choice.refusal.empty()) {
            std::fprintf(stderr, "VORLIND_SCAN_KERNEL=%s: %.*s; scanning with %.*s\n", forcedName,
                         static_cast<int>(choice.refusal.size()), choice.refusal.data(),
                         static_cast<int>(choice.kernel->name.size()), choice.kernel->name.data());
        }
        return *choice.kernel;
    }();
    return active;
}

} // namespace vorlind::detail
