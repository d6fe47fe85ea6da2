// The Digit Tests window as a user reaches it from the main window: Ctrl+T,
// a test chosen by its tab, a bin clicked or activated in the chart and the
// table, F3 stepping in the main window, the duplicated numbers, following
// each Go and Analyse Selection, a big text counted and its bins looked for
// off the event thread, the count cancelled, and its table saved in the
// user's format.

#include "window/digittests/digit_tests_window.h"

#include "window/announcer.h"
#include "window/chart/bin_chart.h"
#include "window/digittests/bin_finder.h"
#include "window/digittests/digit_test_page.h"
#include "window/digittests/digit_tests.h"
#include "window/digittests/digit_tests_count.h"
#include "window/digittests/duplicates_page.h"

#include "chart_window_fixture.h"
#include "tests/support/form1_parts.h"
#include "tests/support/text_box_set_up.h"

#include <QAbstractItemModel>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <vector>

namespace vorlind {
namespace {

// Four numbers have the first two digits 49 (49 twice, 4,950.00 and 4,999);
// 0.0071 has two digits only, 7 one; 49 is the only number written twice.
const QString Ledger = QStringLiteral("49 4,950.00\n4,999 1,234.50 0.0071\n7 49 1.2.3 12");

class DigitTestsWindowTest : public ChartWindowTest {
protected:
    // Sets the text and presses Go, which analyses the whole text.
    void go(const QString& text)
    {
        setText(*text1(), text);
        goButtonOf(form)->click();
    }

    // Ctrl+T in the main window, as the user presses it.
    DigitTestsWindow* openWithKey()
    {
        // Ctrl+T goes to the text box. A missing window is a non-fatal failure that returns null,
        // and each caller then asserts on it.
        QTest::keyClick(text1(), Qt::Key_T, Qt::ControlModifier);
        auto* window = form.findChild<DigitTestsWindow*>(QStringLiteral("DigitTests"));
        EXPECT_NE(window, nullptr);
        if (window != nullptr) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        }
        return window;
    }

    static QString status(const DigitTestsWindow* window)
    {
        return window->findChild<QLabel*>(QStringLiteral("Status"))->text();
    }

    // A column of a page's table, row by row as it shows.
    static QStringList column(QTableView* table, int column)
    {
        QStringList cells;
        const QAbstractItemModel* model = table->model();
        for (int row = 0; row < model->rowCount(); ++row)
            cells << model->index(row, column).data().toString();
        return cells;
    }

    // The text box's accessible description says which found number is selected, for example
    // "number 1 of 4 ...".
    QString description() { return text1()->accessibleDescription(); }

    // Cancel on the count's progress, as the user presses it.
    static void cancelCount(DigitTestsWindow* window)
    {
        // The progress dialog exists while a count runs; its only button is Cancel.
        auto* progress = window->findChild<QProgressDialog*>();
        ASSERT_NE(progress, nullptr);
        auto* button = progress->findChild<QPushButton*>();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), "Cancel");
        button->click();
        // The count notices Cancel only between pieces, so the test waits, with a long timeout,
        // until it stops.
        QTRY_VERIFY_WITH_TIMEOUT(!window->isCounting(), 30'000);
    }
};

TEST_F(DigitTestsWindowTest, BeforeAnyGoItSaysNothingIsAnalysedYet)
{
    DigitTestsWindow* window = openWithKey();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Digit Tests");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(status(window), "Nothing analysed yet: press Go in the main window.");
    EXPECT_FALSE(window->tabs()->isEnabled());
    EXPECT_FALSE(window->hasCount());
}

