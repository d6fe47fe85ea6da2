// A big paste through the X11 clipboard and a big file opened in the window,
// each taken apart step by step, beside `xclip -o` and `cat` of the same
// bytes and the decoding of them. bench/paste_and_open.sh runs it under Xvfb
// with xclip holding the file on the clipboard; the rounds take turns, so a
// machine shared with others slows each side alike, and medians are shown.
//
//   VORLIND_CLIPBOARD_TARGET=TARGET vorlind_paste_open_bench FILE [ROUNDS]
//
// TARGET is what xclip offers the text as (UTF8_STRING unless told).
//
// "busy" is from the key (or the open) until the window is idle again: the
// event queue empty and the text box painted.

#include "files/text_decoding.h"
#include "files/text_file_loader.h"
#include "tests/support/form1_parts.h"
#include "tests/support/text_box_set_up.h"
#include "window/file_opener.h"
#include "window/form1.h"
#include "window/huge_pages_restart.h"
#include "window/textbox/text_box.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using vorlind::Form1;

double seconds(const std::function<void()>& step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

// Until the window has nothing left to do: the posted events handled and the
// text box painted.
void settle(Form1& form)
{
    for (int i = 0; i < 2; ++i) {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
    }
    textBoxOf(form)->viewport()->repaint();
}

double shell(const QString& command)
{
    return seconds([&] { QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), command}); });
}

struct Medians {
    std::map<std::string, std::vector<double>> times;
    std::vector<std::string> order;

    void add(const std::string& name, double value)
    {
        if (times.find(name) == times.end())
            order.push_back(name);
        times[name].push_back(value);
    }
    double median(const std::string& name)
    {
        std::vector<double> values = times[name];
        std::sort(values.begin(), values.end());
        return values.empty() ? 0 : values[values.size() / 2];
    }
};

} // namespace

