/*
 * Checks how the scan picks its kernel. SWAR is built first and runs on every CPU; with no name
 * the last of kernelsHere() is taken as the fastest. A forced name wins only if that kernel runs
 * on this CPU, and any other name falls back to the fastest with a refusal. Two death tests set
 * VORLIND_SCAN_KERNEL in a fresh process: one sees the refusal printed once, the other sees
 * nothing printed.
 */
#include "analysis/scan/number_scan.h"
#include "analysis/scan/scan_kernels.h"

#include "kernels_here.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace vorlind::detail {
namespace {

TEST(ScanKernels, SwarIsBuiltFirstAndRunsEverywhere)
{
    ASSERT_FALSE(builtScanKernels().empty());
    EXPECT_EQ(builtScanKernels().front().name, "swar");
    EXPECT_TRUE(builtScanKernels().front().runsHere());
}

TEST(ScanKernels, WithNoNameTheFastestHereRuns)
{
    const ScanKernel* fastest = kernelsHere().back();
    // A null pointer and an empty string both count as no name.
    for (const char* none : {static_cast<const char*>(nullptr), ""}) {
        const KernelChoice choice = chooseScanKernel(none);
        EXPECT_EQ(choice.kernel, fastest);
        EXPECT_TRUE(choice.refusal.empty()) << choice.refusal;
    }
}

TEST(ScanKernels, ForcedNameWinsOnlyWhenItRunsHere)
{
    const ScanKernel* fastest = kernelsHere().back();
    for (const ScanKernel& kernel : builtScanKernels()) {
        const std::string name(kernel.name);
        const KernelChoice choice = chooseScanKernel(name.c_str());
        // Each built kernel is tried by name: it is chosen if it runs here, else the fastest is
        // used and the reason given.
        if (kernel.runsHere()) {
            EXPECT_EQ(choice.kernel, &kernel) << name;
            EXPECT_TRUE(choice.refusal.empty()) << name;
        } else {
            EXPECT_EQ(choice.kernel, fastest) << name;
            EXPECT_EQ(choice.refusal, "this CPU lacks its instructions") << name;
        }
    }
}

// Names must match exactly; "scalar" was the SWAR kernel's old name.
TEST(ScanKernels, UnknownNamesAreRefusedForTheFastest)
{
    const ScanKernel* fastest = kernelsHere().back();
    // Matching is exact, so case and a trailing space make a name unknown.
    for (const char* unknown : {"no-such-kernel", "scalar", "plain", "AVX2", "avx2 ", "sse"}) {
        const KernelChoice choice = chooseScanKernel(unknown);
        EXPECT_EQ(choice.kernel, fastest) << unknown;
        EXPECT_EQ(choice.refusal, "no kernel of that name is built") << unknown;
    }
}

// The scan reads VORLIND_SCAN_KERNEL at its first use. Each case runs in a
// fresh process (the threadsafe death-test style re-runs the test binary), so
// the choice is made there for the first time.
TEST(ScanKernelsDeathTest, ARefusedNameIsReportedOnceOnStderr)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string fastest(kernelsHere().back()->name);
    // The pattern is anchored at both ends, so stderr must hold that one line once, although the
    // child scans three times.
    EXPECT_EXIT(
        {
            setenv("VORLIND_SCAN_KERNEL", "no-such-kernel", 1);
            const bool right =
                scanLeadingDigits("12 34") == scanLeadingDigits(u"1 3") && scanLeadingDigits("5").total == 1;
            std::exit(right ? 0 : 1);
        },
        ::testing::ExitedWithCode(0),
        "^VORLIND_SCAN_KERNEL=no-such-kernel: no kernel of that name is built; scanning with " + fastest + "\n$");
}

TEST(ScanKernelsDeathTest, AForcedNameThatRunsHereIsUsedSilently)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // "^$" requires stderr to stay empty; "7 0.8" counts as two numbers.
    EXPECT_EXIT(
        {
            setenv("VORLIND_SCAN_KERNEL", "swar", 1);
            std::exit(activeScanKernel().name == "swar" && scanLeadingDigits("7 0.8").total == 2 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "^$");
}

} // namespace
} // namespace vorlind::detail
