#include "analysis/digit_tests/digits_tally.h"

#include <type_traits>

namespace vorlind {

namespace {

// What a character is to a number: a digit's value, a joiner (comma, full
// stop) or a separator.
constexpr std::uint8_t Joiner = 10;
constexpr std::uint8_t Separator = 11;

constexpr auto Classes = [] {
    std::array<std::uint8_t, 256> classes{};
    for (auto& c : classes)
        c = Separator;
    for (int d = 0; d <= 9; ++d)
        classes[static_cast<std::size_t>('0' + d)] = static_cast<std::uint8_t>(d);
    classes[','] = Joiner;
    classes['.'] = Joiner;
    return classes;
}();

// Widened without sign extension; a code unit past 255 reads as 255, a
// separator.
template <typename Unit>
[[nodiscard]] constexpr std::uint8_t classOf(Unit unit) noexcept
{
    const std::uint32_t code = static_cast<std::make_unsigned_t<Unit>>(unit);
    return Classes[code < 255U ? code : 255U];
}

} // namespace

template <typename Unit>
void DigitsScan::feedUnits(const Unit* p, const Unit* end) noexcept
{
    int lead = open_.lead;
    int lastDigit = open_.lastDigit;
    int lastTwo = open_.lastTwo;
    for (;;) {
        if (lead == 0) {
            // Between numbers: zeros and joiners lead nothing.
            for (;; ++p) {
                if (p == end) {
                    open_ = {};
                    return;
                }
                const std::uint8_t c = classOf(*p);
                if (c >= 1 && c <= 9) {
                    lead = c;
                    lastDigit = c;
                    lastTwo = 100;
                    ++p;
                    break;
                }
            }
        }
        // Inside a number: its digits go on until a separator.
        for (;; ++p) {
            if (p == end) {
                open_ = {lead, lastDigit, lastTwo};
                return;
            }
            const std::uint8_t c = classOf(*p);
            if (c == Joiner)
                continue;
            if (c == Separator)
                break;
            lastTwo = lastDigit * 10 + c;
            lastDigit = c;
            lead = lead < 100 ? lead * 10 + c : lead;
        }
        ++byLead_[static_cast<std::size_t>(lead)];
        ++lastTwo_[static_cast<std::size_t>(lead < 100 ? 100 : lastTwo)];
        lead = 0;
        ++p;
    }
}

void DigitsScan::feed(std::string_view bytes) noexcept
{
    feedUnits(bytes.data(), bytes.data() + bytes.size());
}

void DigitsScan::feed(std::u16string_view units) noexcept
{
    feedUnits(units.data(), units.data() + units.size());
}

void DigitsScan::endText() noexcept
{
    if (open_.lead == 0)
        return;
    ++byLead_[static_cast<std::size_t>(open_.lead)];
    ++lastTwo_[static_cast<std::size_t>(open_.lead < 100 ? 100 : open_.lastTwo)];
    open_ = {};
}

DigitsTally DigitsScan::tally() const noexcept
{
    DigitsScan ended = *this;
    ended.endText();
    DigitsTally tally;
    tally.byLead = ended.byLead_;
    for (std::size_t v = 0; v < tally.lastTwo.size(); ++v)
        tally.lastTwo[v] = ended.lastTwo_[v];
    return tally;
}

DigitsTally tallyDigits(std::string_view text) noexcept
{
    DigitsScan scan;
    scan.feed(text);
    return scan.tally();
}

DigitsTally tallyDigits(std::u16string_view text) noexcept
{
    DigitsScan scan;
    scan.feed(text);
    return scan.tally();
}

BinCounts binCounts(const DigitsTally& tally, DigitTest test)
{
    BinCounts bins;
    bins.counts.assign(static_cast<std::size_t>(binCount(test)), 0);
    const auto add = [&](int bin, std::int64_t count) {
        bins.counts[static_cast<std::size_t>(bin)] += count;
        bins.total += count;
    };
    for (int v = 1; v < 1000; ++v) {
        const std::int64_t count = tally.byLead[static_cast<std::size_t>(v)];
        if (count == 0)
            continue;
        const int firstTwo = v >= 100 ? v / 10 : v;
        switch (test) {
        case DigitTest::First:
            add((v >= 100 ? v / 100 : v >= 10 ? v / 10 : v) - 1, count);
            break;
        case DigitTest::Second:
            if (v >= 10)
                add(firstTwo % 10, count);
            break;
        case DigitTest::FirstTwo:
            if (v >= 10)
                add(firstTwo - 10, count);
            break;
        case DigitTest::FirstThree:
            if (v >= 100)
                add(v - 100, count);
            break;
        case DigitTest::LastTwo:
            break;
        }
    }
    if (test == DigitTest::LastTwo) {
        for (int v = 0; v < 100; ++v)
            add(v, tally.lastTwo[static_cast<std::size_t>(v)]);
    }
    return bins;
}

} // namespace vorlind