int main(int argc, char* argv[])
{
    // As the window starts (GLIBC_TUNABLES=glibc.malloc.hugetlb=0 measures it without).
    vorlind::restartWithHugePages(argv);
    vorlind::shareOneMallocArena();
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fputs("usage: vorlind_paste_open_bench FILE [ROUNDS]\n", stderr);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;
    const QString quoted = QStringLiteral("'") + path + QStringLiteral("'");
    // The target xclip offers the text as, for xclip -o to ask for it.
    const QString target = QStringLiteral("'") +
        qEnvironmentVariable("VORLIND_CLIPBOARD_TARGET", QStringLiteral("UTF8_STRING")) + QStringLiteral("'");

    Form1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fputs("the window did not show\n", stderr);
        return 2;
    }
    QClipboard* clipboard = QApplication::clipboard();
    Medians m;
    qsizetype expectedChars = -1;
    // VORLIND_BENCH_OPEN_ONLY=1 times the open alone, with no clipboard needed.
    const bool openOnly = qEnvironmentVariableIntValue("VORLIND_BENCH_OPEN_ONLY") != 0;
    for (int round = 0; round < rounds; ++round) {
        qsizetype pasted = -1;
        if (!openOnly) {
            // The paste, as the text box does it, then its steps on their own.
            m.add("xclip -o",
                  shell(QStringLiteral("xclip -selection clipboard -o -t ") + target + QStringLiteral(" > /dev/null")));
            setText(*textBoxOf(form), QString());
            settle(form);
            m.add("paste: busy (Ctrl+V until idle)", seconds([&] {
                      QTest::keyClick(textBoxOf(form), Qt::Key_V, Qt::ControlModifier);
                      settle(form);
                  }));
            pasted = textBoxOf(form)->text().size();
            setText(*textBoxOf(form), QString());
            settle(form);

            // The steps, where the source offers UTF-8 bytes (else Qt converts,
            // and QClipboard::text() below is that step).
            QByteArray bytes;
            QString text;
            if (clipboard->mimeData()->hasFormat(QStringLiteral("text/plain;charset=utf-8"))) {
                m.add("paste: fetch bytes (mimeData()->data)", seconds([&] {
                          bytes = clipboard->mimeData()->data(QStringLiteral("text/plain;charset=utf-8"));
                      }));
                m.add("paste: decode", seconds([&] { text = vorlind::decodeText(bytes).text; }));
                bytes = QByteArray();
            } else {
                text = clipboard->text();
            }
            m.add("paste: into the box, painted", seconds([&] {
                      textBoxOf(form)->replaceAll(std::move(text));
                      settle(form);
                  }));
            setText(*textBoxOf(form), QString());
            settle(form);
            m.add("QClipboard::text() alone", seconds([&] { text = clipboard->text(); }));
            text = QString();
        }
        QByteArray bytes;
        QString text;

        // The open, as Ctrl+O does it (without the dialog), then its steps.
        m.add("cat", shell(QStringLiteral("cat ") + quoted + QStringLiteral(" > /dev/null")));
        m.add("open: busy (until the chart is drawn)", seconds([&] {
                  form.openFiles({path});
                  while (fileOpenerOf(form)->isOpening())
                      QApplication::processEvents(QEventLoop::WaitForMoreEvents);
                  settle(form);
              }));
        const qsizetype opened = textBoxOf(form)->text().size();
        m.add("open: Go again, on its own", seconds([&] {
                  goButtonOf(form)->click();
                  settle(form);
              }));
        setText(*textBoxOf(form), QString());
        settle(form);
        m.add("open: read bytes (QFile::readAll)", seconds([&] {
                  QFile file(path);
                  if (file.open(QIODevice::ReadOnly))
                      bytes = file.readAll();
              }));
        m.add("open: decode", seconds([&] { text = vorlind::decodeText(bytes).text; }));
        bytes = QByteArray();
        text = QString();
        m.add("open: loadTextFile (read and decode)", seconds([&] { text = vorlind::loadTextFile(path).text; }));
        m.add("open: into the box and Go", seconds([&] {
                  textBoxOf(form)->replaceAll(std::move(text));
                  textBoxOf(form)->setSelection(0, 0);
                  goButtonOf(form)->click();
                  settle(form);
              }));
        setText(*textBoxOf(form), QString());
        settle(form);

        if (expectedChars < 0)
            expectedChars = opened;
        if ((!openOnly && pasted != expectedChars) || opened != expectedChars) {
            std::fprintf(stderr, "round %d: pasted %lld and opened %lld characters, expected %lld\n", round,
                         static_cast<long long>(pasted), static_cast<long long>(opened),
                         static_cast<long long>(expectedChars));
            return 1;
        }
        std::fprintf(stderr, "round %d of %d done\n", round + 1, rounds);
    }

    std::printf("%lld characters, medians of %d rounds taking turns\n", static_cast<long long>(expectedChars), rounds);
    std::printf("  %-42s %7s   %s\n", "", "median", "(least - most)");
    for (const std::string& name : m.order) {
        const auto [least, most] = std::minmax_element(m.times[name].begin(), m.times[name].end());
        std::printf("  %-42s %7.3f s (%.3f - %.3f)\n", name.c_str(), m.median(name), *least, *most);
    }
    // The same bytes either way: the file's decoding is the decoding of the paste.
    const double pasteGoal = m.median("xclip -o") + m.median("open: decode");
    const double openGoal = m.median("cat") + m.median("open: decode");
    if (!openOnly)
        std::printf("paste busy / (xclip -o + decode)          %7.2f  (goal 1.3 at most)\n",
                    m.median("paste: busy (Ctrl+V until idle)") / pasteGoal);
    std::printf("open busy / (cat + decode)                %7.2f  (goal 1.3 at most)\n",
                m.median("open: busy (until the chart is drawn)") / openGoal);
    std::printf("open busy without Go / (cat + decode)     %7.2f\n",
                (m.median("open: busy (until the chart is drawn)") - m.median("open: Go again, on its own")) /
                    openGoal);
    return 0;
}
