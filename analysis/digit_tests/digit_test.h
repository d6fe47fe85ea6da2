#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vorlind {

// The digit tests: which digits of a number each one reads, and what it
// expects of them. A number's digits are read from its leading (first
// non-zero) digit on, commas and full stops skipped, so 1,234.50 reads
// 1 2 3 4 5 0 and 0.0071 reads 7 1.
enum class DigitTest {
    First,      // the leading digit, 1-9
    Second,     // the digit after it, 0-9
    FirstTwo,   // the first two, 10-99
    FirstThree, // the first three, 100-999
    LastTwo,    // the last two written, 00-99, of numbers of three digits or more
};

inline constexpr DigitTest AllDigitTests[] = {DigitTest::First, DigitTest::Second, DigitTest::FirstTwo,
                                              DigitTest::FirstThree, DigitTest::LastTwo};

// The name on the command line: "first", "second", "first-two",
// "first-three", "last-two".
[[nodiscard]] std::string_view nameOf(DigitTest test) noexcept;
[[nodiscard]] std::optional<DigitTest> digitTestNamed(std::string_view name) noexcept;

// How many bins the test has (9, 10, 90, 900, 100), and bin i (from 0) as its
// digits are written: "1", "0", "10", "100", "00".
[[nodiscard]] int binCount(DigitTest test) noexcept;
[[nodiscard]] std::string binLabel(DigitTest test, int bin);

// The digits of bin i as a value: 1-9, 0-9, 10-99, 100-999, 0-99.
[[nodiscard]] int binValue(DigitTest test, int bin) noexcept;

// The share of numbers the test expects in bin i: log10(1 + 1/n) for the
// leading digits n, the sum over d = 1..9 of log10(1 + 1/(10d + k)) for a
// second digit k, and 1 % for each pair of last two digits.
[[nodiscard]] double expectedShare(DigitTest test, int bin) noexcept;

// The limits of the mean absolute deviation for close, acceptable and
// marginally acceptable conformity published for the test; none for the last
// two digits.
struct ConformityLimits {
    double close = 0;
    double acceptable = 0;
    double marginal = 0;
};
[[nodiscard]] std::optional<ConformityLimits> conformityLimits(DigitTest test) noexcept;

} // namespace vorlind
