// Finding the numbers that lead with a digit, on a 200 MiB paste, each step
// timed back to back with memchr over the bytes that step has to read, so
// the paired ratio holds on a shared machine. The window's path is UTF-16;
// bytes are timed as well.
//
//   vorlind_find_bench [google benchmark flags]
//   --size-mib=N (before the others)   a paste of N MiB, not 200
//
// What the window needs: a click on a bar (the first number from the top, and
// "k of n" for it) well under 50 ms; "k of n" at most one pass over the text
// before the cursor; copying every number leading with a digit from 20 MiB
// well under a second. A column of 2 million lines is timed in
// bench/column_bench.cpp.

#include "analysis/find/number_extents.h"

#include "bench/append_number.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>

namespace {

using vorlind::bench::appendNumber;

std::size_t PasteBytes = 200U << 20;
constexpr std::size_t CopyBytes = 20U << 20;
constexpr int Digit = 7;
constexpr char AbsentByte = '\x01'; // memchr reads every byte

// ---- The paste ----------------------------------------------------------------

// Ledger lines: a date, a reference, an amount over many orders of magnitude
// with thousands and decimals, a percentage.
std::string ledger(std::size_t size)
{
    std::mt19937_64 rng(1998);
    std::uniform_real_distribution<double> magnitude(0.0, std::log(1e7));
    std::uniform_int_distribution<int> pick(0, 9999);
    std::string text;
    text.reserve(size + 128);
    while (text.size() < size) {
        text.append("2024-0");
        appendNumber(text, static_cast<std::uint64_t>(1 + pick(rng) % 9), false);
        text.append("-1");
        appendNumber(text, static_cast<std::uint64_t>(pick(rng) % 10), false);
        text.append("\tInvoice ");
        appendNumber(text, static_cast<std::uint64_t>(1000 + pick(rng)), false);
        text.append(pick(rng) < 2000 ? "\t-" : "\t");
        const auto cents = static_cast<std::uint64_t>(std::exp(magnitude(rng)) * 100);
        appendNumber(text, cents / 100, true);
        text.push_back('.');
        text.push_back(static_cast<char>('0' + cents % 100 / 10));
        text.push_back(static_cast<char>('0' + cents % 10));
        text.append("\t0.");
        appendNumber(text, static_cast<std::uint64_t>(pick(rng)), false);
        text.append("%\n");
    }
    text.resize(size);
    return text;
}

// The same paste where no number leads with 9 but 9s stand inside many: the
// search for a number leading with 9 reads the whole text and stops at each.
std::string withoutLeadingNines(std::string text)
{
    for (const vorlind::NumberExtent& n : vorlind::numbersLeadingWith(text, 9))
        text[text.find('9', n.begin)] = '8';
    return text;
}

std::u16string widened(std::string_view bytes)
{
    std::u16string units(bytes.size(), u'\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        units[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[i]));
    return units;
}

struct Paste {
    std::string bytes;
    std::u16string units;
    std::string noNines;
    std::u16string noNinesUnits;
};

const Paste& paste()
{
    static const Paste p = [] {
        Paste made;
        made.bytes = ledger(PasteBytes);
        made.units = widened(made.bytes);
        made.noNines = withoutLeadingNines(made.bytes);
        made.noNinesUnits = widened(made.noNines);
        return made;
    }();
    return p;
}

// ---- Timing beside memchr -----------------------------------------------------

std::string_view bytesOf(std::string_view text)
{
    return text;
}

std::string_view bytesOf(std::u16string_view text)
{
    return {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t)};
}

using Clock = std::chrono::steady_clock;

// Each iteration times the step and a memchr pass over `reference`, taking
// turns at going first; the step's time is reported, and x_memchr is
// memchr's time over the step's (above 1: the step is faster than reading
// those bytes once).
template <typename Step>
void timeBesideMemchr(benchmark::State& state, std::string_view reference, Step step)
{
    std::chrono::duration<double> memchrTime{0};
    std::chrono::duration<double> stepTime{0};
    bool memchrFirst = true;
    for (auto _ : state) {
        const auto timeMemchr = [&] {
            const auto start = Clock::now();
            benchmark::DoNotOptimize(std::memchr(reference.data(), AbsentByte, reference.size()));
            memchrTime += Clock::now() - start;
        };
        if (memchrFirst)
            timeMemchr();
        const auto start = Clock::now();
        benchmark::DoNotOptimize(step());
        const std::chrono::duration<double> took = Clock::now() - start;
        if (!memchrFirst)
            timeMemchr();
        memchrFirst = !memchrFirst;
        stepTime += took;
        state.SetIterationTime(took.count());
    }
    state.counters["x_memchr"] = memchrTime.count() / stepTime.count();
    state.counters["ref_MB"] = static_cast<double>(reference.size()) / 1e6;
}

template <typename Text>
void registerFor(const char* reading, Text text, Text noNines)
{
    // A fixed count of iterations keeps the paired memchr passes from
    // running on for minutes beside a step that takes microseconds.
    const auto add = [&](const char* what, auto body, benchmark::IterationCount iterations = 5) {
        const std::string name = std::string(what) + "/" + reading;
        benchmark::RegisterBenchmark(name.c_str(), body)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(iterations)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    };
    const std::size_t middle = text.size() / 2;

    // A click on bar 7 with the cursor at the top: the first number, then k
    // and n for the description (one pass of the scan over the whole text).
    add("click_bar_from_top", [=](benchmark::State& state) {
        timeBesideMemchr(state, bytesOf(text), [&] {
            const auto number = vorlind::nextNumberLeadingWith(text, Digit, 0);
            return vorlind::tallyAround(text, number->begin).before.counts[Digit];
        });
    });
    // The first number alone, and where it is hardest: no number leads with
    // 9, so the search reads to the end and stops at every 9.
    // (Beside memchr over the text up to that number: all it had to read.)
    const std::size_t firstEnd = vorlind::nextNumberLeadingWith(text, Digit, 0)->end;
    add(
        "first_number_from_top",
        [=](benchmark::State& state) {
            timeBesideMemchr(state, bytesOf(text.substr(0, firstEnd)),
                             [&] { return vorlind::nextNumberLeadingWith(text, Digit, 0)->begin; });
        },
        1000);
    add("first_number_none_lead", [=](benchmark::State& state) {
        timeBesideMemchr(state, bytesOf(noNines),
                         [&] { return vorlind::nextNumberLeadingWith(noNines, 9, 0).has_value(); });
    });
    // k of n at the middle: k alone reads the text before the position; k
    // and n together, the whole text once.
    add("k_at_middle", [=](benchmark::State& state) {
        timeBesideMemchr(state, bytesOf(text.substr(0, middle)),
                         [&] { return vorlind::countNumbersLeadingWithBefore(text, Digit, middle); });
    });
    add("k_and_n_at_middle", [=](benchmark::State& state) {
        timeBesideMemchr(state, bytesOf(text), [&] { return vorlind::tallyAround(text, middle).after.total; });
    });
    // Every number leading with 1 (the most) as lines for the clipboard.
    const Text copied = text.substr(0, std::min(text.size(), CopyBytes));
    add("copy_20MiB", [=](benchmark::State& state) {
        timeBesideMemchr(state, bytesOf(copied), [&] { return vorlind::numberLinesLeadingWith(copied, 1).size(); });
    });
    add("copy_whole", [=](benchmark::State& state) {
        timeBesideMemchr(state, bytesOf(text), [&] { return vorlind::numberLinesLeadingWith(text, 1).size(); });
    });
}

// ---- Select Column -----------------------------------------------------------

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strncmp(argv[1], "--size-mib=", 11) == 0) {
        PasteBytes = std::strtoull(argv[1] + 11, nullptr, 10) << 20;
        argv[1] = argv[0];
        --argc;
        ++argv;
    }
    benchmark::Initialize(&argc, argv);
    const Paste& p = paste();
    std::printf("paste: %zu MiB of ledger lines, %zu numbers leading with %d\n", p.bytes.size() >> 20,
                vorlind::numbersLeadingWith(p.bytes, Digit).size(), Digit);
    registerFor<std::u16string_view>("utf16", p.units, p.noNinesUnits);
    registerFor<std::string_view>("bytes", p.bytes, p.noNines);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
