/*
 * Drives the main window's saving of its results: the chart as a PNG picture or an SVG drawing,
 * the table as CSV, and the report as text or on the clipboard. Each test starts from the
 * fixture's shown Form1, with five numbers typed and Go pressed, so a chart, a table and a report
 * exist before anything is saved. The tests call ChartSaving's save methods with paths in a
 * temporary folder made for each test, read the files back, and compare them with the form's own
 * frame, the clipboard or expected text. Any dialog is answered by a polling timer that is set up
 * before the action that opens it, because a modal dialog runs its own event loop. The default
 * locale and the folder permissions that a test changes are set back at its end.
 */
#include "window/chart_saving.h"

#include "window/form1.h"
#include "window/forms/form_label.h"
#include "window/textbox/text_box.h"

#include "chart_window_fixture.h"
#include "dialog_answering.h"
#include "tests/support/form1_parts.h"
#include "tests/support/text_box_set_up.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>

namespace vorlind {
namespace {

// Keeping the results: the chart as PNG or SVG, the table as CSV, the report
// as text, and the report on the clipboard.
class ChartSavingTest : public ChartWindowTest {
protected:
    // The five values 12 15 17 23 38 give digit 1 three counts (12, 15 and 17), which is the row
    // that ReportStart expects.
    void SetUp() override
    {
        // The base SetUp runs first. It clears the clipboard and waits until the form is active,
        // so the typed keys reach the text box.
        ChartWindowTest::SetUp();
        QTest::keyClicks(text1(), QStringLiteral("12 15 17 23 38"));
        goButtonOf(form)->click();
    }

    // This is the form's own ChartSaving, fetched through the support helper on each call.
    ChartSaving& saving() { return *chartSavingOf(form); }

