#pragma once

#include "analysis/scan/scan_kernels.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace vorlind::detail {

// Every kernel this machine can run: the scan suites run once per kernel, so
// a fault in one instruction set's kernel names that kernel.
inline std::vector<const ScanKernel*> kernelsHere()
{
    std::vector<const ScanKernel*> kernels;
    for (const ScanKernel& kernel : builtScanKernels()) {
        if (kernel.runsHere())
            kernels.push_back(&kernel);
    }
    return kernels;
}

// A kernel in a failure message is its name, not an address.
inline void PrintTo(const ScanKernel* kernel, std::ostream* os)
{
    *os << kernel->name;
}

// Names a test after its kernel, or after its kernel and its case's `name`.
struct KernelName {
    std::string operator()(const ::testing::TestParamInfo<const ScanKernel*>& row) const
    {
        return std::string(row.param->name);
    }

    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<std::tuple<const ScanKernel*, Case>>& row) const
    {
        return std::string(std::get<0>(row.param)->name) + "_" + std::get<1>(row.param).name;
    }
};

} // namespace vorlind::detail
