#pragma once

// x86-64 only. What the processor offers the block passes beyond what the compiler's
// __builtin_cpu_supports can name, and the set every AVX-512 pass needs.

#include <cpuid.h>

namespace vorlind::detail {

// LZCNT is bit 5 of ECX in the extended features (leaf 0x80000001); not
// every compiler's __builtin_cpu_supports knows its name.
[[nodiscard]] inline bool cpuHasLzcnt() noexcept
{
    unsigned eax = 0;
    unsigned ebx = 0;
    unsigned ecx = 0;
    unsigned edx = 0;
    return __get_cpuid(0x80000001U, &eax, &ebx, &ecx, &edx) != 0 && (ecx & (1U << 5)) != 0;
}

// AVX-512 with VBMI2 compress and VPOPCNTDQ, and the bit instructions the
// passes use between blocks.
[[nodiscard]] inline bool cpuRunsAvx512Passes() noexcept
{
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
        __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("avx512vbmi") &&
        __builtin_cpu_supports("avx512vbmi2") && __builtin_cpu_supports("avx512vpopcntdq") &&
        __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("popcnt") &&
        cpuHasLzcnt();
}

} // namespace vorlind::detail
