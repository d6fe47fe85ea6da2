/*
 * Keeps each digit test's fixed facts in one table and derives names, bin counts, bin values,
 * labels, expected shares and conformity limits from it. factsOf indexes the table by the
 * enumerator's integer value, so the rows must follow the order in which DigitTest declares its
 * tests.
 */
#include "analysis/digit_tests/digit_test.h"

#include <cmath>

namespace vorlind {

namespace {

struct TestFacts {
    DigitTest test;
    std::string_view name;
    int bins;
    int firstValue; // the value of bin 0
    int width;      // digits written in a label, zeros before
};

// The row order must match the DigitTest declaration, because factsOf indexes by
// static_cast<int>(test).
constexpr TestFacts Facts[] = {
    {DigitTest::First, "first", 9, 1, 1},          {DigitTest::Second, "second", 10, 0, 1},
    {DigitTest::FirstTwo, "first-two", 90, 10, 2}, {DigitTest::FirstThree, "first-three", 900, 100, 3},
    {DigitTest::LastTwo, "last-two", 100, 0, 2},
};

[[nodiscard]] constexpr const TestFacts& factsOf(DigitTest test) noexcept
{
    return Facts[static_cast<int>(test)];
}

// leading must be positive: 1 gives log10 2 ≈ 0.301, and 9 gives ≈ 0.046.
[[nodiscard]] double leadingShare(int leading) noexcept
{
    return std::log10(1.0 + 1.0 / leading);
}

} // namespace

std::string_view nameOf(DigitTest test) noexcept
{
    return factsOf(test).name;
}

std::optional<DigitTest> digitTestNamed(std::string_view name) noexcept
{
    for (const TestFacts& facts : Facts) {
        if (facts.name == name)
            return facts.test;
    }
    return std::nullopt;
}

int binCount(DigitTest test) noexcept
{
    return factsOf(test).bins;
}

int binValue(DigitTest test, int bin) noexcept
{
    // FirstTwo bin 39 has the value 10 + 39 = 49.
    return factsOf(test).firstValue + bin;
}

std::string binLabel(DigitTest test, int bin)
{
    std::string label = std::to_string(binValue(test, bin));
    const auto width = static_cast<std::size_t>(factsOf(test).width);
    // Zeros go in front up to the test's width: LastTwo bin 5 is labelled "05".
    if (label.size() < width)
        label.insert(0, width - label.size(), '0');
    return label;
}

double expectedShare(DigitTest test, int bin) noexcept
{
    const int value = binValue(test, bin);
    switch (test) {
    case DigitTest::First:
    case DigitTest::FirstTwo:
    case DigitTest::FirstThree:
        return leadingShare(value);
    case DigitTest::Second: {
        double share = 0;
        // Second digit k is summed over first digits 1 to 9: for k = 0 this gives ≈ 0.1197.
        for (int d = 1; d <= 9; ++d)
            share += leadingShare(10 * d + value);
        return share;
    }
    case DigitTest::LastTwo:
        // The last two digits are expected to be spread evenly over 100 bins.
        return 0.01;
    }
    return 0;
}

std::optional<ConformityLimits> conformityLimits(DigitTest test) noexcept
{
    switch (test) {
    case DigitTest::First:
        return ConformityLimits{0.006, 0.012, 0.015};
    case DigitTest::Second:
        return ConformityLimits{0.008, 0.010, 0.012};
    case DigitTest::FirstTwo:
        return ConformityLimits{0.0012, 0.0018, 0.0022};
    case DigitTest::FirstThree:
        return ConformityLimits{0.00036, 0.00044, 0.00050};
    case DigitTest::LastTwo:
        // With no limits, BinFit leaves its band empty.
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace vorlind
