#include "analysis/scan/scan_kernels.h"

#include "analysis/scan/scalar_scan.h"

#include <array>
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
    ScanKernel{"scalar", scanBytesSwar, scanUnitsSwar, always},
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

const ScanKernel& chooseScanKernel(const char* forcedName) noexcept
{
    if (forcedName != nullptr) {
        for (const ScanKernel& kernel : kernels) {
            if (kernel.name == forcedName && kernel.runsHere())
                return kernel;
        }
    }
    const ScanKernel* fastest = &kernels.front();
    for (const ScanKernel& kernel : kernels) {
        if (kernel.runsHere())
            fastest = &kernel;
    }
    return *fastest;
}

const ScanKernel& activeScanKernel() noexcept
{
    static const ScanKernel& active = chooseScanKernel(std::getenv("VORLIND_SCAN_KERNEL"));
    return active;
}

} // namespace vorlind::detail