TEST_F(DigitTestsWindowTest, EachTestCountsItsBinsOfTheLedger)
{
    go(Ledger);
    DigitTestsWindow* window = openWithKey();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(status(window), "Analysed: the whole text");
    ASSERT_TRUE(window->tabs()->isEnabled());

    // Bin by bin, the counts the table and the chart show.
    struct Case {
        DigitTest test;
        int bins;
        std::int64_t total;
        std::vector<std::pair<int, std::int64_t>> counts; // bin, count; every other bin 0
    };
    // The Second case: bin 9 holds 49 twice, 4,950.00 and 4,999; bin 2 holds 1,234.50, 12 and
    // 1.2.3; bin 1 holds 0.0071. FirstTwo's bin is the two digits minus 10, so 49 is bin 39.
    // FirstThree counts only 4,950.00, 4,999, 1,234.50 and 1.2.3, the last two both in bin 23. The
    // 7, with one digit, is in none of these.
    const Case cases[] = {
        {DigitTest::Second, 10, 8, {{9, 4}, {2, 3}, {1, 1}}},
        {DigitTest::FirstTwo, 90, 8, {{49 - 10, 4}, {12 - 10, 3}, {71 - 10, 1}}},
        {DigitTest::FirstThree, 900, 4, {{495 - 100, 1}, {499 - 100, 1}, {123 - 100, 2}}},
        {DigitTest::LastTwo, 100, 4, {{0, 1}, {99, 1}, {50, 1}, {23, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.test)));
        DigitTestPage* page = window->page(c.test);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->fit().total, c.total);
        ASSERT_EQ(page->chart()->binCount(), c.bins);
        // Every bin starts at zero; then the case's listed bins are filled in.
        std::vector<std::int64_t> expected(static_cast<std::size_t>(c.bins), 0);
        for (auto [bin, count] : c.counts)
            expected[static_cast<std::size_t>(bin)] = count;
        std::vector<std::int64_t> charted;
        for (const ChartBin& bin : page->chart()->bins())
            charted.push_back(bin.count);
        EXPECT_EQ(charted, expected);
        // Column 1 of the table holds the counts, one row per bin in bin order.
        const QStringList counts = column(page->table(), 1);
        ASSERT_EQ(counts.size(), c.bins);
        for (int bin = 0; bin < c.bins; ++bin)
            EXPECT_EQ(counts[bin].toLongLong(), expected[static_cast<std::size_t>(bin)]) << "bin " << bin;
    }
    // Last-two bins are labelled with two digits: 0 is shown as "00".
    EXPECT_EQ(column(window->page(DigitTest::LastTwo)->table(), 0).mid(0, 3), (QStringList{"00", "01", "02"}));
    EXPECT_EQ(window->page(DigitTest::Second)->chart()->caption(), "8 Values Analysed (Second Digit)");
}

