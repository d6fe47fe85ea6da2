#include "dialog_answering.h"
#include "tests/support/form1_parts.h"
#include "window/application.h"
#include "window/chart_saving.h"
#include "window/file_opener.h"
#include "window/form1.h"
#include "window/forms/form_label.h"
#include "window/textbox/text_box.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include <sys/stat.h>

namespace vorlind {
namespace {

using namespace std::string_view_literals;

// Opening files: from the command line (`vorlind FILE...`), Ctrl+O and the
// text box's Open File..., and a dropped file. The files' text replaces the
// box's as one step that undoes, and Go is pressed; a file that cannot be
// read, or an open cancelled, changes nothing.
class OpenFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form_.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
        textBoxOf(form_)->setFocus();
        QTest::keyClicks(textBoxOf(form_), typed_);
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

    // Until the files are read and put in place, or the open has ended otherwise.
    bool waitForOpen()
    {
        return QTest::qWaitFor([&] { return !fileOpenerOf(form_)->isOpening(); }, 10000);
    }

    template <typename T>
    void answerDialog(const std::function<void(T*)>& answer)
    {
        answerNextDialog<T>(&form_, answer);
    }

    // The text of the next message box, which is closed.
    void catchMessage(QString& shown)
    {
        answerDialog<QMessageBox>([&shown](QMessageBox* box) {
            shown = box->text();
            box->buttons().front()->click();
        });
    }

    static void sendDrop(QWidget* target, const QMimeData& carried)
    {
        const QPoint at = target->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &carried, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &carried, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
    }

    QTemporaryDir dir_;
    Form1 form_;
    const QString typed_ = QStringLiteral("typed 12");
};

TEST_F(OpenFilesTest, FilesReplaceTheTextAsOneUndoStepAndGoIsPressed)
{
    const QString csv = write(QStringLiteral("a.csv"), "Year,Amount\r\n2024,\"1,234.50\"\r\n");
    const QString wide = write(QStringLiteral("b.txt"),
                               "\xFF\xFE"
                               "7\0 \0"
                               "8\0"sv);
    openFilesOnStart(form_, {csv, wide});
    ASSERT_TRUE(waitForOpen());
    EXPECT_EQ(textBoxOf(form_)->text(), QStringLiteral("Year\tAmount\n2024\t1,234.50\n7 8"));
    EXPECT_EQ(caption(), QStringLiteral("4 Values Analysed"));
    EXPECT_EQ(textBoxOf(form_)->cursorPosition(), 0);

    QTest::keyClick(textBoxOf(form_), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(textBoxOf(form_)->text(), typed_);
    QTest::keyClick(textBoxOf(form_), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(textBoxOf(form_)->text(), QStringLiteral("Year\tAmount\n2024\t1,234.50\n7 8"));
}

// One file's lines and numbers are found as it is read: the box and the
// chart come out as they do for the same text pasted, and a file without a
// number says so as Go does.
TEST_F(OpenFilesTest, OneFileIsLinedAndCountedAsItIsRead)
{
    openFilesOnStart(form_, {write(QStringLiteral("ledger.txt"), "12\n3,4 x\n\n56")});
    ASSERT_TRUE(waitForOpen());
    EXPECT_EQ(textBoxOf(form_)->text(), QStringLiteral("12\n3,4 x\n\n56"));
    EXPECT_EQ(textBoxOf(form_)->lineCount(), 4);
    EXPECT_EQ(textBoxOf(form_)->lineOf(10), 3);
    EXPECT_EQ(caption(), QStringLiteral("3 Values Analysed"));
    QTest::keyClick(textBoxOf(form_), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(textBoxOf(form_)->text(), typed_);

    QString shown;
    catchMessage(shown);
    openFilesOnStart(form_, {write(QStringLiteral("words.txt"), "no digits here\n")});
    ASSERT_TRUE(waitForOpen());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }, 5000));
    EXPECT_EQ(shown, QStringLiteral("No numbers found"));
    EXPECT_EQ(textBoxOf(form_)->text(), QStringLiteral("no digits here\n"));
}

// A saved report opens with what it analysed: the file's name, the column
// and its lines once a column is analysed, and pasted text once the text is
// no longer the file's.
TEST_F(OpenFilesTest, TheReportNamesTheFileAndThePartAnalysed)
{
    const QString ledger = write(QStringLiteral("ledger.txt"), "Name\tSize\nalpha\t12\nbeta\t345\n");
    const QString saved = dir_.filePath(QStringLiteral("report.txt"));
    const auto reportStart = [&] {
        EXPECT_TRUE(chartSavingOf(form_)->saveReportTo(saved));
        QFile file(saved);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll()).split(u'\n').mid(0, 2);
    };

