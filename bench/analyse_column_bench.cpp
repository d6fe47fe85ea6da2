// Analyse Selection in the window on a selected column of a table of 200 MB
// (100 Mi characters, about 2 million lines): from the key to the chart drawn
// with the column's cells handed to the number finder. The window needs it
// within 200 ms.
//
//   QT_QPA_PLATFORM=offscreen vorlind_analyse_column_bench [google benchmark flags]

#include "window/form1.h"
#include "window/forms/form_label.h"
#include "window/huge_pages_restart.h"
#include "window/textbox/text_box.h"

#include "bench/pasted_texts.h"
#include "tests/support/form1_parts.h"
#include "tests/support/text_box_set_up.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>

#include <chrono>

namespace {

using vorlind::Form1;

void analyseColumn(benchmark::State& state)
{
    Form1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        state.SkipWithError("the window did not show");
        return;
    }
    setText(*textBoxOf(form), vorlind::bench::tableLines(qsizetype{100} << 20));
    textBoxOf(form)->setFocus();
    for (auto _ : state) {
        textBoxOf(form)->setSelection(32, 32); // in the first line's size
        textBoxOf(form)->selectColumn();
        const auto start = std::chrono::steady_clock::now();
        QTest::keyClick(textBoxOf(form), Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
        QCoreApplication::processEvents();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    if (!chartFrameOf(form)->text().contains(QStringLiteral("Values Analysed")))
        state.SkipWithError("Analyse Selection drew no chart");
    state.counters["lines"] = static_cast<double>(textBoxOf(form)->lineCount());
}

} // namespace

int main(int argc, char** argv)
{
    // As the window starts (GLIBC_TUNABLES=glibc.malloc.hugetlb=0 measures it without).
    vorlind::restartWithHugePages(argv);
    vorlind::shareOneMallocArena();
    QApplication app(argc, argv);
    benchmark::RegisterBenchmark("analyse_selection/column_of_2M_lines", analyseColumn)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