    // A failed open is recorded as a non-fatal failure that names the path. readAll then gives an
    // empty array, so the comparisons that follow fail as well instead of stopping the test.
    QByteArray read(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    // The answer must be registered before the action that opens the dialog. Its poll timer is
    // owned by the form, so a timer whose dialog never comes is deleted with the form.
    template <typename T>
    void answerDialog(const std::function<void(T*)>& answer)
    {
        answerNextDialog<T>(&form, answer);
    }

    // Each test has its own temporary folder, removed with the fixture, so no test sees another
    // test's files.
    QTemporaryDir dir;
};

// The table's header and the row for digit 1, tab-separated and with per mille shares: 3 of 5
// values is 600, against 301 expected.
const char* const ReportStart = "Digit\tCount\tActual \u2030\tExpected \u2030\tz\n"
                                "1\t3\t600\t301\t0.97\n";

TEST_F(ChartSavingTest, ThePictureAndTheDrawingShowTheFrame)
{
    // Far enough from the law for "p < 0.001", which the drawing's XML must escape.
    setText(*text1(), QStringLiteral("1 ").repeated(400));
    // Go again replaces the five values with 400, so the frame's caption becomes "400 Values
    // Analysed".
    goButtonOf(form)->click();
    const QString png = dir.filePath(QStringLiteral("chart.png"));
    ASSERT_TRUE(saving().saveChartTo(png));
    const QImage image(png);
    ASSERT_FALSE(image.isNull());
    // The picture is in device pixels. At a ratio of 2, a frame of 400×300 gives a picture of
    // 800×600.
    EXPECT_EQ(image.size(), frame()->size() * form.devicePixelRatio());
    // The grab is converted to the saved picture's format, so a difference in pixel format alone
    // does not make equal pictures compare unequal. The PNG must match what the form shows, pixel
    // for pixel.
    EXPECT_EQ(image, form.grab(frame()->geometry()).toImage().convertToFormat(image.format()));

    // Any case of .svg is a drawing, with its texts as text.
    const QString svg = dir.filePath(QStringLiteral("chart.SVG"));
    ASSERT_TRUE(saving().saveChartTo(svg));
    const QSvgRenderer drawing(svg);
    ASSERT_TRUE(drawing.isValid());
    // The drawing's view box is in logical units, unlike the PNG, so it equals the frame's size at
    // any pixel ratio.
    EXPECT_EQ(drawing.viewBox().size(), frame()->size());
    const QByteArray svgText = read(svg);
    QXmlStreamReader xml(svgText);
    // Only reading to the end makes the reader meet malformed XML. An unescaped "<" in "p < 0.001"
    // would stop it with an error.
    while (!xml.atEnd())
        xml.readNext();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line " << xml.lineNumber();
    EXPECT_TRUE(svgText.contains("p &lt; 0.001"));
    EXPECT_TRUE(svgText.contains("400 Values Analysed"));
    EXPECT_TRUE(svgText.contains("Expected"));
    // The folder holds exactly the two files named. The sort puts "chart.SVG" first because 'S'
    // comes before 'p' in a comparison by code unit.
    QStringList files = QDir(dir.path()).entryList(QDir::Files);
    files.sort();
    EXPECT_EQ(files, QStringList({"chart.SVG", "chart.png"}));
}

// The table's cells as Copy Table writes them; the delimiter is the
// locale's list separator, `;` where numbers take a decimal comma.
TEST_F(ChartSavingTest, TheTableTakesTheLocalesDelimiter)
{
    // The process-wide default locale is kept here and set back after the loop, because setDefault
    // changes every QLocale that is built later.
    const QLocale before;
    const struct {
        QLocale::Language language;
        QLocale::Territory territory;
        const char* firstRows;
    } cases[] = {
        {QLocale::English, QLocale::UnitedStates,
         "Digit,Count,Actual \u2030,Expected \u2030,z\r\n1,3,600,301,0.97\r\n"},
        {QLocale::German, QLocale::Germany, "Digit;Count;Actual \u2030;Expected \u2030;z\r\n1;3;600;301;0,97\r\n"},
        {QLocale::French, QLocale::France, "Digit;Count;Actual \u2030;Expected \u2030;z\r\n1;3;600;301;0,97\r\n"},
        {QLocale::English, QLocale::UnitedKingdom,
         "Digit,Count,Actual \u2030,Expected \u2030,z\r\n1,3,600,301,0.97\r\n"},
    };
    for (const auto& locale : cases) {
        // Each QLocale() built after this line takes the case's locale. The saved delimiter and
        // decimal mark are expected to follow it: "0.97" in the United States, "0,97" in Germany.
        QLocale::setDefault(QLocale(locale.language, locale.territory));
        SCOPED_TRACE(QLocale().name().toStdString());
        // Each locale writes its own file, for example de_DE.csv, so no case reads another case's
        // bytes.
        const QString path = dir.filePath(QLocale().name() + QStringLiteral(".csv"));
        ASSERT_TRUE(saving().saveTableTo(path));
        const QByteArray csv = read(path);
        EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF")); // UTF-8, said for spreadsheets
        // mid(3) skips the three bytes checked just above.
        EXPECT_TRUE(csv.mid(3).startsWith(locale.firstRows)) << csv.toStdString();
        // Ten line ends: the header plus one row for each digit from 1 to 9, each ended with CRLF,
        // the last one included.
        EXPECT_EQ(csv.count("\r\n"), 10);
    }
    QLocale::setDefault(before);
}

TEST_F(ChartSavingTest, CopyReportGivesTheHeadingTheTableThenTheVerdict)
{
    // The chart's menu is opened over the frame and Copy Report is triggered. The item texts that
    // come back show that the item was offered.
    EXPECT_TRUE(openMenuOn(frame(), QStringLiteral("Copy Report")).contains(QStringLiteral("Copy Report")));
    const QString report = QApplication::clipboard()->text();
    // The report is cut at its blank lines: section 0 is the heading, section 1 the table, and
    // sections from 2 on the verdict.
    const QString heading = report.section(QStringLiteral("\n\n"), 0, 0);
    EXPECT_TRUE(heading.startsWith(QStringLiteral("Vorlind "))) << report.toStdString();
    // "pasted text" names the source when the values came from the text box.
    EXPECT_TRUE(heading.endsWith(QStringLiteral("\nAnalysed: pasted text"))) << report.toStdString();
    // A section with no end index runs to the string's end, so startsWith checks only the table's
    // first two rows.
    EXPECT_TRUE(report.section(QStringLiteral("\n\n"), 1).startsWith(QString::fromUtf8(ReportStart)))
        << report.toStdString();
    // The rest after the table is split into lines, with empty lines dropped, so a trailing
    // newline adds no entry.
    const QStringList verdict = report.section(QStringLiteral("\n\n"), 2).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(verdict.size(), 5) << report.toStdString();
    EXPECT_EQ(verdict[0], QStringLiteral("5 values analysed"));
    EXPECT_TRUE(verdict[1].startsWith(QStringLiteral("MAD "))) << verdict[1].toStdString();
    EXPECT_TRUE(verdict[2].startsWith(QStringLiteral("Chi-square "))) << verdict[2].toStdString();
    EXPECT_TRUE(verdict[3].startsWith(QStringLiteral("Kolmogorov-Smirnov "))) << verdict[3].toStdString();
    // The caution appears because 5 values is below 300.
    EXPECT_TRUE(verdict[4].startsWith(QStringLiteral("Caution: fewer than 300 values")));

    const QString path = dir.filePath(QStringLiteral("report.txt"));
    ASSERT_TRUE(saving().saveReportTo(path));
    // The saved report, read as UTF-8, is the same text that was put on the clipboard.
    EXPECT_EQ(QString::fromUtf8(read(path)), report);
}

// A save that fails says the path and the reason, leaves no file, and
// leaves a file saved earlier as it was.
TEST_F(ChartSavingTest, AFailedSaveIsReportedAndLeavesNoFile)
{
    // A plain file named "plain", so that "plain/chart.svg" asks for a folder where a file stands.
    QFile notAFolder(dir.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    const QString readOnly = dir.filePath(QStringLiteral("read-only"));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("read-only")));
    const QString kept = readOnly + QStringLiteral("/kept.txt");
    // kept.txt is saved while the folder is still writable. The last case then shows that a failed
    // save over it leaves its bytes unchanged.
    ASSERT_TRUE(saving().saveReportTo(kept));
    const QByteArray keptBefore = read(kept);
    // From here the owner may read and enter the folder but not write in it.
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // An account that writes regardless of permissions, such as root, would make the read-only
    // cases succeed, so those cases are skipped for it.
    const bool rootWritesAnyway = QFileInfo(readOnly).isWritable();

