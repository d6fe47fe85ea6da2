#pragma once

#include <gtest/gtest.h>

#include <string>

namespace vorlind {

// Names a parameterised test after its case's `name`, so a failure says which
// row of a table broke.
struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& row) const
    {
        return row.param.name;
    }
};

} // namespace vorlind
