// The number scan against memchr over the same buffers, in one run: each
// kernel, the UTF-16 path and the literal oracle (on a small buffer only), on
// four generated data sets. Ratios to memchr are the measure: the machine is
// shared, so absolute rates move from run to run.
//
//   vorlind_scan_bench [google benchmark flags]
//   vorlind_scan_bench --write=SET:FILE         writes one data set to a file
//   --size-mib=N (before the others)            data sets of N MiB, not 64
//   vorlind_scan_bench --scan-file=FILE         times the scan of a file
//   --utf16 (before --scan-file)                 ... widened to UTF-16, a unit a byte
//   --utf16-by-kernel                           UTF-16 through every kernel too, not
//                                               only the active one (bench/compare_builds.sh)

#include "analysis/scan/number_scan.h"
#include "analysis/scan/scan_kernels.h"
#include "tests/reference/ordered_passes.h"

#include "bench/ledger_text.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <new>
#include <random>
#include <string>
#include <string_view>
#include <vector>

// Every allocation in the process is counted, so the benchmark can show that
// the scan itself makes none.
namespace {
std::atomic<std::uint64_t> allocations{0};
}

// Out of line, so that GCC does not see free() meet a pointer from new.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* p) noexcept
{
    std::free(p);
}

[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

namespace {

using vorlind::LeadingDigitTally;
using vorlind::bench::realisticText;
using vorlind::detail::ScanKernel;
using vorlind::detail::scanWith;

std::size_t DataSetBytes = 64U << 20; // --size-mib=N changes it, for experiments
bool Utf16ByKernel = false;           // --utf16-by-kernel
bool ScanFileAsUnits = false;         // --utf16, for --scan-file
constexpr std::size_t OracleBytes = 256U << 10;
// memchr looks for a byte that no data set holds, so it reads every byte.
constexpr char AbsentByte = '\x01';

// ---- Data sets, from a seeded generator ------------------------------------

std::string denseOnes(std::size_t size)
{
    std::string text;
    text.reserve(size);
    while (text.size() < size)
        text.append("1 ");
    text.resize(size);
    return text;
}

// Long runs of zeros and commas (and points), now and then a digit or a
// separator: the transparent runs cross many blocks.
std::string zerosAndCommas(std::size_t size)
{
    std::mt19937_64 rng(7);
    std::uniform_int_distribution<std::size_t> runLength(50, 5000);
    std::uniform_int_distribution<int> pick(0, 99);
    std::string text;
    text.reserve(size + 5100);
    while (text.size() < size) {
        const std::size_t run = runLength(rng);
        for (std::size_t i = 0; i < run; ++i)
            text.push_back(pick(rng) < 60 ? '0' : (pick(rng) < 80 ? ',' : '.'));
        text.push_back(pick(rng) < 50 ? static_cast<char>('1' + pick(rng) % 9) : ' ');
    }
    text.resize(size);
    return text;
}

// Uniform bytes, all but memchr's target.
std::string randomBytes(std::size_t size)
{
    std::mt19937_64 rng(42);
    std::string text(size, '\0');
    for (std::size_t i = 0; i < size; i += 8) {
        std::uint64_t word = rng();
        for (std::size_t j = i; j < std::min(size, i + 8); ++j, word >>= 8) {
            const auto byte = static_cast<char>(word & 0xff);
            text[j] = byte == AbsentByte ? '\x02' : byte;
        }
    }
    return text;
}

struct DataSet {
    std::string name;
    std::string bytes;
    std::u16string units; // the first half of the bytes, widened: as many bytes again
};

std::vector<DataSet>& dataSets()
{
    static std::vector<DataSet> sets;
    return sets;
}

// ---- Measurements -----------------------------------------------------------

std::uint64_t scanAllocations = 0; // across every timed scan call

const void* memchrAbsent(std::string_view bytes) noexcept
{
    return std::memchr(bytes.data(), AbsentByte, bytes.size());
}

using Clock = std::chrono::steady_clock;

// Each iteration times one memchr pass and one scan over the same bytes, back
// to back (taking turns at going first), and the benchmark reports the scan's
// time alone. Its `x_memchr` counter is memchr's time over the scan's in that
// repetition: both met the same machine at the same moments, so the ratio
// holds still on a shared machine where either rate alone moves by a fifth.
// Returns how many allocations the scans made.
template <typename Scan>
std::uint64_t timeBesideMemchr(benchmark::State& state, std::string_view memchrBytes, std::size_t bytes, Scan scan)
{
    std::uint64_t allocated = 0;
    std::chrono::duration<double> memchrTime{0};
    std::chrono::duration<double> scanTime{0};
    bool memchrFirst = true;
    for (auto _ : state) {
        const std::uint64_t before = allocations.load(std::memory_order_relaxed);
        const auto timeMemchr = [&] {
            const auto start = Clock::now();
            benchmark::DoNotOptimize(memchrAbsent(memchrBytes));
            memchrTime += Clock::now() - start;
        };
        if (memchrFirst)
            timeMemchr();
        const auto start = Clock::now();
        benchmark::DoNotOptimize(scan());
        const std::chrono::duration<double> took = Clock::now() - start;
        if (!memchrFirst)
            timeMemchr();
        memchrFirst = !memchrFirst;
        allocated += allocations.load(std::memory_order_relaxed) - before;
        scanTime += took;
        state.SetIterationTime(took.count());
    }
    const auto total = static_cast<double>(state.iterations()) * static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<std::int64_t>(total));
    state.counters["x_memchr"] = memchrTime.count() / scanTime.count();
    return allocated;
}

// The same, for a scan that must not allocate.
template <typename Scan>
void timeScan(benchmark::State& state, std::string_view memchrBytes, std::size_t bytes, Scan scan)
{
    const std::uint64_t allocated = timeBesideMemchr(state, memchrBytes, bytes, scan);
    state.counters["allocs"] = static_cast<double>(allocated);
    scanAllocations += allocated;
    if (allocated != 0)
        state.SkipWithError("the scan allocated");
}

void registerBenchmarks()
{
    for (DataSet& set : dataSets()) {
        const DataSet* s = &set;
        benchmark::RegisterBenchmark((set.name + "/memchr").c_str(), [s](benchmark::State& state) {
            for (auto _ : state)
                benchmark::DoNotOptimize(memchrAbsent(s->bytes));
            const auto total = static_cast<double>(state.iterations()) * static_cast<double>(s->bytes.size());
            state.SetBytesProcessed(static_cast<std::int64_t>(total));
            state.counters["x_memchr"] = 1;
        });
        for (const ScanKernel& kernel : vorlind::detail::builtScanKernels()) {
            if (!kernel.runsHere())
                continue;
            const ScanKernel* k = &kernel;
            benchmark::RegisterBenchmark((set.name + "/" + std::string(kernel.name)).c_str(),
                                         [s, k](benchmark::State& state) {
                                             timeScan(state, s->bytes, s->bytes.size(),
                                                      [&] { return scanWith(*k, s->bytes); });
                                         })
                ->UseManualTime();
            if (!Utf16ByKernel)
                continue;
            benchmark::RegisterBenchmark((set.name + "/utf16_" + std::string(kernel.name)).c_str(),
                                         [s, k](benchmark::State& state) {
                                             const std::string_view unitBytes(
                                                 reinterpret_cast<const char*>(s->units.data()),
                                                 s->units.size() * sizeof(char16_t));
                                             timeScan(state, unitBytes, unitBytes.size(),
                                                      [&] { return scanWith(*k, std::u16string_view(s->units)); });
                                         })
                ->UseManualTime();
        }
        // The units' own bytes for memchr: as many bytes as the scan reads.
        benchmark::RegisterBenchmark((set.name + "/utf16").c_str(), [s](benchmark::State& state) {
            const std::string_view unitBytes(reinterpret_cast<const char*>(s->units.data()),
                                             s->units.size() * sizeof(char16_t));
            timeScan(state, unitBytes, unitBytes.size(),
                     [&] { return vorlind::scanLeadingDigits(std::u16string_view(s->units)); });
        })->UseManualTime();
        benchmark::RegisterBenchmark((set.name + "/oracle").c_str(),
                                     [s](benchmark::State& state) {
                                         const std::string_view small(s->bytes.data(), OracleBytes);
                                         // The oracle builds strings: its allocations are not the scan's.
                                         timeBesideMemchr(state, small, OracleBytes,
                                                          [&] { return vorlind::reference::orderedPassesScan(small); });
                                     })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
}

// Prints the usual console output, then the medians as one table: each
// entry's rate and the median of its paired ratios to memchr (see timeScan).
class TableReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Aggregate || run.aggregate_name != "median")
                continue;
            const auto rate = run.counters.find("bytes_per_second");
            const auto ratio = run.counters.find("x_memchr");
            if (rate != run.counters.end() && ratio != run.counters.end())
                medians_[run.run_name.function_name] = {rate->second.value, ratio->second.value};
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\nMedian GB/s, and the median ratio to memchr timed beside it over the same "
                    "bytes (one run, active kernel: %.*s)\n",
                    static_cast<int>(vorlind::detail::activeScanKernel().name.size()),
                    vorlind::detail::activeScanKernel().name.data());
        std::vector<std::string> columns = {"memchr"};
        for (const ScanKernel& kernel : vorlind::detail::builtScanKernels()) {
            if (kernel.runsHere())
                columns.emplace_back(kernel.name);
        }
        columns.emplace_back("utf16");
        columns.emplace_back("oracle");
        std::printf("%-16s", "data set");
        for (const std::string& column : columns)
            std::printf(" %16s", column.c_str());
        std::printf("\n");
        for (const DataSet& set : dataSets()) {
            std::printf("%-16s", set.name.c_str());
            for (const std::string& column : columns) {
                const auto found = medians_.find(set.name + "/" + column);
                if (found == medians_.end()) {
                    std::printf(" %16s", "-");
                    continue;
                }
                char cell[64];
                std::snprintf(cell, sizeof cell, "%.3g (%.3gx)", found->second.rate / 1e9, found->second.ratio);
                std::printf(" %16s", cell);
            }
            std::printf("\n");
        }
        std::printf("Allocations during the timed scans: %llu\n", static_cast<unsigned long long>(scanAllocations));
    }

