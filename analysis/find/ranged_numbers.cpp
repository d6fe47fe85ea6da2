/*
 * Finds, counts and tallies numbers by leading digit inside a list of text ranges, such as the
 * cells of one column, with each range read as a text of its own. Each range is cut out of the
 * whole text and handed to the single-text scan or finder, and any extent found is shifted back by
 * the range's begin. The binary searches below need the ranges in text order, their begins and
 * their ends both ascending. A number never runs from one range into the next, since every cut
 * starts and ends its own text.
 */
#include "analysis/find/ranged_numbers.h"

#include "analysis/scan/plain_scan.h"
#include "analysis/scan/scan_kernels.h"

#include <algorithm>

namespace vorlind {

namespace {

// A range cut to the text, as a text of its own.
template <typename Unit>
[[nodiscard]] std::basic_string_view<Unit> cutOut(std::basic_string_view<Unit> text, const TextRange& range) noexcept
{
    // The cut is clamped to the text: with a text of 10 units, range {4, 20} gives units [4, 10),
    // and range {12, 15} gives an empty view at 10.
    const std::size_t begin = std::min(range.begin, text.size());
    return text.substr(begin, std::min(range.end, text.size()) - std::min(begin, range.end));
}

// A number found in a range, placed in the whole text.
[[nodiscard]] NumberExtent inText(NumberExtent number, const TextRange& range) noexcept
{
    // Moves a range-local extent into whole-text positions. A number at [2, 5) in a range
    // beginning at 100 becomes [102, 105).
    number.begin += range.begin;
    number.end += range.begin;
    return number;
}

// A column is millions of short ranges, so a range's scan must cost little
// more than its characters: one shorter than a few blocks goes through the
// plain loop, whose start costs nothing, rather than a block kernel, whose
// start and end cost a few dozen characters' time; both count alike.
constexpr std::size_t ShortRange = 256;

template <typename Unit>
void countInto(std::basic_string_view<Unit> cut, DigitArray<std::int64_t>& counts) noexcept
{
    bool insideNumber = false; // each range starts a text of its own
    if (cut.size() < ShortRange) {
        detail::scanPlain(cut.data(), cut.data() + cut.size(), counts, insideNumber);
    } else if constexpr (sizeof(Unit) == 1) {
        // The kernel's byte or unit entry is picked at compile time by the unit's size.
        detail::activeScanKernel().bytes(cut.data(), cut.data() + cut.size(), counts, insideNumber);
    } else {
        detail::activeScanKernel().units(cut.data(), cut.data() + cut.size(), counts, insideNumber);
    }
}

template <typename Unit>
[[nodiscard]] LeadingDigitTally tallyOf(std::basic_string_view<Unit> cut) noexcept
{
    DigitArray<std::int64_t> counts;
    countInto(cut, counts);
    return detail::totalled(counts);
}

// Most cells of a column hold no number leading with the digit, and the
// plain loop tells so faster than the finder's search starts. A long range
// goes straight to the finder, which checks it a stretch at a time.
template <typename Unit>
[[nodiscard]] bool holdsNoneLeadingWith(std::basic_string_view<Unit> cut, int digit) noexcept
{
    // A range of 256 units or more always returns false, even when it holds no such number, and is
    // left to the finder. A short one is tallied once: the cell "0.5" with digit 5 has counts[5]
    // == 1, so it is searched.
    return cut.size() < ShortRange && tallyOf(cut).counts[digit] == 0;
}

void add(LeadingDigitTally& into, const LeadingDigitTally& tally) noexcept
{
    // Sums the counts for digits 1-9 and the totals, so per-range tallies merge into one.
    for (int d = FirstDigit; d <= LastDigit; ++d)
        into.counts[d] += tally.counts[d];
    into.total += tally.total;
}

[[nodiscard]] constexpr bool isDigitToFind(int digit) noexcept
{
    return digit >= FirstDigit && digit <= LastDigit;
}

// The first range that ends after `position`: every number in the ranges
// before it begins before the position.
[[nodiscard]] std::size_t firstEndingAfter(std::span<const TextRange> ranges, std::size_t position) noexcept
{
    // The comparison finds the first range whose end exceeds the position. With ranges [0,4),
    // [5,9), [10,12) and position 9, this gives index 2: range 1 ends at 9, so all its numbers
    // begin before 9.
    const auto at = std::upper_bound(ranges.begin(), ranges.end(), position,
                                     [](std::size_t p, const TextRange& range) { return p < range.end; });
    return static_cast<std::size_t>(at - ranges.begin());
}

template <typename Unit>
[[nodiscard]] LeadingDigitTally scanRanges(std::basic_string_view<Unit> text,
                                           std::span<const TextRange> ranges) noexcept
{
    DigitArray<std::int64_t> counts;
    for (const TextRange& range : ranges)
        countInto(cutOut(text, range), counts);
    return detail::totalled(counts);
}

template <typename Unit>
[[nodiscard]] std::optional<NumberExtent>
nextInRanges(std::basic_string_view<Unit> text, std::span<const TextRange> ranges, int digit, std::size_t from) noexcept
{
    if (!isDigitToFind(digit))
        return std::nullopt;
    // Ranges ending at or before `from` hold no number that begins at or after it, so the walk
    // starts past them.
    for (std::size_t i = firstEndingAfter(ranges, from); i < ranges.size(); ++i) {
        const TextRange& range = ranges[i];
        const std::basic_string_view<Unit> cut = cutOut(text, range);
        if (holdsNoneLeadingWith(cut, digit))
            continue;
        // A `from` inside the range becomes range-local: from 7 in [5,9) gives 2. A `from` before
        // the range gives 0, so the whole cut is searched.
        const std::size_t localFrom = from > range.begin ? from - range.begin : 0;
        if (const auto number = nextNumberLeadingWith(cut, digit, localFrom))
            return inText(*number, range);
    }
    return std::nullopt;
}

template <typename Unit>
[[nodiscard]] std::optional<NumberExtent> previousInRanges(std::basic_string_view<Unit> text,
                                                           std::span<const TextRange> ranges, int digit,
                                                           std::size_t from) noexcept
{
    if (!isDigitToFind(digit))
        return std::nullopt;
    // The ranges that begin before `from`, the last of them perhaps holding it.
    const auto after = std::lower_bound(ranges.begin(), ranges.end(), from,
                                        [](const TextRange& range, std::size_t p) { return range.begin < p; });
    for (auto range = std::make_reverse_iterator(after); range != ranges.rend(); ++range) {
        const std::basic_string_view<Unit> cut = cutOut(text, *range);
        if (holdsNoneLeadingWith(cut, digit))
            continue;
        // The range holding `from` is searched up to it: 7 in [5,9) gives 2. An earlier range such
        // as [0,4) gives min(7,4) - 0 = 4, which is the whole cut.
        const std::size_t localFrom = std::min(from, range->end) - range->begin;
        if (const auto number = previousNumberLeadingWith(cut, digit, localFrom))
            return inText(*number, *range);
    }
    return std::nullopt;
}

template <typename Unit>
[[nodiscard]] TallySplit splitRanges(std::basic_string_view<Unit> text, std::span<const TextRange> ranges,
                                     std::size_t position) noexcept
{
    TallySplit tallies;
    // The tallies are split three ways. Ranges before `holding` count wholly before. Later ranges,
    // or the holding range when the position is at or before its begin, count wholly after.
    // Otherwise the holding range is split inside: position 7 in [5,9) calls tallyAround(cut, 2).
    // `holding` may equal the number of ranges, and then every range counts before.
    const std::size_t holding = firstEndingAfter(ranges, position);
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const std::basic_string_view<Unit> cut = cutOut(text, ranges[i]);
        if (i < holding) {
            add(tallies.before, tallyOf(cut));
        } else if (i > holding || position <= ranges[i].begin) {
            add(tallies.after, tallyOf(cut));
        } else {
            const TallySplit inside = tallyAround(cut, position - ranges[i].begin);
            add(tallies.before, inside.before);
            add(tallies.after, inside.after);
        }
    }
    return tallies;
}

template <typename Unit>
[[nodiscard]] std::int64_t countInRangesBefore(std::basic_string_view<Unit> text, std::span<const TextRange> ranges,
                                               int digit, std::size_t position) noexcept
{
    if (!isDigitToFind(digit))
        return 0;
    std::int64_t count = 0;
    // Only ranges ending at or before the position are counted whole, each by its own tally.
    const std::size_t holding = firstEndingAfter(ranges, position);
    for (std::size_t i = 0; i < holding; ++i)
        count += tallyOf(cutOut(text, ranges[i])).counts[digit];
    // The holding range adds only when the position lies past its begin. Position 5 with range
    // [5,9) adds nothing; position 7 adds the numbers beginning before local position 2.
    if (holding < ranges.size() && ranges[holding].begin < position)
        count += countNumbersLeadingWithBefore(cutOut(text, ranges[holding]), digit, position - ranges[holding].begin);
    return count;
}

template <typename Unit>
[[nodiscard]] std::basic_string<Unit> linesInRanges(std::basic_string_view<Unit> text,
                                                    std::span<const TextRange> ranges, int digit)
{
    std::basic_string<Unit> lines;
    // The ranges are appended in order, each adding its own numbers one per line.
    for (const TextRange& range : ranges)
        lines += numberLinesLeadingWith(cutOut(text, range), digit);
    return lines;
}

} // namespace

