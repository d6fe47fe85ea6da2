// Ctrl+C in the window's text box with a big selection, before any Go and
// once a chart is drawn: the chart's claim on Ctrl+C must cost nothing when
// the text box has a selection to copy, so the two should take the same time.
// The copy of the selection itself (QString of the selected range) runs in the
// same run as the reference.
//
//   QT_QPA_PLATFORM=offscreen vorlind_window_copy_bench [google benchmark flags]
//   --text-mib=N (before the others)   a selection of N Mi characters (2N MB), not 20

#include "window/form1.h"
#include "window/forms/form_label.h"
#include "window/huge_pages_restart.h"
#include "window/textbox/text_box.h"

#include "bench/pasted_texts.h"
#include "tests/support/form1_parts.h"
#include "tests/support/text_box_set_up.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QPushButton>
#include <QTest>

#include <cstdlib>
#include <cstring>

namespace {

using vorlind::Form1;
using vorlind::bench::shortLines;

qsizetype TextChars = qsizetype{20} << 20; // --text-mib=N changes it

// Ctrl+C as the keyboard sends it: the shortcut override, then the key.
void copyKey(benchmark::State& state, bool chartDrawn)
{
    Form1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        state.SkipWithError("the window did not show");
        return;
    }
    // A few numbers first, so that Go draws a chart, then the big text.
    setText(*textBoxOf(form), QStringLiteral("12 15 17 "));
    if (chartDrawn)
        goButtonOf(form)->click();
    setText(*textBoxOf(form), shortLines(TextChars));
    textBoxOf(form)->setFocus();
    textBoxOf(form)->setSelection(0, TextChars);
    // The pointer over the chart: where Ctrl+C would copy the chart, were
    // nothing selected.
    QCursor::setPos(form.mapToGlobal(chartFrameOf(form)->geometry().center()));
    for (auto _ : state) {
        QTest::keyClick(textBoxOf(form), Qt::Key_C, Qt::ControlModifier);
        benchmark::DoNotOptimize(QApplication::clipboard()->mimeData());
    }
    if (QApplication::clipboard()->text().size() != TextChars)
        state.SkipWithError("Ctrl+C did not copy the selection");
    state.SetBytesProcessed(state.iterations() * TextChars * 2);
}

// The reference: one copy of the selected range into a new string.
void plainCopy(benchmark::State& state)
{
    const QString text = shortLines(TextChars);
    for (auto _ : state) {
        QString copy = text.sliced(0, TextChars);
        copy.detach();
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(state.iterations() * TextChars * 2);
}

void registerAll()
{
    for (const bool drawn : {false, true})
        benchmark::RegisterBenchmark(drawn ? "ctrl_c_of_whole_selection/after_go"
                                           : "ctrl_c_of_whole_selection/before_go",
                                     [drawn](benchmark::State& s) { copyKey(s, drawn); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(10)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("ctrl_c_of_whole_selection/plain_copy", plainCopy)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true);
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
