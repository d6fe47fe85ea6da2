// The text box's model beside the plain text box it replaces (one QString and
// a flat vector of line starts, shifted on every edit; the paste shared with
// its undo record), in one run: a key typed at the top, middle and end of a
// text of short lines, a key on one long line, the first key after a paste,
// and the memory held after a paste and a few keys.
//
//   vorlind_text_model_bench [google benchmark flags]
//   --text-mib=N (before the others)   texts of N Mi characters, not 20
//
// A key is the edit and what the box asks the model for to draw it: the
// line of the cursor, its start and end, the characters in view and the
// longest line.

#include "textmodel/text_model.h"

#include "bench/pasted_texts.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using vorlind::bench::oneLine;
using vorlind::bench::shortLines;
using vorlind::textbox::TextModel;

qsizetype TextChars = qsizetype{20} << 20; // --text-mib=N changes it
double StartRssBytes = 0;

enum class Place { Top, Middle, End };

// ---- Texts -----------------------------------------------------------------

qsizetype placeIn(qsizetype size, Place place)
{
    switch (place) {
    case Place::Top:
        return 0;
    case Place::Middle:
        return size / 2;
    case Place::End:
        break;
    }
    return size;
}

double residentBytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

// ---- The plain text box, as it was ----------------------------------------

struct PlainBox {
    QString text;
    std::vector<qsizetype> starts{0};
    QString undoRecord; // the paste, kept for undo: it shares the text's buffer

    void paste(QString pasted)
    {
        text = std::move(pasted);
        undoRecord = text;
        starts.assign(1, 0);
        for (qsizetype i = text.indexOf(u'\n'); i >= 0; i = text.indexOf(u'\n', i + 1))
            starts.push_back(i + 1);
    }
    qsizetype lineOf(qsizetype position) const
    {
        return static_cast<qsizetype>(std::upper_bound(starts.begin(), starts.end(), position) - starts.begin()) - 1;
    }
    void type(qsizetype position)
    {
        text.insert(position, u'7');
        const auto after = std::upper_bound(starts.begin(), starts.end(), position);
        std::for_each(after, starts.end(), [](qsizetype& start) { ++start; });
    }
    qsizetype longestLine() const
    {
        qsizetype best = 0;
        qsizetype bestLength = -1;
        for (std::size_t line = 0; line < starts.size(); ++line) {
            const qsizetype end = line + 1 < starts.size() ? starts[line + 1] - 1 : text.size();
            if (end - starts[line] > bestLength) {
                bestLength = end - starts[line];
                best = static_cast<qsizetype>(line);
            }
        }
        return best;
    }
};

// ---- Keys ------------------------------------------------------------------

void modelKey(TextModel& model)
{
    model.insert(QStringLiteral("7"), TextModel::EditKind::Typing);
    const qsizetype line = model.lineOf(model.cursor());
    const qsizetype start = model.lineStart(line);
    const qsizetype end = model.lineEnd(line);
    const qsizetype from = std::max(start, model.cursor() - 100);
    benchmark::DoNotOptimize(model.view(from, std::min(end, from + 200)).data());
    benchmark::DoNotOptimize(model.longestLine());
}

void plainKey(PlainBox& box, qsizetype position, bool measureLongest)
{
    box.type(position);
    benchmark::DoNotOptimize(box.lineOf(position));
    // The plain box counted the longest line again only when the edit was
    // on it; on one long line, that is every key.
    if (measureLongest)
        benchmark::DoNotOptimize(box.longestLine());
}

// The texts the keys go into, made once for all the runs that type in them
// (a text of 200 Mi characters takes seconds to make).
TextModel& modelOf(QString (*make)(qsizetype))
{
    static std::map<QString (*)(qsizetype), std::unique_ptr<TextModel>> models;
    auto& model = models[make];
    if (!model) {
        model = std::make_unique<TextModel>();
        model->setText(make(TextChars));
    }
    return *model;
}

PlainBox& plainOf(QString (*make)(qsizetype))
{
    static std::map<QString (*)(qsizetype), std::unique_ptr<PlainBox>> boxes;
    auto& box = boxes[make];
    if (!box) {
        box = std::make_unique<PlainBox>();
        box->paste(make(TextChars));
        box->undoRecord = QString(); // the first key after a paste is timed on its own
    }
    return *box;
}

// Keys typed one after another at one place; the first, which brings the
// gap there, is left out (see firstKeyAfterPaste).
void keysAt(benchmark::State& state, QString (*make)(qsizetype), Place place, bool plain)
{
    if (plain) {
        PlainBox& box = plainOf(make);
        const qsizetype position = placeIn(box.text.size(), place);
        const bool oneLine = box.starts.size() == 1;
        for (auto _ : state)
            plainKey(box, position, oneLine);
    } else {
        TextModel& model = modelOf(make);
        model.setCursor(placeIn(model.size(), place));
        modelKey(model);
        for (auto _ : state)
            modelKey(model);
    }
    state.counters["text_mi_chars"] = static_cast<double>(TextChars >> 20);
}

