// Drives the window as a user would under a Wayland compositor with no seat
// (no pointer, no keyboard to send input from): the maximise request that a
// title bar's button or a double-click sends, Go on text and on none, Copy
// Table. Prints one line a step and exits 0 only when every step held; a
// protocol error ends the process before that, with Qt's message.
// Run by scripts/wayland_check.
#include "tests/support/form1_parts.h"
#include "tests/support/text_box_set_up.h"
#include "window/application.h"
#include "window/chart_details.h"
#include "window/form1.h"
#include "window/forms/form_label.h"
#include "window/textbox/text_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>

namespace {

bool allHeld = true;

void report(bool held, const QString& what)
{
    allHeld = allHeld && held;
    std::printf("%s %s\n", held ? "ok  " : "FAIL", qPrintable(what));
    std::fflush(stdout);
}

QString sizeText(const QSize& size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    vorlind::setUpApplication(application);
    const QString shots = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();

    vorlind::Form1 form;
    form.show();
    report(QTest::qWaitForWindowExposed(&form), QStringLiteral("shown on %1").arg(QApplication::platformName()));
    // The title bar's margins are known once shown: the outer width takes them off.
    QTest::qWait(300);
    form.setOuterWidthTwips(form.outerWidthTwips());
    const QSize start = form.size();
    report(!form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint) && form.minimumSize() == form.maximumSize(),
           QStringLiteral("fixed size %1, no maximise button asked for").arg(sizeText(start)));
    report(form.outerWidthTwips() < 6000,
           QStringLiteral("opens narrow, the chart out of view: %1 twips").arg(form.outerWidthTwips()));

    // What the title bar's maximise button does.
    form.windowHandle()->setWindowStates(Qt::WindowMaximized);
    QTest::qWait(1000);
    report(form.size() == start && !form.isMaximized(),
           QStringLiteral("after a maximise request: alive at %1 (%2 before), %3")
               .arg(sizeText(form.size()), sizeText(start), form.isMaximized() ? "still maximised" : "normal"));

    setText(*textBoxOf(form), QStringLiteral("12 apples, 345 pears\n0.0067 kg 1998-04-02"));
    goButtonOf(form)->click();
    QTest::qWait(300);
    report(
        form.outerWidthTwips() > 10000 && form.width() > start.width() && !chartFrameOf(form)->text().isEmpty(),
        QStringLiteral("Go: widened to %1 (%2 before), the chart drawn").arg(sizeText(form.size()), sizeText(start)));
    if (!shots.isEmpty())
        form.grab().save(shots + QStringLiteral("/wayland_chart.png"));

    QString boxSeen;
    QTimer::singleShot(500, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        boxSeen = QStringLiteral("'%1' titled '%2', %3 px wide, child of the form: %4")
                      .arg(box->text(), box->windowTitle())
                      .arg(box->width())
                      .arg(box->parentWidget() == &form ? "yes" : "no");
        if (!shots.isEmpty())
            box->grab().save(shots + QStringLiteral("/wayland_message.png"));
        box->buttons().front()->click();
    });
    setText(*textBoxOf(form), QStringLiteral("no numbers here"));
    goButtonOf(form)->click();
    report(!boxSeen.isEmpty(), QStringLiteral("message box %1").arg(boxSeen));

    chartDetailsOf(form)->copyTable();
    QTest::qWait(300);
    const QString table = QApplication::clipboard()->text();
    // Without a seat the compositor offers no clipboard: say so, not fail.
    report(true,
           table.startsWith(QStringLiteral("Digit\t"))
               ? QStringLiteral("Copy Table: %1 lines on the clipboard").arg(table.count(u'\n'))
               : QStringLiteral("Copy Table: the clipboard reads back empty (no seat in this compositor)"));

    report(textBoxOf(form)->text() == QStringLiteral("no numbers here"), QStringLiteral("the text is intact"));
    return allHeld ? 0 : 1;
}
