// Analyse Selection on a selected column of 2 million lines (200 MB of
// UTF-16): the steps it takes, each beside one scan for leading digits over
// the whole text (the pass Go makes). The window needs the column selected
// and analysed within 200 ms.
//
//   vorlind_column_bench [google benchmark flags]
//
// x_scan is the step's time over the whole text's scan, timed back to back
// in the same iterations (taking turns at going first), so the ratio holds
// on a shared machine.

#include "analysis/find/cell_column.h"
#include "analysis/find/ranged_numbers.h"
#include "analysis/scan/number_scan.h"

#include "bench/append_number.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using vorlind::bench::appendNumber;

constexpr std::size_t Lines = 2'000'000;
constexpr std::size_t TableUnits = 100U << 20; // 200 MB of UTF-16
constexpr std::size_t AmountColumn = 2;

// Tab-separated ledger lines of a date, a reference, an amount and a share,
// padded with a note so that 2 million of them fill the table.
const std::u16string& table()
{
    static const std::u16string units = [] {
        std::mt19937_64 rng(2024);
        std::uniform_int_distribution<std::uint64_t> pick(0, 9'999'999);
        const std::size_t perLine = TableUnits / Lines;
        std::string line;
        std::u16string made;
        made.reserve(TableUnits + perLine);
        for (std::size_t n = 0; n < Lines; ++n) {
            line.assign("2024-0");
            appendNumber(line, 1 + pick(rng) % 9, false);
            line.append("-1");
            appendNumber(line, pick(rng) % 10, false);
            line.append("\tInvoice ");
            appendNumber(line, 1000 + pick(rng) % 9000, false);
            line.push_back('\t');
            appendNumber(line, pick(rng) >> (pick(rng) % 20), true);
            line.append("\t0.");
            appendNumber(line, pick(rng) % 10000, false);
            line.append("%\t");
            while (line.size() + 1 < perLine)
                line.push_back('x');
            line.push_back('\n');
            made.append(line.begin(), line.end());
        }
        return made;
    }();
    return units;
}

std::vector<vorlind::TextRange> collected(std::u16string_view text)
{
    std::vector<vorlind::TextRange> cells;
    vorlind::visitCellColumn(text, AmountColumn, [&cells](vorlind::TextRange cell) { cells.push_back(cell); });
    return cells;
}

// Times `step` beside a scan of the whole text; `step` returns something to
// keep.
template <typename Step>
void timeBesideScan(benchmark::State& state, Step step)
{
    const std::u16string_view text = table();
    std::chrono::duration<double> scanTime{0};
    std::chrono::duration<double> stepTime{0};
    bool scanFirst = true;
    for (auto _ : state) {
        const auto timeScan = [&] {
            const auto start = Clock::now();
            benchmark::DoNotOptimize(vorlind::scanLeadingDigits(text).total);
            scanTime += Clock::now() - start;
        };
        if (scanFirst)
            timeScan();
        const auto start = Clock::now();
        benchmark::DoNotOptimize(step(text));
        const std::chrono::duration<double> took = Clock::now() - start;
        if (!scanFirst)
            timeScan();
        scanFirst = !scanFirst;
        stepTime += took;
        state.SetIterationTime(took.count());
    }
    state.counters["x_scan"] = stepTime.count() / scanTime.count();
}

template <typename Step>
void add(const char* name, Step step)
{
    benchmark::RegisterBenchmark(name, [step](benchmark::State& state) { timeBesideScan(state, step); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

void registerSteps()
{
    // (a) Go's pass over the whole text.
    add("column/scan_whole_text", [](std::u16string_view text) { return vorlind::scanLeadingDigits(text).total; });
    // (b) The column's cells as a list of ranges, in fresh memory.
    add("column/collect_cells", [](std::u16string_view text) { return collected(text).size(); });
    // The visit alone, counting cells.
    add("column/visit_only", [](std::u16string_view text) {
        std::size_t cells = 0;
        vorlind::visitCellColumn(text, AmountColumn, [&cells](vorlind::TextRange) { ++cells; });
        return cells;
    });
    // (b) with the list reserved from a count of the line feeds.
    add("column/collect_cells_reserved", [](std::u16string_view text) {
        std::vector<vorlind::TextRange> cells;
        cells.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), u'\n')) + 1);
        vorlind::visitCellColumn(text, AmountColumn, [&cells](vorlind::TextRange cell) { cells.push_back(cell); });
        return cells.size();
    });
    // (c) The scan over a list made before.
    add("column/scan_cells", [](std::u16string_view text) {
        static const std::vector<vorlind::TextRange> cells = collected(table());
        return vorlind::scanLeadingDigits(text, cells).total;
    });
    // (b) and (c) together, as Analyse Selection takes them.
    add("column/collect_and_scan", [](std::u16string_view text) {
        const std::vector<vorlind::TextRange> cells = collected(text);
        return vorlind::scanLeadingDigits(text, cells).total;
    });
    // Analyse Selection as it was: the list grown cell by cell, scanned, and
    // copied for the drill-down.
    add("column/window_before", [](std::u16string_view text) {
        const std::vector<vorlind::TextRange> cells = collected(text);
        const std::vector<vorlind::TextRange> kept = cells;
        return vorlind::scanLeadingDigits(text, cells).total + static_cast<std::int64_t>(kept.size());
    });
    // As it is: the list reserved from the text box's line count (which it
    // keeps, so the count costs nothing), scanned, and handed over.
    add("column/window_after", [](std::u16string_view text) {
        std::vector<vorlind::TextRange> cells;
        cells.reserve(Lines + 1);
        vorlind::visitCellColumn(text, AmountColumn, [&cells](vorlind::TextRange cell) { cells.push_back(cell); });
        const std::vector<vorlind::TextRange> kept = std::move(cells);
        return vorlind::scanLeadingDigits(text, kept).total;
    });
    // (d) A tally taken cell by cell while visiting, no list.
    add("column/tally_while_visiting", [](std::u16string_view text) {
        vorlind::LeadingDigitTally tally;
        vorlind::visitCellColumn(text, AmountColumn, [&](vorlind::TextRange cell) {
            const vorlind::LeadingDigitTally one = vorlind::scanLeadingDigits(text, std::span{&cell, 1});
            for (int d = vorlind::FirstDigit; d <= vorlind::LastDigit; ++d)
                tally.counts[d] += one.counts[d];
            tally.total += one.total;
        });
        return tally.total;
    });
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    registerSteps();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