    openFilesOnStart(form_, {ledger});
    ASSERT_TRUE(waitForOpen());
    QStringList start = reportStart();
    ASSERT_EQ(start.size(), 2);
    EXPECT_TRUE(start[0].startsWith(QStringLiteral("Vorlind ")) && start[0].contains(QStringLiteral(" report, ")))
        << start[0].toStdString();
    EXPECT_EQ(start[1], QStringLiteral("Analysed: ledger.txt"));

    textBoxOf(form_)->setSelection(textBoxOf(form_)->text().indexOf(u"345"), textBoxOf(form_)->text().indexOf(u"345"));
    QTest::keyClick(textBoxOf(form_), Qt::Key_C, Qt::AltModifier);
    QTest::keyClick(textBoxOf(form_), Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(caption(), QStringLiteral("2 Values Analysed"));
    EXPECT_EQ(reportStart().value(1), QStringLiteral("Analysed: ledger.txt, column 2 (Size), lines 2 to 3"));

    textBoxOf(form_)->setSelection(0, 0);
    QTest::keyClicks(textBoxOf(form_), QStringLiteral("7 "));
    QTest::keyClick(textBoxOf(form_), Qt::Key_Home);
    QTest::keyClick(textBoxOf(form_), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(textBoxOf(form_), Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(textBoxOf(form_), Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(caption(), QStringLiteral("2 Values Analysed"));
    EXPECT_EQ(reportStart().value(1), QStringLiteral("Analysed: pasted text, the selection's lines 1 to 2"));
}

// After a file is opened, the save dialogs start in its folder with names
// from it.
TEST_F(OpenFilesTest, SavesStartBesideTheFileOpenedWithItsName)
{
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("books")));
    openFilesOnStart(form_, {write(QStringLiteral("books/ledger.txt"), "12 15 17")});
    ASSERT_TRUE(waitForOpen());
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    } cases[] = {{Qt::Key_S, Qt::ControlModifier, "ledger-chart.png"},
                 {Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, "ledger-table.csv"},
                 {Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier, "ledger-report.txt"}};
    for (const auto& save : cases) {
        SCOPED_TRACE(save.name);
        QString offered;
        answerDialog<QFileDialog>([&offered](QFileDialog* dialog) {
            offered = dialog->selectedFiles().value(0);
            dialog->reject();
        });
        form_.activateWindow(); // back from the dialog before
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form_));
        QTest::keyClick(textBoxOf(form_), save.key, save.modifiers);
        EXPECT_EQ(offered, QDir(dir_.filePath(QStringLiteral("books"))).absoluteFilePath(QString::fromUtf8(save.name)));
    }
}

