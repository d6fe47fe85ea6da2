// The Columns window by object name, as the user drives it: Ctrl+Shift+E on
// a table, Enter on a row, an edit and F5, the copies, and a text with no tab.

#include "window/columns/columns_model.h"
#include "window/form1.h"
#include "window/forms/form_label.h"
#include "window/textbox/text_box.h"

#include "chart_window_fixture.h"
#include "dialog_answering.h"
#include "tests/support/text_box_set_up.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QTableView>
#include <QTest>

#include <utility>

#include <gtest/gtest.h>

namespace vorlind {
namespace {

// 100 rows under a header: Amount leads with each digit as the law says (30
// ones, 18 twos ... 4 nines), Qty with each digit alike, Code always with 5,
// Name never with a digit.
QString ledger(int extraRows = 0)
{
    // The counts sum to 100, one row each.
    constexpr int perDigit[] = {30, 18, 12, 10, 8, 7, 6, 5, 4};
    QString text = QStringLiteral("Name\tAmount\tCode\tQty\n");
    int row = 0;
    for (int d = 1; d <= 9; ++d) {
        for (int i = 0; i < perDigit[d - 1]; ++i, ++row)
            text += QStringLiteral("item\t%1.%2\t5%3\t%4\n").arg(d).arg(i).arg(row).arg(row % 9 + 1);
    }
    // Each extra row adds 1 to Amount and Qty and 5 to Code. Its name, "more", has no digit.
    for (int i = 0; i < extraRows; ++i)
        text += QStringLiteral("more\t1\t5\t1\n");
    return text;
}

class ColumnsWindowTest : public ChartWindowTest {
protected:
    QWidget* window() { return form.findChild<QWidget*>(QStringLiteral("ColumnsWindow")); }
    QTableView* table() { return window()->findChild<QTableView*>(QStringLiteral("ColumnsTable")); }
    QLabel* staleNote() { return window()->findChild<QLabel*>(QStringLiteral("StaleNote")); }
    QString cell(int row, int field) { return table()->model()->index(row, field).data().toString(); }

    // Ctrl+Shift+E on the text box analyses every column. The box takes the focus first so the key
    // reaches it.
    void analyseEveryColumn(const QString& text)
    {
        setText(*text1(), text);
        text1()->setFocus();
        QTest::keyClick(text1(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    }

    // The names down the table, as shown.
    QStringList names()
    {
        QStringList shown;
        for (int row = 0; row < table()->model()->rowCount(); ++row)
            shown << cell(row, ColumnsModel::Name);
        return shown;
    }
};

TEST_F(ColumnsWindowTest, OpensOnATableWorstFirstWithTheColumnWithoutNumbersLast)
{
    analyseEveryColumn(ledger());
    // The window may appear only after the key has been handled, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window()->isVisible(); }));
    EXPECT_EQ(window()->windowTitle(), "Columns");
    // Worst first: Code always leads with 5; Qty has its digits nearly even (1 twelve times, the
    // others eleven); lawful Amount follows; Name, with no numbers, is last.
    EXPECT_EQ(names(), (QStringList{"Code", "Qty", "Amount", "Name"}));
    // 100 values still count as weak.
    EXPECT_EQ(cell(0, ColumnsModel::Verdict), "weak"); // 100 values
    EXPECT_EQ(cell(0, ColumnsModel::Values), "100");
    EXPECT_EQ(cell(3, ColumnsModel::Verdict), "no numbers");
    EXPECT_FALSE(staleNote()->isVisible());
    // The table takes the focus, so Enter, F5 and Ctrl+C act on it.
    EXPECT_EQ(QApplication::focusWidget(), table());
}

TEST_F(ColumnsWindowTest, EnterOnARowSelectsAndAnalysesThatColumnInTheMainWindow)
{
    analyseEveryColumn(ledger(7));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window()->isVisible(); }));
    table()->setFocus();
    // After the sort, row 1 is Qty.
    table()->setCurrentIndex(table()->model()->index(1, 0)); // Qty
    QTest::keyClick(table(), Qt::Key_Return);
    // selectedColumn counts from 0 (Name 0, Amount 1, Code 2, Qty 3), unlike the table's No.
    // column.
    EXPECT_EQ(text1()->selectedColumn(), 3);
    // 107 values: the 100 rows plus 7 extra.
    EXPECT_EQ(frame()->text(), "107 Values Analysed");