TEST_F(DigitTestsWindowTest, TabsChooseTheTestByKeyAndSayIt)
{
    go(Ledger);
    DigitTestsWindow* window = openWithKey();
    ASSERT_NE(window, nullptr);
    // The Second Digit page is current when the window opens.
    EXPECT_EQ(window->currentPage()->test(), DigitTest::Second);
    // Its keys work while it is the active window.
    window->activateWindow();
    // The window's keys act only while it is active.
    QTRY_VERIFY(window->isActiveWindow());
    // Ctrl+PageDown moves to the next tab: from Second Digit to First Two Digits.
    QTest::keyClick(window->tabs(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(window->currentPage()->test(), DigitTest::FirstTwo);
    EXPECT_TRUE(window->announcer()->lastSaid().startsWith("First Two Digits: 8 values analysed"));
    QTest::keyClick(window, Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(window->currentPage()->test(), DigitTest::LastTwo);
    EXPECT_TRUE(window->announcer()->lastSaid().contains("no conformity limits are published"));
    QTest::keyClick(window, Qt::Key_D, Qt::AltModifier);
    // The duplicates page is not a DigitTestPage, so currentPage gives null there.
    EXPECT_EQ(window->currentPage(), nullptr);
    // One number, 49, is written more than once among the ledger's nine numbers.
    EXPECT_EQ(window->announcer()->lastSaid(), "Duplicated Numbers: 1 numbers written more than once, among 9 numbers");
}

TEST_F(DigitTestsWindowTest, AClickedBinSelectsItsFirstNumberAndF3StepsThroughTheRest)
{
    go(Ledger);
    DigitTestsWindow* window = openWithKey();
    ASSERT_NE(window, nullptr);
    window->tabs()->setCurrentWidget(window->page(DigitTest::FirstTwo));
    BinChart* chart = window->page(DigitTest::FirstTwo)->chart();
    // Bin 39 is 49 − 10.
    QTest::mouseClick(chart, Qt::LeftButton, {}, chart->binRect(49 - 10).center());

    EXPECT_EQ(text1()->selectedText(), "49");
    // The first 49 starts the text, so the cursor stands after its two characters.
    EXPECT_EQ(text1()->cursorPosition(), 2);
    EXPECT_EQ(description(), "number 1 of 4 with first two digits 49");
    // Clicking a bin brings the main window to the front, so F3 is pressed there.
    QTRY_VERIFY(form.isActiveWindow());

    // F3 follows the text's order and wraps from the second 49 back to the first.
    const QStringList steps{"4,950.00", "4,999", "49", "49"};
    const QStringList words{"number 2 of 4 with first two digits 49", "number 3 of 4 with first two digits 49",
                            "number 4 of 4 with first two digits 49",
                            "number 1 of 4 with first two digits 49, wrapped to the top"};
    for (int i = 0; i < steps.size(); ++i) {
        QTest::keyClick(&form, Qt::Key_F3);
        EXPECT_EQ(text1()->selectedText(), steps[i]) << "step " << i;
        EXPECT_EQ(description(), words[i]);
    }
    EXPECT_EQ(text1()->cursorPosition(), 2);
    // Shift+F3 steps backward and wraps from the first number to the last, the second 49.
    QTest::keyClick(&form, Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(description(), "number 4 of 4 with first two digits 49, wrapped to the bottom");
    EXPECT_EQ(text1()->selectedText(), "49");

    // A digit's bar clicked in the main window takes F3 back.
    clickOn(bar("Label3", 7));
    // Two numbers lead with 7, 0.0071 and 7, so after the bar is clicked F3 steps through these
    // instead of the 49s.
    EXPECT_TRUE(description().endsWith("of 2 leading with 7")) << description().toStdString();
    QTest::keyClick(&form, Qt::Key_F3);
    EXPECT_TRUE(description().endsWith("of 2 leading with 7")) << description().toStdString();
}

TEST_F(DigitTestsWindowTest, EnterOnATableRowFindsThatBin)
{
    go(Ledger);
    DigitTestsWindow* window = openWithKey();
    ASSERT_NE(window, nullptr);
    QTableView* table = window->page(DigitTest::Second)->table();
    table->setFocus();
    // Sorted by count, most first: bin 9 holds four numbers.
    table->sortByColumn(1, Qt::DescendingOrder);
    EXPECT_EQ(column(table, 0).front(), "9");
    table->setCurrentIndex(table->model()->index(0, 0));
    QTest::keyClick(table, Qt::Key_Return);
    // Return on the row finds its bin's first number, the 49 that starts the text.
    EXPECT_EQ(text1()->selectedText(), "49");
    EXPECT_EQ(description(), "number 1 of 4 with second digit 9");
}

TEST_F(DigitTestsWindowTest, ADuplicatedNumberLeadsToEachPlaceItIsWritten)
{
    go(Ledger);
    DigitTestsWindow* window = openWithKey();
    ASSERT_NE(window, nullptr);
    QTableView* table = window->duplicatesPage()->table();
    EXPECT_EQ(column(table, 0), QStringList{"49"});
    EXPECT_EQ(column(table, 1), QStringList{"2"});
    window->tabs()->setCurrentWidget(window->duplicatesPage());
    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, 0));
    // Enter, the keypad key, works as Return does.
    QTest::keyClick(table, Qt::Key_Enter);
    EXPECT_EQ(description(), "number 1 of 2 written 49");
    QTest::keyClick(&form, Qt::Key_F3);
    EXPECT_EQ(description(), "number 2 of 2 written 49");
    // The second F3 stop is the ledger's last "49".
    EXPECT_EQ(text1()->selectionStart(), Ledger.lastIndexOf("49"));
}

TEST_F(DigitTestsWindowTest, CopyNumbersTakesABinsNumbersAndADuplicatedNumbersPlaces)
{
    go(Ledger);
    DigitTestsWindow* window = openWithKey();
    ASSERT_NE(window, nullptr);
    window->tabs()->setCurrentWidget(window->page(DigitTest::FirstTwo));
    BinChart* chart = window->page(DigitTest::FirstTwo)->chart();
    QStringList items;
    // A zero timer runs once the menu's own event loop handles events, and the menu is open by
    // then.
    QTimer::singleShot(0, [&items] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : menu->actions()) {
                items << action->text();
                if (action->text() == "Copy Numbers with first two digits 49")
                    action->trigger();
            }
            menu->close();
        }
    });
    // The context menu event goes straight to the chart, at the middle of bin 39.
    const QPoint onBin = chart->binRect(49 - 10).center();
    QContextMenuEvent overBin(QContextMenuEvent::Mouse, onBin, chart->mapToGlobal(onBin));
    QApplication::sendEvent(chart, &overBin);
    EXPECT_TRUE(items.contains("Find Numbers with first two digits 49 in the Text")) << items.join('|').toStdString();
    // The bin's numbers in text order, each followed by a newline.
    EXPECT_EQ(QApplication::clipboard()->text(), "49\n4,950.00\n4,999\n49\n");
    EXPECT_EQ(window->announcer()->lastSaid(), "numbers with first two digits 49 copied");

    window->tabs()->setCurrentWidget(window->duplicatesPage());
    QTableView* table = window->duplicatesPage()->table();
    table->setCurrentIndex(table->model()->index(0, 0));
    QTimer::singleShot(0, [] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : menu->actions())
                if (action->text() == "Copy Each 49")
                    action->trigger();
            menu->close();
        }
    });
    const QPoint at = table->visualRect(table->model()->index(0, 0)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, table->viewport()->mapToGlobal(at));
    QApplication::sendEvent(table->viewport(), &event);
    // "Copy Each 49" writes the number once for each place it is written: twice.
    EXPECT_EQ(QApplication::clipboard()->text(), "49\n49\n");
}

