// Every column of a table of 2 million lines and 8 columns in one pass,
// beside one scan for leading digits over the same text (the pass Go makes),
// on the same buffer: UTF-16 as the window holds it, and bytes as the
// command line reads them. The goal: every column within twice the scan.
//
//   vorlind_every_column_bench [google benchmark flags]
//
// x_scan is the column pass's time over the scan's, the two timed back to
// back in the same iterations (taking turns at going first), so the ratio
// holds on a shared machine. Both are timed in the thread's CPU time: on a
// machine shared by more runs than it has cores, the wall clock counts the
// time others ran.

#include "analysis/columns/column_scan.h"
#include "analysis/scan/number_scan.h"

#include "bench/append_number.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <random>
#include <string>
#include <string_view>

namespace {

// The CPU time this thread has run.
struct ThreadClock {
    using duration = std::chrono::nanoseconds;
    static std::chrono::time_point<ThreadClock, duration> now() noexcept
    {
        timespec at{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &at);
        return std::chrono::time_point<ThreadClock, duration>(std::chrono::seconds(at.tv_sec) +
                                                              std::chrono::nanoseconds(at.tv_nsec));
    }
};
using Clock = ThreadClock;
using vorlind::bench::appendNumber;

constexpr std::size_t Lines = 2'000'000;

// A ledger: date, invoice number, amount, quantity, unit price, account,
// share and a note, under a header row.
const std::string& tableBytes()
{
    static const std::string text = [] {
        std::mt19937_64 rng(2024);
        std::uniform_int_distribution<std::uint64_t> pick(0, 9'999'999);
        std::string made = "Date\tInvoice\tAmount\tQuantity\tPrice\tAccount\tShare\tNote\n";
        made.reserve(Lines * 72);
        for (std::size_t n = 0; n < Lines; ++n) {
            made.append("2024-0");
            appendNumber(made, 1 + pick(rng) % 9, false);
            made.append("-1");
            appendNumber(made, pick(rng) % 10, false);
            made.append("\tINV-");
            appendNumber(made, 10000 + pick(rng) % 90000, false);
            made.push_back('\t');
            appendNumber(made, pick(rng) >> (pick(rng) % 20), true);
            made.append(".50\t");
            appendNumber(made, 1 + pick(rng) % 200, false);
            made.push_back('\t');
            appendNumber(made, pick(rng) % 100000, false);
            made.append(".99\t");
            appendNumber(made, 4000 + pick(rng) % 900, false);
            made.append("\t0.");
            appendNumber(made, pick(rng) % 10000, false);
            made.append(pick(rng) % 3 == 0 ? "\tpaid late\n" : "\tpaid\n");
        }
        return made;
    }();
    return text;
}

const std::u16string& tableUnits()
{
    static const std::u16string text(tableBytes().begin(), tableBytes().end());
    return text;
}

template <typename Text>
std::int64_t everyColumn(Text text)
{
    vorlind::ColumnScan scan;
    scan.feed(text);
    std::int64_t total = 0;
    for (std::size_t c = 0; c < scan.columnCount(); ++c)
        total += scan.tally(c).total;
    return total;
}

template <typename Text>
void columnsBesideScan(benchmark::State& state, Text text)
{
    std::chrono::duration<double> scanTime{0};
    std::chrono::duration<double> columnsTime{0};
    bool scanFirst = true;
    std::int64_t scanned = 0;
    std::int64_t inColumns = 0;
    for (auto _ : state) {
        const auto timeScan = [&] {
            const auto start = Clock::now();
            scanned = vorlind::scanLeadingDigits(text).total;
            benchmark::DoNotOptimize(scanned);
            scanTime += Clock::now() - start;
        };
        if (scanFirst)
            timeScan();
        const auto start = Clock::now();
        inColumns = everyColumn(text);
        benchmark::DoNotOptimize(inColumns);
        const std::chrono::duration<double> took = Clock::now() - start;
        if (!scanFirst)
            timeScan();
        scanFirst = !scanFirst;
        columnsTime += took;
        state.SetIterationTime(took.count());
    }
    if (scanned != inColumns)
        state.SkipWithError("the columns do not add up to the whole text's numbers");
    state.counters["x_scan"] = columnsTime.count() / scanTime.count();
    state.counters["scan_ms"] = 1000 * scanTime.count() / static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(text.size() * sizeof(text[0])));
}

void registerAll()
{
    const auto add = [](const char* name, auto text) {
        benchmark::RegisterBenchmark(name, [text](benchmark::State& state) { columnsBesideScan(state, text); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(4)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    };
    add("every_column/utf16", std::u16string_view(tableUnits()));
    add("every_column/bytes", std::string_view(tableBytes()));
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