    const struct {
        const char* name;
        QString path;
        std::function<bool(const QString&)> save;
    } cases[] = {
        {"missing folder", dir.filePath(QStringLiteral("missing/chart.png")),
         [this](const QString& p) { return saving().saveChartTo(p); }},
        {"a file for a folder", dir.filePath(QStringLiteral("plain/chart.svg")),
         [this](const QString& p) { return saving().saveChartTo(p); }},
        {"read-only folder", readOnly + QStringLiteral("/table.csv"),
         [this](const QString& p) { return saving().saveTableTo(p); }},
        {"read-only folder, over a file", kept, [this](const QString& p) { return saving().saveReportTo(p); }},
    };
    for (const auto& failing : cases) {
        SCOPED_TRACE(failing.name);
        if (rootWritesAnyway && failing.path.startsWith(readOnly))
            continue; // root writes in any folder
        QString shown;
        // The answer is set before the save, because the message box's own loop holds the save
        // until the box is answered. The answer keeps the box's text and clicks its first button.
        answerDialog<QMessageBox>([&shown](QMessageBox* box) {
            shown = box->text();
            box->buttons().front()->click();
        });
        EXPECT_FALSE(failing.save(failing.path));
        // The path is shown with native separators, for example backslashes on Windows, so it is
        // converted the same way before the search.
        EXPECT_TRUE(shown.contains(QDir::toNativeSeparators(failing.path))) << shown.toStdString();
        EXPECT_TRUE(shown.startsWith(QStringLiteral("Cannot save "))) << shown.toStdString();
    }
    // After every case: no table.csv was left, kept.txt is still the only file, and its bytes are
    // unchanged.
    EXPECT_FALSE(QFileInfo::exists(readOnly + QStringLiteral("/table.csv")));
    EXPECT_EQ(QDir(readOnly).entryList(QDir::Files), QStringList({"kept.txt"}));
    EXPECT_EQ(read(kept), keptBefore);
    // Write permission is given back so the temporary folder and kept.txt can be removed with it.
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// The keys ask for a path; a name typed without an extension takes the
// filter's.
TEST_F(ChartSavingTest, KeysAskWhereAndTheFilterGivesTheExtension)
{
    const struct {
        QKeySequence key;
        const char* filter;
        const char* typed;
        const char* written;
    } cases[] = {
        {ChartSaving::SaveChartKey, "SVG drawing (*.svg)", "drawing", "drawing.svg"},
        {ChartSaving::SaveChartKey, "PNG picture (*.png)", "picture.PNG", "picture.PNG"},
        {ChartSaving::SaveTableKey, nullptr, "figures", "figures.csv"},
        {ChartSaving::SaveReportKey, nullptr, "verdict", "verdict.txt"},
    };
    // Under the SVG filter, "drawing" becomes drawing.svg. "picture.PNG" already has an extension,
    // in any letter case, so it is written as typed. The table and the report choose no filter and
    // take their own: .csv and .txt.
    for (const auto& save : cases) {
        SCOPED_TRACE(save.written);
        // The typed name is a full path in the temporary folder, so the folder the dialog starts
        // in does not matter here.
        const QString typed = dir.filePath(QString::fromUtf8(save.typed));
        const char* filter = save.filter;
        // The strings are captured by value because the poll timer keeps the lambda and calls it
        // later, from the dialog's loop.
        answerDialog<QFileDialog>([typed, filter](QFileDialog* dialog) {
            if (filter != nullptr)
                dialog->selectNameFilter(QString::fromUtf8(filter));
            dialog->selectFile(typed);
            static_cast<QDialog*>(dialog)->accept(); // as the Save or Open button does
        });
        // A shortcut fires only in the active window, and the previous dialog may have left
        // another window active.
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        QTest::keySequence(&form, save.key);
        // A size above zero shows that something was written under the name with its extension.
        EXPECT_TRUE(QFileInfo(dir.filePath(QString::fromUtf8(save.written))).size() > 0);
    }
    // The next dialog starts in the folder saved to last.
    QString startedIn;
    // Rejecting the dialog saves nothing. The answer only records the folder the dialog opened in.
    answerDialog<QFileDialog>([&startedIn](QFileDialog* dialog) {
        startedIn = dialog->directory().absolutePath();
        dialog->reject();
    });
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QTest::keySequence(&form, ChartSaving::SaveReportKey);
    // Both sides are absolute paths, so their spelling matches.
    EXPECT_EQ(startedIn, QDir(dir.path()).absolutePath());
}

} // namespace
} // namespace vorlind
