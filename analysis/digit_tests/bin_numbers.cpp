/*
 * Finds which digit-test bin a written number falls in, and where such numbers stand in a text.
 * forEachNumber splits the text into runs of digits, commas and full stops, drops runs with no
 * digit 1-9, and trims the points at each end. readDigits boils a number down to its first three
 * significant digits, its digit count and its last two digits, and binOfDigits maps that to a bin.
 * numbersInBin keeps the numbers of one bin, and occurrencesOf keeps exact written matches. The
 * public functions only choose between the char and char16_t forms.
 */
#include "analysis/digit_tests/bin_numbers.h"

#include <string>
#include <type_traits>

namespace vorlind {

namespace {

template <typename Unit>
[[nodiscard]] constexpr bool isInRun(Unit c) noexcept
{
    return (c >= Unit('0') && c <= Unit('9')) || c == Unit(',') || c == Unit('.');
}

template <typename Unit>
[[nodiscard]] constexpr bool isPoint(Unit c) noexcept
{
    return c == Unit(',') || c == Unit('.');
}

// What the tests read of a number: its first three digits from the leading
// one (fewer when it has fewer), how many it has, and its last two.
struct ReadDigits {
    int lead = 0; // 0: no leading digit, no number
    // Counts digits from the leading one on, zeros after it included: "0.0071" gives 2.
    int count = 0;
    int lastTwo = 0;
};

template <typename Unit>
[[nodiscard]] ReadDigits readDigits(std::basic_string_view<Unit> number) noexcept
{
    ReadDigits read;
    int lastDigit = 0;
    for (const Unit c : number) {
        if (c < Unit('0') || c > Unit('9'))
            continue;
        const int digit = static_cast<int>(c - Unit('0'));
        // Zeros are skipped only before the leading digit. "1,234.50" reads lead 123, count 6,
        // lastTwo 50.
        if (read.lead == 0 && digit == 0)
            continue;
        ++read.count;
        if (read.count <= 3)
            read.lead = read.lead * 10 + digit;
        // Built from the digit before, so one digit alone gives a lastTwo equal to that digit;
        // binOfDigits uses lastTwo only when count >= 3.
        read.lastTwo = lastDigit * 10 + digit;
        lastDigit = digit;
    }
    return read;
}

[[nodiscard]] std::optional<int> binOfDigits(DigitTest test, const ReadDigits& read) noexcept
{
    if (read.lead == 0)
        return std::nullopt;
    // lead holds up to three digits, so with three or more the first two are lead / 10: 123 gives
    // 12, which is Second bin 2 and FirstTwo bin 2.
    const int firstTwo = read.count >= 3 ? read.lead / 10 : read.lead;
    switch (test) {
    case DigitTest::First:
        // The leading digit is lead cut to its first digit, less one: "49" gives 4, bin 3.
        return (read.count >= 3 ? read.lead / 100 : read.count == 2 ? read.lead / 10 : read.lead) - 1;
    case DigitTest::Second:
        return read.count >= 2 ? std::optional<int>(firstTwo % 10) : std::nullopt;
    case DigitTest::FirstTwo:
        return read.count >= 2 ? std::optional<int>(firstTwo - 10) : std::nullopt;
    case DigitTest::FirstThree:
        return read.count >= 3 ? std::optional<int>(read.lead - 100) : std::nullopt;
    case DigitTest::LastTwo:
        return read.count >= 3 ? std::optional<int>(read.lastTwo) : std::nullopt;
    }
    // Reached only for a test value outside the enumerators.
    return std::nullopt;
}

// Calls `visit(extent, number)` for every number of the text, in order: each
// run of digits, commas and full stops that holds a digit 1-9, less the
// points at its ends (number_extents.h).
template <typename Unit, typename Visit>
void forEachNumber(std::basic_string_view<Unit> text, Visit visit)
{
    std::size_t at = 0;
    while (at < text.size()) {
        if (!isInRun(text[at])) {
            ++at;
            continue;
        }
        std::size_t begin = at;
        // text.size() marks that no digit 1-9 has been seen in the run yet.
        std::size_t leading = text.size();
        for (; at < text.size() && isInRun(text[at]); ++at) {
            if (leading == text.size() && text[at] >= Unit('1') && text[at] <= Unit('9'))
                leading = at;
        }
        // A run like "0.00" or "," yields no number; at is already past it, so the scan resumes
        // after the run.
        if (leading == text.size())
            continue;
        std::size_t end = at;
        // Neither loop can run off the run: the digit at leading stops begin at or before it, and
        // stops end just after it.
        while (isPoint(text[begin]))
            ++begin;
        while (isPoint(text[end - 1]))
            --end;
        // The extent is in units of the text, and its digit comes from the first 1-9 in the run.
        visit(NumberExtent{begin, end, static_cast<int>(text[leading] - Unit('0'))}, text.substr(begin, end - begin));
    }
}

template <typename Unit>
[[nodiscard]] std::vector<NumberExtent> inBin(std::basic_string_view<Unit> text, DigitTest test, int bin)
{
    std::vector<NumberExtent> numbers;
    forEachNumber(text, [&](const NumberExtent& extent, std::basic_string_view<Unit> number) {
        // A nullopt bin compares unequal to every int, so numbers with too few digits are never
        // kept.
        if (binOfDigits(test, readDigits(number)) == bin)
            numbers.push_back(extent);
    });
    return numbers;
}

template <typename Unit>
[[nodiscard]] std::vector<NumberExtent> occurrences(std::basic_string_view<Unit> text, std::string_view written)
{
    std::vector<NumberExtent> numbers;
    forEachNumber(text, [&](const NumberExtent& extent, std::basic_string_view<Unit> number) {
        // Only whole trimmed runs are compared, so "21,000" never matches "1,000", while "1,000."
        // in the text matches "1,000".
        if (number.size() != written.size())
            return;
        for (std::size_t i = 0; i < number.size(); ++i) {
            if (number[i] != static_cast<Unit>(written[i]))
                return;
        }
        numbers.push_back(extent);
    });
    return numbers;
}

} // namespace

std::optional<int> binOf(DigitTest test, std::string_view number) noexcept
{
    return binOfDigits(test, readDigits(number));
}

std::vector<NumberExtent> numbersInBin(std::string_view text, DigitTest test, int bin)
{
    return inBin(text, test, bin);
}

std::vector<NumberExtent> numbersInBin(std::u16string_view text, DigitTest test, int bin)
{
    return inBin(text, test, bin);
}

std::vector<NumberExtent> occurrencesOf(std::string_view text, std::string_view written)
{
    return occurrences(text, written);
}

std::vector<NumberExtent> occurrencesOf(std::u16string_view text, std::string_view written)
{
    return occurrences(text, written);
}

} // namespace vorlind