TEST_F(OpenFilesTest, AFileThatCannotBeReadIsReportedAndChangesNothing)
{
    const QString good = write(QStringLiteral("good.txt"), "123");
    const QString binary = write(QStringLiteral("picture.png"), "\x89PNG\r\n\x1a\n\0\0\0"sv);
    const QString missing = dir_.filePath(QStringLiteral("missing.txt"));
    const QString captionBefore = caption();
    const struct {
        QStringList paths;
        QString named;
        QString reason;
    } cases[] = {{{good, missing}, missing, QStringLiteral("no such file")},
                 {{binary}, binary, QStringLiteral("not a text file")},
                 {{dir_.path()}, dir_.path(), QStringLiteral("folder")}};
    for (const auto& failing : cases) {
        SCOPED_TRACE(failing.named.toStdString());
        QString shown;
        catchMessage(shown);
        form_.openFiles(failing.paths);
        ASSERT_TRUE(waitForOpen());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }));
        EXPECT_TRUE(shown.contains(failing.named)) << shown.toStdString();
        EXPECT_TRUE(shown.contains(failing.reason)) << shown.toStdString();
        EXPECT_EQ(textBoxOf(form_)->text(), typed_);
        EXPECT_EQ(caption(), captionBefore);
    }
}

// Every open that ends in a message ends its progress dialog first: no
// dialog stands beside the message, not even once the dialog's delay has
// passed while the message waits, and a failed or empty open says one thing,
// over the window.
TEST_F(OpenFilesTest, TheProgressDialogIsGoneWhenTheOpenIsReported)
{
    const QString good = write(QStringLiteral("good.txt"), "123");
    const QString empty = write(QStringLiteral("empty.txt"), "");
    const QString missing = dir_.filePath(QStringLiteral("missing.txt"));
    const struct {
        QStringList paths;
        QString says;
    } cases[] = {{{missing}, QStringLiteral("no such file")},
                 {{dir_.path()}, QStringLiteral("folder")},
                 {{good, missing}, QStringLiteral("no such file")},
                 {{empty}, QStringLiteral("No numbers found")}};
    // Message boxes as they show, whoever shows them.
    struct MessageCounter : QObject {
        QSet<QObject*> shown;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched) != nullptr)
                shown.insert(watched);
            return false;
        }
    };
    for (const auto& reported : cases) {
        SCOPED_TRACE(reported.paths.join(u' ').toStdString());
        QString shown;
        QWidget* over = nullptr;
        bool progressBeside = false;
        answerDialog<QMessageBox>([&](QMessageBox* box) {
            shown = box->text();
            over = box->parentWidget();
            QTest::qWait(800); // twice the dialog's delay before it shows
            for (const QProgressDialog* progress : form_.findChildren<QProgressDialog*>())
                progressBeside = progressBeside || progress->isVisible();
            box->buttons().front()->click();
        });
        MessageCounter messages;
        QApplication::instance()->installEventFilter(&messages);
        form_.openFiles(reported.paths);
        ASSERT_TRUE(waitForOpen());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }));
        QTest::qWait(200); // time for a second message to come up
        QApplication::instance()->removeEventFilter(&messages);
        EXPECT_TRUE(shown.contains(reported.says)) << shown.toStdString();
        EXPECT_FALSE(progressBeside);
        EXPECT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(over, &form_);
    }
}

// Cancel on the progress dialog, while the window goes on answering: a
// pipe that gives its bytes slowly holds the reading thread.
TEST_F(OpenFilesTest, ACancelledOpenChangesNothing)
{
    const QString pipe = dir_.filePath(QStringLiteral("slow.txt"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    form_.openFiles({pipe});
    QFile writer(pipe);
    ASSERT_TRUE(writer.open(QIODevice::WriteOnly | QIODevice::Unbuffered)); // meets the reading thread
    writer.write("1 2 3\n");

    QProgressDialog* progress = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        progress = form_.findChild<QProgressDialog*>();
        return progress != nullptr && progress->isVisible();
    }));
    EXPECT_TRUE(progress->labelText().contains(QStringLiteral("slow.txt")));
    QPushButton* cancel = progress->findChild<QPushButton*>();
    ASSERT_NE(cancel, nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);
    writer.write("4 5 6\n"); // read after the cancel, and let go
    writer.close();
    ASSERT_TRUE(waitForOpen());
    EXPECT_EQ(textBoxOf(form_)->text(), typed_);
    EXPECT_EQ(caption(), QString());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Ctrl+O and the text box's menu item ask with a file dialog.