    // A double-click on Code does the same for it.
    const QRect code = table()->visualRect(table()->model()->index(0, ColumnsModel::Name));
    // The first click selects the row; the double-click then acts on it.
    QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, code.center());
    QTest::mouseDClick(table()->viewport(), Qt::LeftButton, {}, code.center());
    EXPECT_EQ(text1()->selectedColumn(), 2);
    EXPECT_EQ(frame()->text(), "107 Values Analysed");
}

TEST_F(ColumnsWindowTest, ATextWithNoTabSaysSoAndOpensNothing)
{
    QString said;
    // The answer is set before the key, because the message box holds its own event loop.
    answerNextDialog<QMessageBox>(&form, [&said](QMessageBox* box) {
        said = box->text();
        box->accept();
    });
    analyseEveryColumn(QStringLiteral("12 and 34\n56\n"));
    // The message may come only after the key returns, so the test waits until its text has been
    // taken.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !said.isEmpty(); }));
    EXPECT_EQ(said, "No columns: the text has no tab-separated cells");
    EXPECT_FALSE(window()->isVisible());
}

TEST_F(ColumnsWindowTest, AnEditMarksTheTableAsOfTheTextBeforeAndF5AnalysesAgain)
{
    analyseEveryColumn(ledger());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window()->isVisible(); }));
    // A row is appended at the text's end. The table keeps the old figures until the next analysis
    // and shows the stale note.
    text1()->replace(text1()->characterCount(), text1()->characterCount(), QStringLiteral("more\t1\t5\t1\n"));
    EXPECT_TRUE(staleNote()->isVisible());
    EXPECT_EQ(cell(0, ColumnsModel::Values), "100");

    QTest::keyClick(table(), Qt::Key_F5);
    // After F5, Code, still first, counts the appended row: 101.
    EXPECT_TRUE(QTest::qWaitFor([&] { return cell(0, ColumnsModel::Values) == "101"; }));
    EXPECT_FALSE(staleNote()->isVisible());
}

TEST_F(ColumnsWindowTest, CopyTableGivesTheRowsAsShownForASpreadsheet)
{
    // 1,000 extra rows give Code 1,100 values, enough that its verdict is "departs" rather than
    // "weak".
    analyseEveryColumn(ledger(1000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window()->isVisible(); }));
    QTest::keyClick(table(), Qt::Key_C, Qt::ControlModifier);
    const QStringList lines = QApplication::clipboard()->text().split(u'\n');
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines[0], "No.\tName\tValues\tMAD\tBand\tChi-square\tChi-square p\tKolmogorov-Smirnov\tVerdict");
    // Code's number is 3: its place in the text counting from 1.
    EXPECT_TRUE(lines[1].startsWith("3\tCode\t1100\t")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith("\tdeparts")) << lines[1].toStdString();
    // Name has 0 values and empty cells in all six columns of figures.
    EXPECT_EQ(lines[4], "1\tName\t0\t\t\t\t\t\tno numbers");
}

// The picture in each row: the law's shares in cyan beside the column's in
// salmon; a column with no number has none.
TEST_F(ColumnsWindowTest, EachRowWithNumbersShowsItsSharesBesideTheLaw)
{
    analyseEveryColumn(ledger());
    ASSERT_TRUE(QTest::qWaitFor([&] { return window()->isVisible(); }));
    table()->clearSelection(); // the selection's colours aside
    // Clearing the current index removes the current cell's highlight as well as the selection.
    table()->setCurrentIndex({});
    const auto colours = [&](int row) {
        const QModelIndex shares = table()->model()->index(row, ColumnsModel::Shares);
        // The cell is scrolled into the viewport, so the grab catches its pixels.
        table()->scrollTo(shares);
        const QRect cell = table()->visualRect(shares);
        const QImage image = table()->viewport()->grab(cell).toImage();
        bool cyan = false;
        bool salmon = false;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Colours must match exactly, so only solid areas count and blended edges do not.
                cyan = cyan || c == QColor(0, 255, 255);
                salmon = salmon || c == QColor(255, 128, 128);
            }
        }
        return std::pair{cyan, salmon};
    };
    EXPECT_EQ(colours(0), std::pair(true, true));   // Code
    EXPECT_EQ(colours(3), std::pair(false, false)); // Name: no numbers
}

} // namespace
} // namespace vorlind
