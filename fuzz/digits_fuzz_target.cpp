// Every pass of the digit tests this machine runs, over the input read as
// bytes and as UTF-16 code units, whole and cut in three, against the plain
// pass. On a mismatch it prints the input as a C++ string literal, ready to
// paste into a test, and aborts.

#include "analysis/digit_tests/digits_kernels.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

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

[[noreturn]] void mismatch(std::string_view input, const char* reading, std::string_view kernel)
{
    std::fprintf(stderr, "\nDigit tests' pass mismatch: %.*s against plain, input read as %s\n",
                 static_cast<int>(kernel.size()), kernel.data(), reading);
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
            mismatch(input, reading, kernel.name);
    }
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
    return 0;
}
