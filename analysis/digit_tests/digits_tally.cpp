/*
 * Tallies a text's numbers by their leading digits and their last two digits, then turns a tally
 * into the bin counts of one digit test. DigitsScan hands each piece to the active kernel, which
 * adds to counts_ and carries a number cut at the piece's end in open_. endText counts that number
 * and clears it. binCounts reads a finished tally only.
 */
#include "analysis/digit_tests/digits_tally.h"

#include "analysis/digit_tests/digits_kernels.h"

namespace vorlind {

void DigitsScan::feed(std::string_view bytes) noexcept
{
    detail::activeDigitsKernel().bytes(bytes.data(), bytes.data() + bytes.size(), counts_, open_);
}

void DigitsScan::feed(std::u16string_view units) noexcept
{
    detail::activeDigitsKernel().units(units.data(), units.data() + units.size(), counts_, open_);
}

void DigitsScan::endText() noexcept
{
    // A lead of 0 means no number is open, so a second call counts nothing.
    if (open_.lead == 0)
        return;
    detail::countNumber(counts_, open_.lead, open_.lastTwo);
    open_ = {};
}

DigitsTally DigitsScan::tally() const noexcept
{
    // The open number is included here without closing it, so feeding can go on afterwards.
    return detail::tallyOf(counts_, open_);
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
        // For example, v=123 gives 12 and v=71 stays 71; a one-digit v has no second digit, so
        // only First counts it.
        const int firstTwo = v >= 100 ? v / 10 : v;
        switch (test) {
        case DigitTest::First:
            // The first digit less one: 123 lands in bin 0, 71 in bin 6.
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
    // These bins come from lastTwo alone, so total counts only numbers of three digits or more.
    if (test == DigitTest::LastTwo) {
        for (int v = 0; v < 100; ++v)
            add(v, tally.lastTwo[static_cast<std::size_t>(v)]);
    }
    return bins;
}

} // namespace vorlind
