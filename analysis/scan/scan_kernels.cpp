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
    __builtin_cpu_init();
    return __builtin_cpu_supports("sse2");
}

bool hasAvx2() noexcept
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") &&
           __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt");
}

bool hasAvx512() noexcept
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
           __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2") &&
           __builtin_cpu_supports("popcnt");
}

bool hasAvx512Gfni() noexcept
{
    return hasAvx512() && __builtin_cpu_supports("gfni") &&
           __builtin_cpu_supports("avx512bitalg");
}
#endif

constexpr std::array kernels{
    ScanKernel{"swar", scanBytesSwar, scanUnitsSwar, always},
#if defined(__x86_64__)
    ScanKernel{"sse2", scanBytesSse2, scanUnitsSse2, hasSse2},
    ScanKernel{"avx2", scanBytesAvx2, scanUnitsAvx2, hasAvx2},
    ScanKernel{"avx512", scanBytesAvx512, scanUnitsAvx512, hasAvx512},
    ScanKernel{"avx512gfni", scanBytesAvx512Gfni, scanUnitsAvx512Gfni, hasAvx512Gfni},
#endif
};

} // namespace

std::span<const ScanKernel> builtScanKernels() noexcept
{
    return kernels;
}

KernelChoice chooseScanKernel(const char* forcedName) noexcept
{
    const ScanKernel* fastest = &kernels.front();
    for (const ScanKernel& kernel : kernels) {
        if (kernel.runsHere())
            fastest = &kernel;
    }
    if (forcedName == nullptr || *forcedName == '\0')
        return {fastest, {}};
    for (const ScanKernel& kernel : kernels) {
        if (kernel.name == forcedName) {
            if (kernel.runsHere())
                return {&kernel, {}};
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
