/*
 * Checks opening files at start on a shown Form1. SetUp types a known text so that undo has
 * something to return to. write puts raw bytes into a temporary folder, and caption reads the
 * label that shows the count. One test opens two readable files and undoes them in one step; the
 * other opens a list with a missing file and answers the message box it raises.
 */
#include "window/application.h"
#include "window/form1.h"
#include "window/forms/form_label.h"
#include "window/textbox/text_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string_view>

namespace vorlind {
namespace {

using namespace std::string_view_literals;

// `vorlind FILE...`: the files' text replaces the box's as one step that
// undoes, and Go is pressed; a file that cannot be read changes nothing.
class OpenFilesOnStartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form_.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
        form_.textBox()->setFocus();
        QTest::keyClicks(form_.textBox(), typed_);
    }

    QString write(const QString& name, std::string_view bytes)
    {
        const QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), qsizetype(bytes.size()));
        return path;
    }

    QString caption() { return form_.findChild<forms::FormLabel*>(QStringLiteral("Label4"))->text(); }

    QTemporaryDir dir_;
    Form1 form_;
    const QString typed_ = QStringLiteral("typed 12");
};

TEST_F(OpenFilesOnStartTest, FilesReplaceTheTextAsOneUndoStepAndGoIsPressed)
{
    const QString csv = write(QStringLiteral("a.csv"), "Year,Amount\r\n2024,\"1,234.50\"\r\n");
    // A byte order mark FF FE, then "7 8" in UTF-16LE; the sv suffix keeps the zero bytes, at
    // which a plain literal would end.
    const QString wide = write(QStringLiteral("b.txt"), "\xFF\xFE" "7\0 \0" "8\0"sv);
    openFilesOnStart(form_, {csv, wide});
    // CRLF endings become newlines and the comma between fields a tab, and the quotes around
    // "1,234.50" go while its own comma stays. The two files' texts are joined by a newline, and
    // 2024, 1,234.50, 7 and 8 make the four values.
    EXPECT_EQ(form_.textBox()->text(), QStringLiteral("Year\tAmount\n2024\t1,234.50\n7 8"));
    EXPECT_EQ(caption(), QStringLiteral("4 Values Analysed"));

    QTest::keyClick(form_.textBox(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form_.textBox()->text(), typed_);
}

TEST_F(OpenFilesOnStartTest, AFileThatCannotBeReadIsReportedAndChangesNothing)
{
    const QString good = write(QStringLiteral("good.txt"), "123");
    const QString missing = dir_.filePath(QStringLiteral("missing.txt"));
    const QString captionBefore = caption();
    QString shown;
    QTimer poll;
    poll.setInterval(5);
    // openFilesOnStart does not return until the message box is answered, so this timer, firing
    // every 5 ms inside the box's own loop, reads its text and presses its first button.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        poll.stop();
        shown = box->text();
        box->buttons().front()->click();
    });
    poll.start();
    openFilesOnStart(form_, {good, missing});
    EXPECT_TRUE(shown.contains(missing)) << shown.toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("no such file"))) << shown.toStdString();
    EXPECT_EQ(form_.textBox()->text(), typed_);
    EXPECT_EQ(caption(), captionBefore);
}

} // namespace
} // namespace vorlind
