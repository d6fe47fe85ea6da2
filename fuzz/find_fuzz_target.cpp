// The number extents over the input read as bytes and as UTF-16 code units:
// each digit's numbers are as many as the scan counts, each is a whole run of
// digits, commas and full stops with no comma or point at its ends, and the
// steps from a cut (next, previous, count before, the split tally) agree with
// the list of all of them. On a mismatch it says which and aborts.

#include "analysis/find/number_extents.h"
#include "analysis/scan/number_scan.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

using vorlind::NumberExtent;

[[noreturn]] void fail(const char* reading, int digit, const char* what)
{
    std::fprintf(stderr, "\nNumber extents, input read as %s, digit %d: %s\n", reading, digit, what);
    std::abort();
}

void require(bool holds, const char* reading, int digit, const char* what)
{
    if (!holds)
        fail(reading, digit, what);
}

template <typename Unit>
bool inNumber(Unit c)
{
    return (c >= Unit('0') && c <= Unit('9')) || c == Unit(',') || c == Unit('.');
}

template <typename Unit>
bool isPoint(Unit c)
{
    return c == Unit(',') || c == Unit('.');
}

template <typename Unit>
void check(std::basic_string_view<Unit> text, const char* reading, std::size_t cut)
{
    const vorlind::LeadingDigitTally tally = vorlind::scanLeadingDigits(text);
    const vorlind::TallySplit split = vorlind::tallyAround(text, cut);
    for (int d = vorlind::FirstDigit; d <= vorlind::LastDigit; ++d) {
        const std::vector<NumberExtent> numbers = vorlind::numbersLeadingWith(text, d);
        require(static_cast<std::int64_t>(numbers.size()) == tally.counts[d], reading, d,
                "not as many numbers as the scan counts");
        std::size_t lastEnd = 0;
        for (const NumberExtent& n : numbers) {
            require(n.begin >= lastEnd && n.begin < n.end && n.end <= text.size(), reading, d,
                    "extents out of order or out of the text");
            lastEnd = n.end;
            require(!isPoint(text[n.begin]) && !isPoint(text[n.end - 1]), reading, d, "a comma or point at an end");
            const auto body = text.substr(n.begin, n.end - n.begin);
            require(std::all_of(body.begin(), body.end(), inNumber<Unit>), reading, d, "a separator inside");
            const auto leading =
                std::find_if(body.begin(), body.end(), [](Unit c) { return c >= Unit('1') && c <= Unit('9'); });
            require(leading != body.end() && *leading == Unit('0' + d), reading, d, "the wrong leading digit");
            // The run goes no further than points on either side.
            std::size_t before = n.begin;
            while (before > 0 && isPoint(text[before - 1]))
                --before;
            std::size_t after = n.end;
            while (after < text.size() && isPoint(text[after]))
                ++after;
            require((before == 0 || !inNumber(text[before - 1])) && (after == text.size() || !inNumber(text[after])),
                    reading, d, "not the whole run");
        }

        const auto firstAfter =
            std::find_if(numbers.begin(), numbers.end(), [cut](const NumberExtent& n) { return n.begin >= cut; });
        const auto countBefore = static_cast<std::int64_t>(firstAfter - numbers.begin());
        const auto next = vorlind::nextNumberLeadingWith(text, d, cut);
        require(firstAfter == numbers.end() ? !next : next == *firstAfter, reading, d, "next from the cut");
        const auto previous = vorlind::previousNumberLeadingWith(text, d, cut);
        require(countBefore == 0 ? !previous : previous == *(firstAfter - 1), reading, d, "previous from the cut");
        require(vorlind::countNumbersLeadingWithBefore(text, d, cut) == countBefore, reading, d,
                "count before the cut");
        require(split.before.counts[d] == countBefore && split.after.counts[d] == tally.counts[d] - countBefore,
                reading, d, "tally around the cut");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // Where to cut comes from the first byte.
    const std::size_t cut = size == 0 ? 0 : data[0] * size / 256;
    check(std::string_view(bytes), "bytes", cut);

    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    check(std::u16string_view(units), "UTF-16 code units", cut / 2);
    return 0;
}