TEST_F(OpenFilesTest, CtrlOAndTheTextBoxMenuAskForFiles)
{
    const QString first = write(QStringLiteral("first.txt"), "1 2");
    const QString second = write(QStringLiteral("second.txt"), "3");
    const auto choose = [this](const QString& path) {
        answerDialog<QFileDialog>([path](QFileDialog* dialog) {
            dialog->selectFile(path);
            static_cast<QDialog*>(dialog)->accept(); // as the Save or Open button does
        });
    };

    choose(first);
    QTest::keyClick(textBoxOf(form_), Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(waitForOpen());
    EXPECT_EQ(textBoxOf(form_)->text(), QStringLiteral("1 2"));
    EXPECT_EQ(caption(), QStringLiteral("2 Values Analysed"));

    choose(second);
    QAction* chosen = nullptr;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            if (action->text().startsWith(QStringLiteral("&Open File...")))
                chosen = action;
        menu->close();
    });
    QWidget* viewport = textBoxOf(form_)->viewport();
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), viewport->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(viewport, &menuEvent);
    ASSERT_NE(chosen, nullptr);
    chosen->trigger();
    ASSERT_TRUE(waitForOpen());
    EXPECT_EQ(textBoxOf(form_)->text(), QStringLiteral("3"));
    EXPECT_EQ(caption(), QStringLiteral("1 Values Analysed"));
}

// A file dropped on the text box or on the window opens; a text dropped on
// the text box still goes in as text, a web link too.
TEST_F(OpenFilesTest, ADroppedFileOpensAndADroppedTextIsInserted)
{
    const QString path = write(QStringLiteral("dropped.txt"), "45 67 89");
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(path)});
    file.setText(path); // as file managers offer it too
    sendDrop(textBoxOf(form_)->viewport(), file);
    ASSERT_TRUE(QTest::qWaitFor([&] { return textBoxOf(form_)->text() == QStringLiteral("45 67 89"); }));
    ASSERT_TRUE(waitForOpen());
    EXPECT_EQ(caption(), QStringLiteral("3 Values Analysed"));

    const QString other = write(QStringLiteral("other.txt"), "5");
    QMimeData onChart;
    onChart.setUrls({QUrl::fromLocalFile(other)});
    sendDrop(&form_, onChart);
    ASSERT_TRUE(QTest::qWaitFor([&] { return caption() == QStringLiteral("1 Values Analysed"); }));

    // On X11 the drop itself may come with its list of files empty: the
    // files the drag carried as it moved are opened.
    const QString third = write(QStringLiteral("third.txt"), "3 4");
    QMimeData moving;
    moving.setUrls({QUrl::fromLocalFile(third)});
    const QMimeData droppedEmpty;
    QWidget* viewport = textBoxOf(form_)->viewport();
    QDragEnterEvent enter(viewport->rect().center(), Qt::CopyAction, &moving, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &enter);
    QDropEvent drop(viewport->rect().center(), Qt::CopyAction, &droppedEmpty, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &drop);
    ASSERT_TRUE(QTest::qWaitFor([&] { return caption() == QStringLiteral("2 Values Analysed"); }));
    EXPECT_EQ(textBoxOf(form_)->text(), QStringLiteral("3 4"));

    QMimeData link;
    link.setUrls({QUrl(QStringLiteral("https://example.org/1"))});
    link.setText(QStringLiteral("https://example.org/1"));
    sendDrop(textBoxOf(form_)->viewport(), link);
    EXPECT_TRUE(textBoxOf(form_)->text().contains(QStringLiteral("https://example.org/1")));
    EXPECT_FALSE(fileOpenerOf(form_)->isOpening());
}

} // namespace
} // namespace vorlind
