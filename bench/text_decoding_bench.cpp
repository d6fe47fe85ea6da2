// Decoding the bytes of a file or a paste into the text box's UTF-16 text,
// beside memcpy of the same bytes: the goal is decoding at about the cost of
// reading the bytes once. Each iteration times one memcpy and one decode back
// to back (taking turns at going first); `x_memcpy` is memcpy's time over the
// decode's, a ratio that holds on a shared machine. Qt's own UTF-8 decoder
// (QString::fromUtf8) runs over the same bytes for comparison.
//
//   vorlind_text_decoding_bench [google benchmark flags]
//   --size-mib=N (before the others)   data sets of N MiB, not 64

#include "files/text_decoding.h"
#include "files/text_file_loader.h"

#include "bench/append_number.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using vorlind::bench::appendNumber;
using Clock = std::chrono::steady_clock;

std::size_t DataBytes = 64U << 20;

// Ledger lines; `currency` is written after each amount (empty, "€" in UTF-8,
// or 0x80, the euro sign of Windows-1252).
std::string ledger(std::size_t size, std::string_view currency)
{
    std::mt19937_64 rng(2026);
    std::uniform_int_distribution<int> pick(0, 99999);
    std::string text;
    text.reserve(size + 128);
    while (text.size() < size) {
        text.append("2024-03-1");
        appendNumber(text, static_cast<std::uint64_t>(pick(rng) % 10), false);
        text.append("\tInvoice ");
        appendNumber(text, static_cast<std::uint64_t>(pick(rng)), false);
        text.push_back('\t');
        appendNumber(text, static_cast<std::uint64_t>(pick(rng)) * 37, true);
        text.append(".50 ");
        text.append(currency);
        text.push_back('\n');
    }
    text.resize(size);
    return text;
}

std::string utf16LittleEndian(std::string_view ascii)
{
    std::string bytes = "\xFF\xFE";
    for (const char c : ascii) {
        bytes.push_back(c);
        bytes.push_back('\0');
    }
    return bytes;
}

struct DataSet {
    std::string name;
    QByteArray bytes;
    bool utf8; // Qt's UTF-8 decoder gives the same text
};

std::vector<DataSet>& dataSets()
{
    static std::vector<DataSet> sets = [] {
        std::vector<DataSet> made;
        const auto add = [&](std::string name, const std::string& bytes, bool utf8) {
            made.push_back({std::move(name), QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())), utf8});
        };
        add("ascii_ledger", ledger(DataBytes, ""), true);
        add("utf8_euro_each_line", ledger(DataBytes, "\xE2\x82\xAC"), true);
        add("windows1252_euro_each_line", ledger(DataBytes, "\x80"), false);
        add("utf16le_ledger", utf16LittleEndian(ledger(DataBytes / 2, "")), false);
        return made;
    }();
    return sets;
}

// Opening a page-cached file for the window (read, decode, line ends) beside
// reading the same file into a buffer written before, as `cat` would: the
// goal is opening within 1.3 times reading plus decoding.
void timeLoadBesideRead(benchmark::State& state, const QString& path, qsizetype size)
{
    std::vector<char> buffer(static_cast<std::size_t>(size) + 1);
    std::chrono::duration<double> readTime{0};
    std::chrono::duration<double> loadTime{0};
    for (auto _ : state) {
        const auto start = Clock::now();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            state.SkipWithError("cannot open the data file");
        while (file.read(buffer.data(), static_cast<qint64>(buffer.size())) > 0) {}
        const auto read = Clock::now();
        const vorlind::LoadedFile loaded = vorlind::loadTextFile(path);
        const auto loadedAt = Clock::now();
        benchmark::DoNotOptimize(loaded.text.size());
        readTime += read - start;
        loadTime += loadedAt - read;
        state.SetIterationTime(std::chrono::duration<double>(loadedAt - read).count());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * size);
    state.counters["x_read"] = readTime.count() / loadTime.count();
}

void timeBesideMemcpy(benchmark::State& state, const QByteArray& bytes, const std::function<qsizetype()>& decode)
{
    std::vector<char> copy(static_cast<std::size_t>(bytes.size()));
    std::memcpy(copy.data(), bytes.data(), copy.size()); // touched once before timing
    std::chrono::duration<double> memcpyTime{0};
    std::chrono::duration<double> decodeTime{0};
    bool memcpyFirst = true;
    for (auto _ : state) {
        const auto timeMemcpy = [&] {
            const auto start = Clock::now();
            std::memcpy(copy.data(), bytes.data(), copy.size());
            benchmark::ClobberMemory();
            memcpyTime += Clock::now() - start;
        };
        if (memcpyFirst)
            timeMemcpy();
        const auto start = Clock::now();
        benchmark::DoNotOptimize(decode());
        const std::chrono::duration<double> took = Clock::now() - start;
        if (!memcpyFirst)
            timeMemcpy();
        memcpyFirst = !memcpyFirst;
        decodeTime += took;
        state.SetIterationTime(took.count());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * bytes.size());
    state.counters["x_memcpy"] = memcpyTime.count() / decodeTime.count();
}

void registerBenchmarks()
{
    for (const DataSet& set : dataSets()) {
        const DataSet* s = &set;
        benchmark::RegisterBenchmark((set.name + "/decodeText").c_str(), [s](benchmark::State& state) {
            timeBesideMemcpy(state, s->bytes, [s] { return vorlind::decodeText(s->bytes).text.size(); });
        })->UseManualTime();
        if (set.utf8) {
            benchmark::RegisterBenchmark((set.name + "/qt_fromUtf8").c_str(), [s](benchmark::State& state) {
                timeBesideMemcpy(state, s->bytes, [s] { return QString::fromUtf8(s->bytes).size(); });
            })->UseManualTime();
        }
    }
    // A file opened for the window.
    static QTemporaryDir dir;
    for (const DataSet& set : dataSets()) {
        const QString path = dir.filePath(QString::fromStdString(set.name) + QStringLiteral(".txt"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(set.bytes) != set.bytes.size())
            continue;
        const qsizetype size = set.bytes.size();
        benchmark::RegisterBenchmark((set.name + "/loadTextFile").c_str(), [path, size](benchmark::State& state) {
            timeLoadBesideRead(state, path, size);
        })->UseManualTime();
    }
    // The widening alone, into a buffer written before: what the vector
    // units do, without the first touch of fresh memory.
    const DataSet* ascii = &dataSets().front();
    const std::pair<const char*, vorlind::detail::AsciiWidening> ways[] = {{"sse2", vorlind::detail::widenAsciiSse2},
                                                                           {"avx2", vorlind::detail::widenAsciiAvx2}};
    for (const auto& [name, widen] : ways) {
        if (std::string_view(name) == "avx2" && !__builtin_cpu_supports("avx2"))
            continue;
        const auto w = widen;
        benchmark::RegisterBenchmark((std::string("ascii_ledger/widen_only_") + name).c_str(),
                                     [ascii, w](benchmark::State& state) {
                                         std::u16string out(static_cast<std::size_t>(ascii->bytes.size()), u' ');
                                         timeBesideMemcpy(state, ascii->bytes, [&] {
                                             return w(ascii->bytes.data(), ascii->bytes.size(), out.data());
                                         });
                                     })
            ->UseManualTime();
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strncmp(argv[1], "--size-mib=", 11) == 0) {
        DataBytes = std::strtoul(argv[1] + 11, nullptr, 10) << 20;
        argv[1] = argv[0];
        ++argv;
        --argc;
    }
    registerBenchmarks();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
