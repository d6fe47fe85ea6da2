// Every pass of the digit tests this machine runs, over the input read as
// bytes and as UTF-16 code units, whole and cut in three, against the plain
// pass; and the duplicated numbers, whole, cut in three and read as UTF-16,
// against the reference's numbers as written. On a mismatch it prints the
// input as a C++ string literal, ready to paste into a test, and aborts.

#include "analysis/digit_tests/digits_kernels.h"
#include "analysis/digit_tests/duplicated_numbers.h"
#include "tests/reference/written_numbers.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using vorlind::DigitsScan;
using vorlind::DigitsTally;
using vorlind::detail::DigitsCounts;
using vorlind::detail::DigitsKernel;

// The text in pieces cut at `cuts`, the open number carried between them.
template <typename Unit, typename Pass>
DigitsTally inPieces(Pass pass, std::basic_string_view<Unit> text, std::size_t firstCut, std::size_t secondCut)
{
    DigitsCounts counts;
    DigitsScan::OpenNumber open;
    pass(text.data(), text.data() + firstCut, counts, open);
    pass(text.data() + firstCut, text.data() + secondCut, counts, open);
    pass(text.data() + secondCut, text.data() + text.size(), counts, open);
    return vorlind::detail::tallyOf(counts, open);
}

// `what` disagreed, e.g. "avx2 against plain".
[[noreturn]] void mismatch(std::string_view input, const char* reading, const std::string& what)
{
    std::fprintf(stderr, "\nDigit tests' mismatch: %s, input read as %s\n", what.c_str(), reading);
    // Octal escapes: never more than three digits, so the next character
    // can't join one.
    std::fprintf(stderr, "input (%zu bytes): \"", input.size());
    for (const char c : input)
        std::fprintf(stderr, "\\%03o", static_cast<unsigned>(static_cast<unsigned char>(c)));
    std::fprintf(stderr, "\"\n");
    std::abort();
}

template <typename Unit, typename PassOf>
void checkEveryPass(std::string_view input, std::basic_string_view<Unit> text, const char* reading,
                    std::size_t firstCut, std::size_t secondCut, PassOf passOf)
{
    const DigitsKernel& plain = vorlind::detail::builtDigitsKernels().front();
    const DigitsTally expected = inPieces<Unit>(passOf(plain), text, 0, 0);
    for (const DigitsKernel& kernel : vorlind::detail::builtDigitsKernels()) {
        if (!kernel.runsHere())
            continue;
        if (inPieces<Unit>(passOf(kernel), text, 0, 0) != expected ||
            inPieces<Unit>(passOf(kernel), text, firstCut, secondCut) != expected)
            mismatch(input, reading, std::string(kernel.name) + " against plain");
    }
}

// The reference's duplicated numbers: most frequent first, ties in the order
// they first appear.
vorlind::Duplicates referenceDuplicates(std::string_view text)
{
    const std::vector<std::string> numbers = vorlind::reference::writtenNumbers(text);
    std::vector<std::pair<std::string, std::size_t>> firstSeen; // number, first place
    for (std::size_t i = 0; i < numbers.size(); ++i)
        firstSeen.emplace_back(numbers[i], i);
    std::stable_sort(firstSeen.begin(), firstSeen.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::pair<std::size_t, vorlind::DuplicatedNumber>> repeated; // first place, number
    for (std::size_t i = 0; i < firstSeen.size();) {
        std::size_t j = i;
        while (j < firstSeen.size() && firstSeen[j].first == firstSeen[i].first)
            ++j;
        if (j - i > 1)
            repeated.push_back({firstSeen[i].second, {firstSeen[i].first, static_cast<std::int64_t>(j - i)}});
        i = j;
    }
    std::sort(repeated.begin(), repeated.end(), [](const auto& a, const auto& b) {
        return a.second.count != b.second.count ? a.second.count > b.second.count : a.first < b.first;
    });
    vorlind::Duplicates expected;
    expected.total = static_cast<std::int64_t>(numbers.size());
    for (auto& [first, number] : repeated)
        expected.numbers.push_back(std::move(number));
    return expected;
}

void checkDuplicates(std::string_view input, std::size_t firstCut, std::size_t secondCut)
{
    const vorlind::Duplicates expected = referenceDuplicates(input);
    const auto same = [&expected](const vorlind::Duplicates& found) {
        return found.total == expected.total && found.numbers == expected.numbers;
    };
    if (!same(vorlind::duplicatedNumbers(input)))
        mismatch(input, "bytes", "duplicated numbers, whole, against the reference");
    vorlind::DuplicateCount count;
    count.feed(input.substr(0, firstCut));
    count.feed(input.substr(firstCut, secondCut - firstCut));
    count.feed(input.substr(secondCut));
    count.endText();
    if (!same({count.duplicates(), count.total()}))
        mismatch(input, "bytes", "duplicated numbers, cut in three, against the reference");
    // Each byte a code unit: those outside ASCII separate numbers either way.
    std::u16string units;
    for (const char c : input)
        units.push_back(static_cast<char16_t>(static_cast<unsigned char>(c)));
    if (!same(vorlind::duplicatedNumbers(units)))
        mismatch(input, "UTF-16 code units", "duplicated numbers, whole, against the reference");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    // Where to cut the text comes from its first two bytes.
    const std::size_t firstCut = size == 0 ? 0 : data[0] * size / 256;
    const std::size_t secondCut = size < 2 ? size : firstCut + data[1] * (size - firstCut) / 256;

    checkEveryPass<char>(input, std::string_view(input), "bytes", firstCut, secondCut,
                         [](const DigitsKernel& k) { return k.bytes; });

    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    checkEveryPass<char16_t>(input, std::u16string_view(units), "UTF-16 code units", firstCut / 2, secondCut / 2,
                             [](const DigitsKernel& k) { return k.units; });

    checkDuplicates(input, firstCut, secondCut);
    return 0;
}