// Each public overload below passes its arguments to the template for its unit type, char or
// char16_t.
LeadingDigitTally scanLeadingDigits(std::string_view text, std::span<const TextRange> ranges) noexcept
{
    return scanRanges(text, ranges);
}

LeadingDigitTally scanLeadingDigits(std::u16string_view text, std::span<const TextRange> ranges) noexcept
{
    return scanRanges(text, ranges);
}

std::optional<NumberExtent> nextNumberLeadingWith(std::string_view text, std::span<const TextRange> ranges, int digit,
                                                  std::size_t from) noexcept
{
    return nextInRanges(text, ranges, digit, from);
}

std::optional<NumberExtent> nextNumberLeadingWith(std::u16string_view text, std::span<const TextRange> ranges,
                                                  int digit, std::size_t from) noexcept
{
    return nextInRanges(text, ranges, digit, from);
}

std::optional<NumberExtent> previousNumberLeadingWith(std::string_view text, std::span<const TextRange> ranges,
                                                      int digit, std::size_t from) noexcept
{
    return previousInRanges(text, ranges, digit, from);
}

std::optional<NumberExtent> previousNumberLeadingWith(std::u16string_view text, std::span<const TextRange> ranges,
                                                      int digit, std::size_t from) noexcept
{
    return previousInRanges(text, ranges, digit, from);
}

std::int64_t countNumbersLeadingWithBefore(std::string_view text, std::span<const TextRange> ranges, int digit,
                                           std::size_t position) noexcept
{
    return countInRangesBefore(text, ranges, digit, position);
}

std::int64_t countNumbersLeadingWithBefore(std::u16string_view text, std::span<const TextRange> ranges, int digit,
                                           std::size_t position) noexcept
{
    return countInRangesBefore(text, ranges, digit, position);
}

TallySplit tallyAround(std::string_view text, std::span<const TextRange> ranges, std::size_t position) noexcept
{
    return splitRanges(text, ranges, position);
}

TallySplit tallyAround(std::u16string_view text, std::span<const TextRange> ranges, std::size_t position) noexcept
{
    return splitRanges(text, ranges, position);
}

std::string numberLinesLeadingWith(std::string_view text, std::span<const TextRange> ranges, int digit)
{
    return linesInRanges(text, ranges, digit);
}

std::u16string numberLinesLeadingWith(std::u16string_view text, std::span<const TextRange> ranges, int digit)
{
    return linesInRanges(text, ranges, digit);
}

} // namespace vorlind
