#include "analysis/find/number_extents.h"

#include "analysis/scan/number_scan.h"

#include <algorithm>
#include <cstring>

namespace vorlind {

namespace {

constexpr std::size_t NotFound = static_cast<std::size_t>(-1);

// The same character classes as the scan: a digit 1-9 leads or extends a
// number, a zero, comma or point joins, anything else splits. Compared as
// they come, so a negative char or a unit outside ASCII is never a digit.
template <typename Unit>
[[nodiscard]] constexpr bool isLeadingDigit(Unit c) noexcept
{
    return c >= Unit('1') && c <= Unit('9');
}

template <typename Unit>
[[nodiscard]] constexpr bool isJoiner(Unit c) noexcept
{
    return c == Unit('0') || c == Unit(',') || c == Unit('.');
}

template <typename Unit>
[[nodiscard]] constexpr bool isPoint(Unit c) noexcept
{
    return c == Unit(',') || c == Unit('.');
}

template <typename Unit>
[[nodiscard]] constexpr bool isInNumber(Unit c) noexcept
{
    return isLeadingDigit(c) || isJoiner(c);
}

// The first `target` at or after `from`, and the last one in [start, before).
// Bytes go to the C library, which reads them a vector at a time.
[[nodiscard]] std::size_t findForward(std::string_view text, std::size_t from, char target) noexcept
{
    if (from >= text.size())
        return NotFound;
    const void* hit = std::memchr(text.data() + from, target, text.size() - from);
    return hit == nullptr ? NotFound : static_cast<std::size_t>(static_cast<const char*>(hit) - text.data());
}

[[nodiscard]] std::size_t findBackward(std::string_view text, std::size_t start, std::size_t before,
                                       char target) noexcept
{
    const void* hit = ::memrchr(text.data() + start, target, before - start);
    return hit == nullptr ? NotFound : static_cast<std::size_t>(static_cast<const char*>(hit) - text.data());
}

// Code units have no such call. A block is tested whole, with no early exit,
// which the compiler turns into a few vector compares; only the block that
// holds the target is read unit by unit.
constexpr std::size_t UnitBlock = 32;

[[nodiscard]] bool blockHolds(const char16_t* block, char16_t target) noexcept
{
    unsigned holds = 0;
    for (std::size_t i = 0; i < UnitBlock; ++i)
        holds |= static_cast<unsigned>(block[i] == target);
    return holds != 0;
}

[[nodiscard]] std::size_t findForward(std::u16string_view text, std::size_t from, char16_t target) noexcept
{
    const char16_t* units = text.data();
    std::size_t i = from;
    while (i < text.size() && text.size() - i >= UnitBlock && !blockHolds(units + i, target))
        i += UnitBlock;
    for (; i < text.size(); ++i) {
        if (units[i] == target)
            return i;
    }
    return NotFound;
}

[[nodiscard]] std::size_t findBackward(std::u16string_view text, std::size_t start, std::size_t before,
                                       char16_t target) noexcept
{
    const char16_t* units = text.data();
    std::size_t i = before;
    while (i - start >= UnitBlock && !blockHolds(units + i - UnitBlock, target))
        i -= UnitBlock;
    while (i > start) {
        if (units[--i] == target)
            return i;
    }
    return NotFound;
}

// Where the joiners just before `position` begin: the walk back stops at a
// digit, a separator or the start of the text.
template <typename Unit>
[[nodiscard]] std::size_t joinersBefore(std::basic_string_view<Unit> text, std::size_t position) noexcept
{
    while (position > 0 && isJoiner(text[position - 1]))
        --position;
    return position;
}

// One past the last digit of the number that leads at `leading`: the run
// goes on through digits and joiners, then gives back its trailing points.
template <typename Unit>
[[nodiscard]] std::size_t numberEnd(std::basic_string_view<Unit> text, std::size_t leading) noexcept
{
    std::size_t end = leading + 1;
    while (end < text.size() && isInNumber(text[end]))
        ++end;
    while (isPoint(text[end - 1]))
        --end;
    return end;
}

// The number whose run starts at `runStart` and leads at `leading`; its
// leading points are no part of it.
template <typename Unit>
[[nodiscard]] NumberExtent numberOf(std::basic_string_view<Unit> text, std::size_t runStart,
                                    std::size_t leading) noexcept
{
    std::size_t begin = runStart;
    while (isPoint(text[begin]))
        ++begin;
    return {begin, numberEnd(text, leading), static_cast<int>(text[leading] - Unit('0'))};
}

// The number led by the digit at `at`, if that digit leads one: a digit after
// another in the same run only goes on with it.
template <typename Unit>
[[nodiscard]] std::optional<NumberExtent> numberLedAt(std::basic_string_view<Unit> text, std::size_t at) noexcept
{
    const std::size_t runStart = joinersBefore(text, at);
    if (runStart > 0 && isLeadingDigit(text[runStart - 1]))
        return std::nullopt;
    return numberOf(text, runStart, at);
}

// Is `position` inside a number whose leading digit comes before it?
template <typename Unit>
[[nodiscard]] bool isAfterLeadingDigit(std::basic_string_view<Unit> text, std::size_t position) noexcept
{
    const std::size_t runStart = joinersBefore(text, position);
    return runStart > 0 && isLeadingDigit(text[runStart - 1]);
}

// The number, if any, that begins before `position` but leads at or after
// it: "0.07" split between its zeros. The scan of the text before the
// position cannot see it, since its leading digit lies beyond.
template <typename Unit>
[[nodiscard]] std::optional<NumberExtent> numberAcross(std::basic_string_view<Unit> text, std::size_t position) noexcept
{
    if (position == 0 || position >= text.size())
        return std::nullopt;
    const std::size_t runStart = joinersBefore(text, position);
    if (runStart == position || (runStart > 0 && isLeadingDigit(text[runStart - 1])))
        return std::nullopt;
    std::size_t leading = position;
    while (leading < text.size() && isJoiner(text[leading]))
        ++leading;
    if (leading == text.size() || !isLeadingDigit(text[leading]))
        return std::nullopt;
    const NumberExtent number = numberOf(text, runStart, leading);
    if (number.begin >= position)
        return std::nullopt;
    return number;
}

[[nodiscard]] constexpr bool isDigitToFind(int digit) noexcept
{
    return digit >= FirstDigit && digit <= LastDigit;
}

// The first number leading with `target` that begins at or after `from`,
// looking for its leading digit in [start, end). Each digit found walks back only
// over the joiners before it, so no character is read twice however many
// digits fail to lead.
template <typename Unit>
[[nodiscard]] std::optional<NumberExtent> searchForward(std::basic_string_view<Unit> text, Unit target,
                                                        std::size_t from, std::size_t start, std::size_t end) noexcept
{
    const std::basic_string_view<Unit> searched = text.substr(0, end);
    for (std::size_t at = start; (at = findForward(searched, at, target)) != NotFound; ++at) {
        const std::optional<NumberExtent> number = numberLedAt(text, at);
        if (number && number->begin >= from)
            return number;
    }
    return std::nullopt;
}

// The last number whose leading digit `target` lies in [start, before).
template <typename Unit>
[[nodiscard]] std::optional<NumberExtent> searchBackward(std::basic_string_view<Unit> text, Unit target,
                                                         std::size_t start, std::size_t before) noexcept
{
    for (std::size_t at = before; (at = findBackward(text, start, at, target)) != NotFound;) {
        if (const std::optional<NumberExtent> number = numberLedAt(text, at))
            return number;
    }
    return std::nullopt;
}

// A long text is searched a stretch at a time, and a stretch goes first
// through the scan, which tells at the speed of its block kernels whether any
// number leads with the digit there: a digit that is everywhere but never
// leads would otherwise stop the search at every one of its places. The scan
// starts a stretch with no number open, so it may count one that only goes on
// from before the stretch, never miss one.
constexpr std::size_t Stretch = std::size_t{1} << 15;

template <typename Unit>
[[nodiscard]] bool mayLeadWithin(std::basic_string_view<Unit> text, int digit, std::size_t start,
                                 std::size_t end) noexcept
{
    return scanLeadingDigits(text.substr(start, end - start)).counts[digit] > 0;
}

template <typename Unit>
[[nodiscard]] std::optional<NumberExtent> nextLeadingWith(std::basic_string_view<Unit> text, int digit,
                                                          std::size_t from) noexcept
{
    if (!isDigitToFind(digit))
        return std::nullopt;
    const auto target = static_cast<Unit>('0' + digit);
    for (std::size_t start = from; start < text.size(); start += std::min(Stretch, text.size() - start)) {
        const std::size_t end = start + std::min(Stretch, text.size() - start);
        if (!mayLeadWithin(text, digit, start, end))
            continue;
        if (const std::optional<NumberExtent> number = searchForward(text, target, from, start, end))
            return number;
    }
    return std::nullopt;
}

template <typename Unit>
[[nodiscard]] std::optional<NumberExtent> previousLeadingWith(std::basic_string_view<Unit> text, int digit,
                                                              std::size_t from) noexcept
{
    if (!isDigitToFind(digit))
        return std::nullopt;
    from = std::min(from, text.size());
    // A number that begins before `from` but leads after it is the last of
    // those that begin before it.
    if (const std::optional<NumberExtent> across = numberAcross(text, from); across && across->leadingDigit == digit)
        return across;
    const auto target = static_cast<Unit>('0' + digit);
    for (std::size_t before = from; before > 0;) {
        const std::size_t start = before - std::min(Stretch, before);
        if (mayLeadWithin(text, digit, start, before)) {
            if (const std::optional<NumberExtent> number = searchBackward(text, target, start, before))
                return number;
        }
        before = start;
    }
    return std::nullopt;
}

template <typename Unit>
[[nodiscard]] std::int64_t countBefore(std::basic_string_view<Unit> text, int digit, std::size_t position) noexcept
{
    if (!isDigitToFind(digit))
        return 0;
    position = std::min(position, text.size());
    std::int64_t count = scanLeadingDigits(text.substr(0, position)).counts[digit];
    if (const std::optional<NumberExtent> across = numberAcross(text, position);
        across && across->leadingDigit == digit)
        ++count;
    return count;
}

template <typename Unit>
[[nodiscard]] TallySplit split(std::basic_string_view<Unit> text, std::size_t position) noexcept
{
    position = std::min(position, text.size());
    TallySplit tallies;
    tallies.before = scanLeadingDigits(text.substr(0, position));
    // A scan that starts inside a number would count its rest as a number
    // of its own: start after it.
    std::size_t afterStart = position;
    if (isAfterLeadingDigit(text, position)) {
        while (afterStart < text.size() && isInNumber(text[afterStart]))
            ++afterStart;
    }
    tallies.after = scanLeadingDigits(text.substr(afterStart));
    if (const std::optional<NumberExtent> across = numberAcross(text, position)) {
        ++tallies.before.counts[across->leadingDigit];
        ++tallies.before.total;
        --tallies.after.counts[across->leadingDigit];
        --tallies.after.total;
    }
    return tallies;
}

template <typename Unit>
[[nodiscard]] std::optional<NumberExtent> nthLeadingWith(std::basic_string_view<Unit> text, int digit,
                                                         std::int64_t index) noexcept
{
    if (index < 0)
        return std::nullopt;
    std::optional<NumberExtent> number = nextLeadingWith(text, digit, 0);
    for (; number && index > 0; --index)
        number = searchForward(text, static_cast<Unit>('0' + digit), number->end, number->end, text.size());
    return number;
}

template <typename Unit>
[[nodiscard]] std::vector<NumberExtent> allLeadingWith(std::basic_string_view<Unit> text, int digit)
{
    std::vector<NumberExtent> numbers;
    for (auto number = nextLeadingWith(text, digit, 0); number;
         number = searchForward(text, static_cast<Unit>('0' + digit), number->end, number->end, text.size()))
        numbers.push_back(*number);
    return numbers;
}

template <typename Unit>
[[nodiscard]] std::basic_string<Unit> linesLeadingWith(std::basic_string_view<Unit> text, int digit)
{
    std::basic_string<Unit> lines;
    for (auto number = nextLeadingWith(text, digit, 0); number;
         number = searchForward(text, static_cast<Unit>('0' + digit), number->end, number->end, text.size())) {
        lines.append(text.substr(number->begin, number->end - number->begin));
        lines.push_back(Unit('\n'));
    }
    return lines;
}

} // namespace

std::optional<NumberExtent> nextNumberLeadingWith(std::string_view text, int digit, std::size_t from) noexcept
{
    return nextLeadingWith(text, digit, from);
}

std::optional<NumberExtent> nextNumberLeadingWith(std::u16string_view text, int digit, std::size_t from) noexcept
{
    return nextLeadingWith(text, digit, from);
}

std::optional<NumberExtent> previousNumberLeadingWith(std::string_view text, int digit, std::size_t from) noexcept
{
    return previousLeadingWith(text, digit, from);
}

std::optional<NumberExtent> previousNumberLeadingWith(std::u16string_view text, int digit, std::size_t from) noexcept
{
    return previousLeadingWith(text, digit, from);
}

std::int64_t countNumbersLeadingWithBefore(std::string_view text, int digit, std::size_t position) noexcept
{
    return countBefore(text, digit, position);
}

std::int64_t countNumbersLeadingWithBefore(std::u16string_view text, int digit, std::size_t position) noexcept
{
    return countBefore(text, digit, position);
}

TallySplit tallyAround(std::string_view text, std::size_t position) noexcept
{
    return split(text, position);
}

TallySplit tallyAround(std::u16string_view text, std::size_t position) noexcept
{
    return split(text, position);
}

std::optional<NumberExtent> nthNumberLeadingWith(std::string_view text, int digit, std::int64_t index) noexcept
{
    return nthLeadingWith(text, digit, index);
}

std::optional<NumberExtent> nthNumberLeadingWith(std::u16string_view text, int digit, std::int64_t index) noexcept
{
    return nthLeadingWith(text, digit, index);
}

std::vector<NumberExtent> numbersLeadingWith(std::string_view text, int digit)
{
    return allLeadingWith(text, digit);
}

std::vector<NumberExtent> numbersLeadingWith(std::u16string_view text, int digit)
{
    return allLeadingWith(text, digit);
}

std::string numberLinesLeadingWith(std::string_view text, int digit)
{
    return linesLeadingWith(text, digit);
}

std::u16string numberLinesLeadingWith(std::u16string_view text, int digit)
{
    return linesLeadingWith(text, digit);
}

} // namespace vorlind
