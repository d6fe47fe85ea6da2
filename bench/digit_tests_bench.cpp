// The one pass of the digit tests (second, first two, first three, last two
// digits) against the leading-digit scan over the same synthetic ledger, in
// one run: each iteration times both back to back, taking turns at going
// first, and the `x_scan` counter is the pass's time over the scan's. The
// numbers written more than once are timed the same way. Ratios are the
// measure: the machine is shared, so absolute rates move from run to run,
// and the times are the thread's CPU time, which other work on the machine
// does not lengthen as it does elapsed time.
//
//   vorlind_digit_tests_bench [google benchmark flags]
//   --size-mib=N (before the others)   a ledger of N MiB, not 200
//   --write=FILE                       writes the ledger to FILE and stops

#include "analysis/digit_tests/digits_tally.h"
#include "analysis/digit_tests/duplicated_numbers.h"
#include "analysis/scan/number_scan.h"

#include "bench/ledger_text.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <string_view>

namespace {

// The calling thread's CPU time, as a std::chrono clock.
struct Clock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<Clock>;
    static constexpr bool is_steady = true;

    static time_point now() noexcept
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return time_point(std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec));
    }
};

std::size_t LedgerBytes = std::size_t{200} << 20;

const std::string& ledger()
{
    static const std::string text = vorlind::bench::realisticText(LedgerBytes);
    return text;
}

// Times `work` and the leading-digit scan of the same bytes back to back and
// reports the work's time, with its ratio to the scan's as `x_scan`.
template <typename Work>
void timeBesideScan(benchmark::State& state, Work work)
{
    const std::string_view text = ledger();
    std::chrono::duration<double> scanTime{0};
    std::chrono::duration<double> workTime{0};
    bool scanFirst = true;
    for (auto _ : state) {
        const auto timeScan = [&] {
            const auto start = Clock::now();
            benchmark::DoNotOptimize(vorlind::scanLeadingDigits(text));
            scanTime += Clock::now() - start;
        };
        if (scanFirst)
            timeScan();
        const auto start = Clock::now();
        benchmark::DoNotOptimize(work(text));
        const std::chrono::duration<double> took = Clock::now() - start;
        if (!scanFirst)
            timeScan();
        scanFirst = !scanFirst;
        workTime += took;
        state.SetIterationTime(took.count());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
    state.counters["x_scan"] = workTime.count() / scanTime.count();
}

void leadingDigitScan(benchmark::State& state)
{
    timeBesideScan(state, [](std::string_view text) { return vorlind::scanLeadingDigits(text); });
}

void digitTestsPass(benchmark::State& state)
{
    timeBesideScan(state, [](std::string_view text) { return vorlind::tallyDigits(text); });
}

void digitTestsPassUtf16(benchmark::State& state)
{
    // The window's text: the ledger's first half as code units, as many
    // bytes again; the scan beside it reads the same units.
    static const std::u16string units(ledger().begin(),
                                      ledger().begin() + static_cast<std::ptrdiff_t>(LedgerBytes / 2));
    std::chrono::duration<double> scanTime{0};
    std::chrono::duration<double> workTime{0};
    for (auto _ : state) {
        auto start = Clock::now();
        benchmark::DoNotOptimize(vorlind::scanLeadingDigits(std::u16string_view(units)));
        scanTime += Clock::now() - start;
        start = Clock::now();
        benchmark::DoNotOptimize(vorlind::tallyDigits(std::u16string_view(units)));
        const std::chrono::duration<double> took = Clock::now() - start;
        workTime += took;
        state.SetIterationTime(took.count());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(units.size() * sizeof(char16_t)));
    state.counters["x_scan"] = workTime.count() / scanTime.count();
}

void duplicatedNumbers(benchmark::State& state)
{
    timeBesideScan(state, [](std::string_view text) { return vorlind::duplicatedNumbers(text).numbers.size(); });
}

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("--size-mib=")) {
            LedgerBytes = std::strtoull(argv[i] + 11, nullptr, 10) << 20;
        } else if (arg.starts_with("--write=")) {
            std::ofstream out(std::string(arg.substr(8)), std::ios::binary);
            out.write(ledger().data(), static_cast<std::streamsize>(ledger().size()));
            return out ? 0 : 1;
        }
    }
    benchmark::RegisterBenchmark("ledger/leading_digit_scan", leadingDigitScan)->UseManualTime();
    benchmark::RegisterBenchmark("ledger/digit_tests_one_pass", digitTestsPass)->UseManualTime();
    benchmark::RegisterBenchmark("ledger/digit_tests_one_pass_utf16", digitTestsPassUtf16)->UseManualTime();
    benchmark::RegisterBenchmark("ledger/duplicated_numbers", duplicatedNumbers)->UseManualTime();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