TEST_F(DigitTestsWindowTest, ItFollowsEachGoAndAnalyseSelection)
{
    // The window is open before any Go, so it must follow the Go that comes later.
    DigitTestsWindow* window = openWithKey();
    ASSERT_NE(window, nullptr);
    go(Ledger);
    EXPECT_EQ(window->page(DigitTest::Second)->fit().total, 8);

    // The first line only: 49 and 4,950.00.
    text1()->setSelection(0, Ledger.indexOf('\n'));
    // Ctrl+Shift+G analyses only the selection.
    QTest::keyClick(text1(), Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window->page(DigitTest::Second)->fit().total, 2);
    EXPECT_EQ(status(window), "Analysed: the selection, line 1");
    window->tabs()->setCurrentWidget(window->page(DigitTest::FirstTwo));
    BinChart* chart = window->page(DigitTest::FirstTwo)->chart();
    QTest::mouseClick(chart, Qt::LeftButton, {}, chart->binRect(49 - 10).center());
    // The search stays within the selection, so there are 2 numbers, not 4.
    EXPECT_EQ(description(), "number 1 of 2 with first two digits 49");

    go(QStringLiteral("12 13"));
    EXPECT_EQ(window->page(DigitTest::Second)->fit().total, 2);
    // Go replaces the figures: 12 and 13 each give a second digit, and no number has three digits.
    EXPECT_EQ(window->page(DigitTest::FirstThree)->fit().total, 0);
}

