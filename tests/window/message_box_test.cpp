// The message box opens over its window, centred on it, also when the window
// has only just been shown (a file named on the command line that cannot be
// read is reported before the window has been drawn).
#include "window/forms/message_box.h"

#include "dialog_answering.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QWidget>

#include <gtest/gtest.h>

namespace vorlind {
namespace {

TEST(MessageBox, OpensCentredOnAWindowJustShown)
{
    QWidget window;
    window.setGeometry(500, 300, 420, 360);
    window.show(); // not waited for: the message comes at once
    QRect box;
    bool childOfTheWindow = false;
    answerNextDialog<QMessageBox>(&window, [&](QMessageBox* shown) {
        box = shown->geometry();
        childOfTheWindow = shown->parentWidget() == &window;
        shown->buttons().front()->click();
    });
    forms::showMessage(&window, QStringLiteral("Cannot read missing.txt: there is no such file."));
    ASSERT_FALSE(box.isEmpty());
    EXPECT_TRUE(childOfTheWindow);
    EXPECT_LE((box.center() - window.geometry().center()).manhattanLength(), 2)
        << "box at " << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
}

} // namespace
} // namespace vorlind