private:
    struct Medians {
        double rate;
        double ratio;
    };
    std::map<std::string, Medians> medians_;
};

std::string makeDataSet(std::string_view name)
{
    if (name == "realistic")
        return realisticText(DataSetBytes);
    if (name == "dense_ones")
        return denseOnes(DataSetBytes);
    if (name == "zeros_commas")
        return zerosAndCommas(DataSetBytes);
    if (name == "random")
        return randomBytes(DataSetBytes);
    return {};
}

// Writes one data set to a file, for bench/shell_pipeline.sh.
int writeDataSet(std::string_view setAndFile)
{
    const std::size_t colon = setAndFile.find(':');
    const std::string text = makeDataSet(setAndFile.substr(0, colon));
    if (colon == std::string_view::npos || text.empty()) {
        std::fprintf(stderr, "usage: --write=realistic|dense_ones|zeros_commas|random:FILE\n");
        return 2;
    }
    std::ofstream out(std::string(setAndFile.substr(colon + 1)), std::ios::binary);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    return out ? 0 : 1;
}

std::string readFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The scan of one file with the active kernel: the median of several passes,
// and the tally, for bench/shell_pipeline.sh to set beside the pipeline's.
// With --utf16 the bytes are widened first, so that an instruction count
// (bench/compare_builds.sh under callgrind) can reach the UTF-16 path too.
int scanFile(const char* path)
{
    const std::string text = readFile(path);
    std::u16string units;
    if (ScanFileAsUnits) {
        units.resize(text.size());
        std::transform(text.begin(), text.end(), units.begin(),
                       [](char c) { return static_cast<char16_t>(static_cast<unsigned char>(c)); });
    }
    std::vector<double> seconds;
    LeadingDigitTally tally;
    for (int pass = 0; pass < 11; ++pass) {
        const auto start = std::chrono::steady_clock::now();
        tally =
            ScanFileAsUnits ? vorlind::scanLeadingDigits(std::u16string_view(units)) : vorlind::scanLeadingDigits(text);
        benchmark::DoNotOptimize(tally);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        seconds.push_back(took.count());
    }
    std::sort(seconds.begin(), seconds.end());
    std::printf("seconds %.9f\n", seconds[seconds.size() / 2]);
    for (int d = vorlind::FirstDigit; d <= vorlind::LastDigit; ++d)
        std::printf("%d %lld\n", d, static_cast<long long>(tally.counts[d]));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg.starts_with("--size-mib="))
            DataSetBytes = std::strtoull(argv[i] + 11, nullptr, 10) << 20;
        if (arg == "--utf16")
            ScanFileAsUnits = true;
        if (arg == "--utf16-by-kernel")
            Utf16ByKernel = true;
        if (arg.starts_with("--write=")) // --write=SET:FILE
            return writeDataSet(arg.substr(8));
        if (arg.starts_with("--scan-file="))
            return scanFile(argv[i] + 12);
    }

    // Repeated, interleaved, medians: unless the command line says otherwise.
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=7";
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    std::string minTime = "--benchmark_min_time=0.2";
    for (std::string* flag : {&repetitions, &interleave, &aggregates, &minTime}) {
        const std::string_view name = std::string_view(*flag).substr(0, flag->find('='));
        if (std::none_of(argv + 1, argv + argc, [&](const char* a) { return std::string_view(a).starts_with(name); }))
            args.insert(args.begin() + 1, flag->data());
    }
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());

    std::printf("Building four data sets of %zu MiB...\n", DataSetBytes >> 20);
    for (const char* name : {"realistic", "dense_ones", "zeros_commas", "random"})
        dataSets().push_back({name, makeDataSet(name), {}});
    for (DataSet& set : dataSets()) {
        const std::string_view half(set.bytes.data(), set.bytes.size() / 2);
        set.units.assign(half.begin(), half.end());
        for (char16_t& unit : set.units)
            unit = static_cast<char16_t>(static_cast<unsigned char>(unit));
    }
    registerBenchmarks();

    TableReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return scanAllocations == 0 ? 0 : 1;
}
