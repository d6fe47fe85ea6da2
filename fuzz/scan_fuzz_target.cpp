// Every scan kernel this machine runs, over the input read as bytes and as
// UTF-16 code units, against the oracle in tests/reference/ and against each
// other. On a mismatch it prints the input as a C++ string literal, ready to
// paste into a test, and aborts.

#include "analysis/scan/scan_kernels.h"
#include "tests/reference/ordered_passes.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using vorlind::DigitArray;
using vorlind::LeadingDigitTally;
using vorlind::detail::ScanKernel;
using vorlind::detail::totalled;

// The oracle rebuilds the text once per byte value: past a few KiB it would
// set the pace, so longer inputs only compare the kernels with each other.
constexpr std::size_t OracleLimit = 4096;

// The text in two pieces, the state carried between them, so the carry into
// a kernel is fuzzed too.
template <typename Unit, typename Scan>
LeadingDigitTally scanInTwo(Scan scan, std::basic_string_view<Unit> text, std::size_t cut)
{
    DigitArray<std::int64_t> counts;
    bool inside = false;
    scan(text.data(), text.data() + cut, counts, inside);
    scan(text.data() + cut, text.data() + text.size(), counts, inside);
    return totalled(counts);
}

template <typename Unit, typename Scan>
LeadingDigitTally scanWhole(Scan scan, std::basic_string_view<Unit> text)
{
    return scanInTwo<Unit>(scan, text, 0);
}

void printTally(const char* what, const LeadingDigitTally& tally)
{
    std::fprintf(stderr, "%s: total %lld, counts", what, static_cast<long long>(tally.total));
    for (int d = vorlind::FirstDigit; d <= vorlind::LastDigit; ++d)
        std::fprintf(stderr, " %lld", static_cast<long long>(tally.counts[d]));
    std::fprintf(stderr, "\n");
}

[[noreturn]] void mismatch(std::string_view input, const char* reading, std::string_view kernel, const char* against,
                           const LeadingDigitTally& got, const LeadingDigitTally& expected)
{
    std::fprintf(stderr, "\nScan mismatch: kernel %.*s, input read as %s, against %s\n",
                 static_cast<int>(kernel.size()), kernel.data(), reading, against);
    printTally("kernel", got);
    printTally(against, expected);
    // Octal escapes: never more than three digits, so the next character
    // cannot run into one.
    std::fprintf(stderr, "const std::string_view failingInput(\"");
    for (const char c : input) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && byte != '"' && byte != '\\' && byte != '?')
            std::fputc(byte, stderr);
        else
            std::fprintf(stderr, "\\%03o", byte);
    }
    std::fprintf(stderr, "\", %zu);\n", input.size());
    std::abort();
}

template <typename Unit, typename Pick>
void checkEveryKernel(std::string_view input, std::basic_string_view<Unit> text, const char* reading, std::size_t cut,
                      Pick pick)
{
    const ScanKernel& swar = vorlind::detail::builtScanKernels().front();
    const LeadingDigitTally bySwar = scanWhole<Unit>(pick(swar), text);
    if (text.size() <= OracleLimit) {
        const LeadingDigitTally byOracle = vorlind::reference::orderedPassesScan(text);
        if (bySwar != byOracle)
            mismatch(input, reading, swar.name, "the oracle", bySwar, byOracle);
    }
    for (const ScanKernel& kernel : vorlind::detail::builtScanKernels()) {
        if (!kernel.runsHere())
            continue;
        if (&kernel != &swar) {
            const LeadingDigitTally whole = scanWhole<Unit>(pick(kernel), text);
            if (whole != bySwar)
                mismatch(input, reading, kernel.name, "the SWAR kernel", whole, bySwar);
        }
        const LeadingDigitTally inTwo = scanInTwo<Unit>(pick(kernel), text, cut);
        if (inTwo != bySwar)
            mismatch(input, reading, kernel.name, "the SWAR kernel, in two pieces", inTwo, bySwar);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    // Where to cut the text in two comes from its first byte.
    const std::size_t cut = size == 0 ? 0 : data[0] * size / 256;

    checkEveryKernel<char>(input, std::string_view(input), "bytes", cut, [](const ScanKernel& k) { return k.bytes; });

    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    checkEveryKernel<char16_t>(input, std::u16string_view(units), "UTF-16 code units", cut / 2,
                               [](const ScanKernel& k) { return k.units; });
    return 0;
}
