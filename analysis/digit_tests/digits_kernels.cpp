/*
 * Gathers the built passes into one static table, slowest first: the plain pass, and on x86-64 the
 * SSE2, AVX2 and AVX-512 block passes. On first use it picks the last pass whose check says this
 * CPU runs it. tallyDigitsWith runs a whole text through one pass from empty counts with no number
 * open, then ends any number still open.
 */
#include "analysis/digit_tests/digits_kernels.h"

#include <array>

#if defined(__x86_64__)
#include "analysis/cpu_features.h"
#endif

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
    // The AVX2 block pass also needs BMI, BMI2, POPCNT and LZCNT, so each is checked here.
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2") &&
        __builtin_cpu_supports("popcnt") && cpuHasLzcnt();
}
#endif

template <typename Unit>
void plainPass(const Unit* begin, const Unit* end, DigitsCounts& counts, DigitsScan::OpenNumber& open) noexcept
{
    tallyDigitsPlain(begin, end, counts, open);
}

DigitsKernel kernel(std::string_view name, DigitsPasses passes, bool (*runsHere)() noexcept) noexcept
{
    return {name, passes.bytes, passes.units, runsHere};
}

template <typename Unit>
DigitsTally tallyWith(const DigitsKernel& kernel, std::basic_string_view<Unit> text) noexcept
{
    DigitsCounts counts;
    DigitsScan::OpenNumber open;
    // Byte text goes to the byte pass and UTF-16 text to the unit pass; if constexpr compiles only
    // the call that matches the pointer type.
    if constexpr (sizeof(Unit) == 1)
        kernel.bytes(text.data(), text.data() + text.size(), counts, open);
    else
        kernel.units(text.data(), text.data() + text.size(), counts, open);
    // A text ending inside a number, as "12 345" does, leaves it in open, and tallyOf counts it.
    return tallyOf(counts, open);
}

} // namespace

std::span<const DigitsKernel> builtDigitsKernels() noexcept
{
    static const std::array kernels
    {
        kernel("plain", {plainPass<char>, plainPass<char16_t>}, always),
#if defined(__x86_64__)
            kernel("sse2", sse2DigitsPasses(), hasSse2), kernel("avx2", avx2DigitsPasses(), hasAvx2),
            kernel("avx512", avx512DigitsPasses(), digitsAvx512RunsHere),
#endif
    };
    return kernels;
}

const DigitsKernel& activeDigitsKernel() noexcept
{
    // A function-local static, so the choice is made once, and the language makes its first
    // initialisation thread-safe.
    static const DigitsKernel& active = []() -> const DigitsKernel& {
        const std::span<const DigitsKernel> kernels = builtDigitsKernels();
        // The plain pass is first and always runs, so fastest is never left without a pass; a
        // later match overrides an earlier one.
        const DigitsKernel* fastest = &kernels.front();
        for (const DigitsKernel& built : kernels) {
            if (built.runsHere())
                fastest = &built;
        }
        return *fastest;
    }();
    return active;
}

DigitsTally tallyDigitsWith(const DigitsKernel& kernel, std::string_view text) noexcept
{
    return tallyWith(kernel, text);
}

DigitsTally tallyDigitsWith(const DigitsKernel& kernel, std::u16string_view text) noexcept
{
    return tallyWith(kernel, text);
}

} // namespace vorlind::detail