TEST_F(DigitTestsWindowTest, ABigTextIsCountedOffTheEventThread)
{
    DigitTestsWindow* window = openWithKey();
    ASSERT_NE(window, nullptr);
    // Five million characters: 500,000 lines of "12,345 49\n".
    go(QStringLiteral("12,345 49\n").repeated(500'000));
    // The count runs on another thread, so it is still going when Go returns.
    EXPECT_TRUE(window->isCounting());
    // The status already names the new source while the count runs.
    EXPECT_EQ(status(window), "Analysed: the whole text"); // while it is counted
    QTRY_VERIFY_WITH_TIMEOUT(window->hasCount() && !window->isCounting(), 30'000);
    const DigitTestPage* page = window->page(DigitTest::FirstTwo);
    // Each line has two numbers, which gives 1,000,000. 12,345 goes to bin 2 and 49 to bin 39,
    // 500,000 each.
    EXPECT_EQ(page->fit().total, 1'000'000);
    EXPECT_EQ(page->chart()->bins()[12 - 10].count, 500'000);
    EXPECT_EQ(page->chart()->bins()[49 - 10].count, 500'000);
    // The only numbers are 12,345 and 49, and each is written 500,000 times.
    EXPECT_EQ(window->duplicatesPage()->duplicates().numbers.size(), 2U);
}

TEST_F(DigitTestsWindowTest, ABinOfABigTextIsLookedForOffTheEventThread)
{
    DigitTestsWindow* window = openWithKey();
    ASSERT_NE(window, nullptr);
    go(QStringLiteral("12,345 49\n").repeated(500'000));
    QTRY_VERIFY_WITH_TIMEOUT(window->hasCount() && !window->isCounting(), 30'000);
    auto* finder = form.findChild<BinFinder*>();
    ASSERT_NE(finder, nullptr);

    window->tabs()->setCurrentWidget(window->page(DigitTest::FirstTwo));
    BinChart* chart = window->page(DigitTest::FirstTwo)->chart();
    QTest::mouseClick(chart, Qt::LeftButton, {}, chart->binRect(49 - 10).center());
    // Right after the click the finder is searching on another thread.
    EXPECT_TRUE(finder->isLooking());
    QTRY_VERIFY_WITH_TIMEOUT(!finder->isLooking(), 30'000);
    // The description writes 500,000 in the default locale's number format.
    const QString ofAll = QStringLiteral(" of %1 with first two digits 49").arg(QLocale().toString(500'000));
    EXPECT_EQ(text1()->selectedText(), "49");
    // "12,345 " has seven characters, so the first 49 starts at 7.
    EXPECT_EQ(text1()->selectionStart(), 7);
    EXPECT_EQ(description(), "number 1" + ofAll);

    // The numbers are kept: F3 steps on at once.
    QTest::keyClick(&form, Qt::Key_F3);
    // The found positions are kept, so this step needs no new search.
    EXPECT_FALSE(finder->isLooking());
    // The next line starts at 10, so its 49 starts at 17.
    EXPECT_EQ(text1()->selectionStart(), 17);
    EXPECT_EQ(description(), "number 2" + ofAll);
}

TEST_F(DigitTestsWindowTest, CancellingTheCountLeavesTheWindowAsItWas)
{
    DigitTestsWindow* window = openWithKey();
    ASSERT_NE(window, nullptr);
    const QString big = QStringLiteral("12,345 49\n").repeated(500'000);
    const auto cancel = [window] { cancelCount(window); };

    // Nothing analysed before: nothing analysed after.
    go(big);
    ASSERT_TRUE(window->isCounting());
    cancel();
    // Cancelling the first count leaves no count at all.
    EXPECT_FALSE(window->hasCount());
    EXPECT_EQ(status(window), "Nothing analysed yet: press Go in the main window.");
    EXPECT_FALSE(window->tabs()->isEnabled());

    // The ledger's figures before: the ledger's figures after.
    go(Ledger);
    // The ledger is small enough to be counted before go returns.
    ASSERT_TRUE(window->hasCount());
    go(big);
    ASSERT_TRUE(window->isCounting());
    cancel();
    // After the cancel, the status and the figures are the ledger's again.
    EXPECT_EQ(status(window), "Analysed: the whole text");
    EXPECT_TRUE(window->tabs()->isEnabled());
    EXPECT_EQ(window->page(DigitTest::Second)->fit().total, 8);
    EXPECT_EQ(column(window->duplicatesPage()->table(), 0), QStringList{"49"});

    // The next Go counts to the end.
    go(big);
    // A cancel does not carry over: this Go counts the whole text.
    QTRY_VERIFY_WITH_TIMEOUT(window->hasCount() && !window->isCounting(), 30'000);
    EXPECT_EQ(window->page(DigitTest::FirstTwo)->fit().total, 1'000'000);
}

// After a cancelled count the window shows the figures it showed before, and
// a bin chosen there is looked for in what those figures are of: here a
// column, not the whole text of the Go that was cancelled.
TEST_F(DigitTestsWindowTest, ABinAfterACancelledCountIsLookedForInWhatIsShown)
{
    DigitTestsWindow* window = openWithKey();
    ASSERT_NE(window, nullptr);
    // A 49 in the first column before the second column's first 49.
    setText(*text1(), QStringLiteral("49\tAmount\n") + QStringLiteral("1\t49\n").repeated(1'000'000));
    text1()->setSelection(5, 5); // in "Amount"
    // The caret is in the second column; Alt+C and then Ctrl+Shift+G analyse that column, as the
    // later status "column 2" shows.
    QTest::keyClick(text1(), Qt::Key_C, Qt::AltModifier);
    QTest::keyClick(text1(), Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY_WITH_TIMEOUT(window->hasCount() && !window->isCounting(), 30'000);
    // Go over the whole text starts a big count, which is then cancelled.
    goButtonOf(form)->click();
    ASSERT_TRUE(window->isCounting());
    cancelCount(window);
    EXPECT_TRUE(status(window).startsWith("Analysed: column 2")) << status(window).toStdString();

    // The caret goes to the start, so a search from there would meet the first line's 49 at 0 if
    // it looked in the whole text.
    text1()->setSelection(0, 0); // looked for from the text's start
    window->tabs()->setCurrentWidget(window->page(DigitTest::FirstTwo));
    BinChart* chart = window->page(DigitTest::FirstTwo)->chart();
    QTest::mouseClick(chart, Qt::LeftButton, {}, chart->binRect(49 - 10).center());
    auto* finder = form.findChild<BinFinder*>();
    ASSERT_NE(finder, nullptr);
    QTRY_VERIFY_WITH_TIMEOUT(!finder->isLooking(), 30'000);
    // 12 is the 49 on the second line.
    EXPECT_EQ(text1()->selectionStart(), 12); // the column's first 49, not the first line's
    EXPECT_EQ(text1()->selectedText(), "49");
}

TEST(DigitTestsCount, CancelStopsTheReadingAtThePieceItIsIn)
{
    // Two and a half pieces.
    const std::u16string text = std::u16string(CountPieceUnits * 5 / 2 - 8, u' ') + u"12 49 12";
    std::vector<int> progress;
    const auto record = [&progress](int percent) { progress.push_back(percent); };
    const std::optional<DigitTestsCount> whole = countDigitTests(text, nullptr, nullptr, record);
    ASSERT_TRUE(whole.has_value());
    // The three numbers are 12, 49 and 12.
    EXPECT_EQ(whole->duplicates.total, 3);
    // Progress is given after each piece: 1 of 2.5 pieces is 40, 2 is 80, and the end is 100.
    EXPECT_EQ(progress, (std::vector<int>{40, 80, 100}));

    std::atomic<bool> cancelled{false};
    progress.clear();
    const std::optional<DigitTestsCount> stopped = countDigitTests(text, nullptr, &cancelled, [&](int percent) {
        progress.push_back(percent);
        cancelled = true; // Cancel pressed while the first piece was read
    });
    // A cancelled count gives no result at all, not a partial one.
    EXPECT_FALSE(stopped.has_value());
    EXPECT_EQ(progress, std::vector<int>{40}); // the later pieces never read
}

TEST_F(DigitTestsWindowTest, TheTableIsSavedInTheUsersFormat)
{
    go(Ledger);
    DigitTestsWindow* window = openWithKey();
    ASSERT_NE(window, nullptr);
    QTemporaryDir folder;
    const QString path = folder.filePath("second.csv");
    ASSERT_TRUE(window->saveTableTo(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF")); // a byte-order mark, for spreadsheets
    const QStringList lines = QString::fromUtf8(bytes.mid(3)).split("\r\n");
    // The delimiter is a comma, and the shares are percentages, unlike the main window's per
    // mille.
    EXPECT_EQ(lines[0], "Bin,Count,Actual %,Expected %,z");
    // Row 0 is the header and rows 1 to 10 hold bins 0 to 9. Bin 9 has 4 of 8 numbers, which is
    // 50.000 %.
    EXPECT_TRUE(lines[10].startsWith("9,4,50.000,")) << lines[10].toStdString();
    EXPECT_TRUE(window->saveChartTo(folder.filePath("second.svg")));
    EXPECT_TRUE(QFile::exists(folder.filePath("second.svg")));
}

} // namespace
} // namespace vorlind