// The first key after a paste, timed alone: the paste's text must not be
// copied for it. At the top the gap first opens there, moving the text.
void firstKeyAfterPaste(benchmark::State& state, Place place, bool plain)
{
    const qsizetype size = TextChars;
    for (auto _ : state) {
        TextModel model;
        PlainBox box;
        if (plain)
            box.paste(shortLines(size));
        else
            model.insert(shortLines(size));
        const qsizetype position = placeIn(size, place);
        if (!plain)
            model.setCursor(position);
        const auto start = std::chrono::steady_clock::now();
        if (plain)
            plainKey(box, position, false);
        else
            modelKey(model);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

// A paste as the box takes it: the clipboard's UTF-8 made a QString, then
// put into an empty text. The plain measure is the conversion and a memchr
// pass for the line feeds over the same bytes.
void paste(benchmark::State& state, bool plain)
{
    const QByteArray bytes = shortLines(TextChars).toUtf8();
    for (auto _ : state) {
        TextModel model;
        const auto start = std::chrono::steady_clock::now();
        QString pasted = QString::fromUtf8(bytes);
        if (plain) {
            qsizetype lines = 0;
            for (const char* p = bytes.constData();
                 (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(bytes.constEnd() - p)))) !=
                 nullptr;
                 ++p)
                ++lines;
            benchmark::DoNotOptimize(lines);
        } else {
            model.insert(std::move(pasted));
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        benchmark::DoNotOptimize(model.lineCount());
    }
}

// Idle time after a jump to the top of a text just pasted brings the gap
// there a piece at a time: one piece, and the first key once it has arrived.
void idleGapStep(benchmark::State& state, bool key)
{
    constexpr qsizetype Piece = qsizetype{4} << 20;
    for (auto _ : state) {
        TextModel model;
        model.insert(shortLines(TextChars));
        model.setCursor(0);
        if (key)
            while (!model.prepareCursorEdit(Piece)) {}
        const auto start = std::chrono::steady_clock::now();
        if (key)
            modelKey(model);
        else
            model.prepareCursorEdit(Piece);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

// ---- Memory ----------------------------------------------------------------

// After a paste and a key at the top, middle and end: what the process
// holds, against the text in UTF-16, its line index (a start per line) and
// the process before any text.
void memoryAfterPaste(benchmark::State& state, bool plain)
{
    const qsizetype size = TextChars;
    for (auto _ : state) {
        malloc_trim(0);
        const double before = residentBytes();
        TextModel model;
        PlainBox box;
        if (plain)
            box.paste(shortLines(size));
        else
            model.insert(shortLines(size));
        for (const Place place : {Place::Top, Place::Middle, Place::End}) {
            if (plain) {
                plainKey(box, placeIn(size, place), false);
            } else {
                model.setCursor(placeIn(model.size(), place));
                modelKey(model);
            }
        }
        const double held = residentBytes() - before + StartRssBytes;
        const double lines = static_cast<double>(plain ? static_cast<qsizetype>(box.starts.size()) : model.lineCount());
        const double textBytes = 2.0 * static_cast<double>(size);
        const double expected = StartRssBytes + textBytes + 8.0 * lines;
        state.counters["held_mb"] = held / 1e6;
        state.counters["text_mb"] = textBytes / 1e6;
        state.counters["index_mb"] = 8.0 * lines / 1e6;
        state.counters["baseline_mb"] = StartRssBytes / 1e6;
        state.counters["ratio"] = held / expected;
    }
}

void registerAll()
{
    // Memory first, while nothing else has been allocated.
    for (const bool plain : {false, true})
        benchmark::RegisterBenchmark(plain ? "memory_after_paste/plain" : "memory_after_paste/model",
                                     [plain](benchmark::State& s) { memoryAfterPaste(s, plain); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    for (const bool plain : {false, true})
        benchmark::RegisterBenchmark(plain ? "paste/fromUtf8_and_memchr" : "paste/model",
                                     [plain](benchmark::State& s) { paste(s, plain); })
            ->UseManualTime()
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    const std::pair<Place, const char*> places[] = {
        {Place::Top, "top"}, {Place::Middle, "middle"}, {Place::End, "end"}};
    for (const auto& [place, name] : places) {
        for (const bool plain : {false, true}) {
            const std::string label = std::string("key_on_short_lines/") + name + (plain ? "/plain" : "/model");
            benchmark::RegisterBenchmark(
                label.c_str(), [place = place, plain](benchmark::State& s) { keysAt(s, shortLines, place, plain); })
                ->Unit(benchmark::kMicrosecond)
                ->Repetitions(5)
                ->ReportAggregatesOnly(true);
        }
    }
    for (const bool plain : {false, true})
        benchmark::RegisterBenchmark(plain ? "key_on_one_long_line/middle/plain" : "key_on_one_long_line/middle/model",
                                     [plain](benchmark::State& s) { keysAt(s, oneLine, Place::Middle, plain); })
            ->Unit(benchmark::kMicrosecond)
            ->Repetitions(5)
            ->ReportAggregatesOnly(true);
    for (const auto& [place, name] : {places[0], places[2]}) {
        for (const bool plain : {false, true}) {
            const std::string label = std::string("first_key_after_paste/") + name + (plain ? "/plain" : "/model");
            benchmark::RegisterBenchmark(
                label.c_str(), [place = place, plain](benchmark::State& s) { firstKeyAfterPaste(s, place, plain); })
                ->UseManualTime()
                ->Iterations(5)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::RegisterBenchmark("first_key_after_paste/top/model_gap_brought_in_idle_time",
                                 [](benchmark::State& s) { idleGapStep(s, true); })
        ->UseManualTime()
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("idle_gap_step_of_4_mi_characters/model",
                                 [](benchmark::State& s) { idleGapStep(s, false); })
        ->UseManualTime()
        ->Iterations(5)
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv)
{
    StartRssBytes = residentBytes();
    if (argc > 1 && std::strncmp(argv[1], "--text-mib=", 11) == 0) {
        TextChars = static_cast<qsizetype>(std::strtoll(argv[1] + 11, nullptr, 10)) << 20;
        argv[1] = argv[0];
        ++argv;
        --argc;
    }
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
