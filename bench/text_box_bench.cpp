// The text box itself, offscreen: a key typed through the widget and the
// paint that follows it, beside a plain reference in the same run (the same
// character put into a QString of the same text, and the same stretch of
// text around it laid out and drawn into an image of the box's size).
//
//   QT_QPA_PLATFORM=offscreen vorlind_text_box_bench [google benchmark flags]
//   --text-mib=N (before the others)   texts of N Mi characters, not 20
//
// A key is the key event, the events it posts (the repaint, the idle step
// that brings the model's gap to the cursor) and a paint of the viewport.

#include "window/huge_pages_restart.h"
#include "window/textbox/text_box.h"

#include "bench/pasted_texts.h"
#include "tests/support/text_box_set_up.h"

#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QTextLayout>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

using vorlind::bench::oneLine;
using vorlind::bench::shortLines;
using vorlind::bench::tableLines;
using vorlind::textbox::TextBox;

qsizetype TextChars = qsizetype{20} << 20; // --text-mib=N changes it
constexpr QSize BoxSize(640, 400);

std::unique_ptr<TextBox> boxOf(const QString& text)
{
    auto box = std::make_unique<TextBox>(nullptr);
    box->resize(BoxSize);
    box->show();
    setText(*box, text);
    box->setFocus();
    QCoreApplication::processEvents();
    return box;
}

void typeKey(TextBox& box, QImage& image)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, QStringLiteral("7"));
    QApplication::sendEvent(&box, &press);
    QCoreApplication::processEvents();
    box.viewport()->render(&image);
}

// Keys typed one after another in the middle of the text, the first (which
// brings the model's gap there) left out.
void widgetKeys(benchmark::State& state, QString (*make)(qsizetype))
{
    const auto box = boxOf(make(TextChars));
    box->setSelection(TextChars / 2, TextChars / 2);
    QImage image(BoxSize, QImage::Format_ARGB32_Premultiplied);
    typeKey(*box, image);
    for (auto _ : state)
        typeKey(*box, image);
    state.counters["text_mi_chars"] = static_cast<double>(TextChars >> 20);
}

// Pages of a table scrolled through with Page Down from its top, each
// through the key event and the repaint of the lines it brings into view.
void pagesDown(benchmark::State& state)
{
    const auto box = boxOf(tableLines(TextChars));
    QImage image(BoxSize, QImage::Format_ARGB32_Premultiplied);
    box->setSelection(0, 0);
    box->viewport()->render(&image);
    for (auto _ : state) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QApplication::sendEvent(box.get(), &press);
        QCoreApplication::processEvents();
        box->viewport()->render(&image);
    }
    state.counters["text_mi_chars"] = static_cast<double>(TextChars >> 20);
}

// The plain reference: the character put into the text, and a screen's
// width of the text around it laid out and drawn.
void plainKeys(benchmark::State& state)
{
    QString text = oneLine(TextChars);
    const qsizetype position = TextChars / 2;
    QImage image(BoxSize, QImage::Format_ARGB32_Premultiplied);
    const QFont font = QApplication::font();
    for (auto _ : state) {
        text.insert(position, u'7');
        QTextLayout layout(text.sliced(position - 60, 120), font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        image.fill(Qt::white);
        QPainter painter(&image);
        layout.draw(&painter, QPointF(4, 4));
    }
}

// The first key after a jump from the end of a text of short lines to its
// top: at once, or once the idle steps have brought the gap there.
void keyAfterJump(benchmark::State& state, bool idleFirst)
{
    const auto box = boxOf(shortLines(TextChars));
    QImage image(BoxSize, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        box->setSelection(TextChars, TextChars);
        typeKey(*box, image); // the gap at the end, as after typing there
        box->setSelection(0, 0);
        if (idleFirst)
            for (int step = 0; step < 64; ++step)
                QCoreApplication::processEvents();
        const auto start = std::chrono::steady_clock::now();
        typeKey(*box, image);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}

// Keys typed at the top of 100 Mi characters of short lines while an
// assistive tool asks, after every key, how long the text is and for the
// line at the cursor, as a screen reader does: the answers must come from
// the lines asked about, never from closing the gap at the far end.
void keysWithAReader(benchmark::State& state)
{
    const qsizetype chars = qsizetype{100} << 20;
    const auto box = boxOf(shortLines(chars));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box.get());
    QAccessibleTextInterface* reader = accessible->textInterface();
    QImage image(BoxSize, QImage::Format_ARGB32_Premultiplied);
    box->setSelection(0, 0);
    typeKey(*box, image); // the gap brought to the top
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        typeKey(*box, image);
        int lineStart = 0;
        int lineEnd = 0;
        benchmark::DoNotOptimize(reader->characterCount());
        benchmark::DoNotOptimize(
            reader->textAtOffset(reader->cursorPosition(), QAccessible::LineBoundary, &lineStart, &lineEnd));
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["text_mi_chars"] = 100;
}

// Select Column on a table of 200 MB (100 Mi characters, about 2 million
// lines), the cursor in the sizes' column, through to the repaint.
void selectColumn(benchmark::State& state)
{
    const auto box = boxOf(tableLines(qsizetype{100} << 20));
    QImage image(BoxSize, QImage::Format_ARGB32_Premultiplied);
    box->setSelection(32, 32); // in the first line's size
    for (auto _ : state) {
        box->setSelection(32, 32);
        const auto start = std::chrono::steady_clock::now();
        box->selectColumn();
        QCoreApplication::processEvents();
        box->viewport()->render(&image);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["lines"] = static_cast<double>(box->lineCount());
    state.counters["column"] = static_cast<double>(box->selectedColumn());
}

void registerAll()
{
    benchmark::RegisterBenchmark("select_column_of_2M_lines/widget", selectColumn)
        ->UseManualTime()
        ->Iterations(5)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("key_at_top_of_100_mi_with_a_reader_asking/widget", keysWithAReader)
        ->UseManualTime()
        ->Iterations(20)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("key_on_one_long_line/middle/widget",
                                 [](benchmark::State& s) { widgetKeys(s, oneLine); })
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("key_on_one_long_line/middle/plain", plainKeys)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("key_on_short_lines/middle/widget",
                                 [](benchmark::State& s) { widgetKeys(s, shortLines); })
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("key_on_table_lines/middle/widget",
                                 [](benchmark::State& s) { widgetKeys(s, tableLines); })
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("page_down_through_table_lines/widget", pagesDown)
        ->Unit(benchmark::kMicrosecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    for (const bool idle : {false, true})
        benchmark::RegisterBenchmark(idle ? "first_key_after_jump_to_top/widget_after_idle"
                                          : "first_key_after_jump_to_top/widget_at_once",
                                     [idle](benchmark::State& s) { keyAfterJump(s, idle); })
            ->UseManualTime()
            ->Iterations(5)
            ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv)
{
    // As the window starts (GLIBC_TUNABLES=glibc.malloc.hugetlb=0 measures it without).
    vorlind::restartWithHugePages(argv);
    vorlind::shareOneMallocArena();
    if (argc > 1 && std::strncmp(argv[1], "--text-mib=", 11) == 0) {
        TextChars = static_cast<qsizetype>(std::strtoll(argv[1] + 11, nullptr, 10)) << 20;
        argv[1] = argv[0];
        ++argv;
        --argc;
    }
    QApplication app(argc, argv);
    registerAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
