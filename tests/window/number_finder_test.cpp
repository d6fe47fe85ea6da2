/*
 * Checks that clicking a digit's bar in the chart selects, in the text box, the numbers whose
 * leading significant digit is that digit, and that F3 and Shift+F3 then step through them. The
 * fixture fills the text and presses the go button to draw a chart, and the accessible description
 * of the text box reports where the search stands. The tests also cover stepping over text edited
 * since the chart was drawn, the bars' tooltips, and copying those numbers from a bar's context
 * menu without touching the text or selection.
 */
#include "window/number_finder.h"

#include "window/form1.h"
#include "window/forms/form_label.h"
#include "window/textbox/text_box.h"

#include "chart_window_fixture.h"
#include "tests/support/form1_parts.h"
#include "tests/support/text_box_set_up.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace vorlind {
namespace {

using forms::FormLabel;

// Four numbers lead with 7, among others that hold a 7 but lead with
// something else, and one that begins with zeros.
const QString Ledger = QStringLiteral("Paid 1,234.50 then 71; and 0.0072, 17 at 7%.\n9,177 and 77.");

// The helpers drive the form the way a user would: go draws a fresh chart, and typeAtEnd types
// after pressing Ctrl+End.
class NumberFinderTest : public ChartWindowTest {
protected:
    void go(const QString& text)
    {
        setText(*text1(), text);
        goButtonOf(form)->click();
    }

    void typeAtEnd(const QString& text)
    {
        text1()->setFocus();
        QTest::keyClick(text1(), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(text1(), text);
    }

    QString description() { return text1()->accessibleDescription(); }
};

TEST_F(NumberFinderTest, ClickOnABarSelectsTheFirstNumberLeadingWithItsDigit)
{
    go(Ledger);
    goButtonOf(form)->setFocus();
    clickOn(bar("Label3", 7));
    EXPECT_EQ(text1()->selectedText(), "71");
    // The cursor lands just past the selected number: "71" spans two characters, so it sits at
    // indexOf("71") + 2.
    EXPECT_EQ(text1()->cursorPosition(), Ledger.indexOf("71") + 2);
    EXPECT_TRUE(text1()->hasFocus());
    EXPECT_EQ(description(), "number 1 of 4 leading with 7");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(text1())->text(QAccessible::Description), description());
    EXPECT_EQ(numberFinderOf(form)->digit(), 7);

    // The expected bar finds the same numbers, from the cursor on.
    clickOn(bar("Label2", 7));
    EXPECT_EQ(text1()->selectedText(), "0.0072");
    EXPECT_EQ(description(), "number 2 of 4 leading with 7");

    // From a cursor placed by the user, and from the top once past the last.
    text1()->setSelection(Ledger.indexOf("9,177"), Ledger.indexOf("9,177"));
    clickOn(bar("Label3", 7));
    EXPECT_EQ(text1()->selectedText(), "77");
    clickOn(bar("Label3", 7));
    EXPECT_EQ(text1()->selectedText(), "71");

    clickOn(bar("Label3", 9));
    EXPECT_EQ(text1()->selectedText(), "9,177");
    EXPECT_EQ(description(), "number 1 of 1 leading with 9");

    // A new chart starts afresh.
    go(Ledger);
    // Redrawing the chart resets the finder, so the description is empty again.
    EXPECT_TRUE(description().isEmpty());
}

TEST_F(NumberFinderTest, F3AndShiftF3StepThroughTheNumbersAndWrap)
{
    go(Ledger);
    clickOn(bar("Label3", 7));
    QStringList forward;
    for (int i = 0; i < 5; ++i) {
        forward << text1()->selectedText();
        QTest::keyClick(text1(), Qt::Key_F3);
    }
    // The fifth press wraps from the last number, "77", back to the first, "71".
    EXPECT_EQ(forward, QStringList({"71", "0.0072", "7", "77", "71"}));
    EXPECT_EQ(text1()->selectedText(), "0.0072");

    QStringList backward;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(text1(), Qt::Key_F3, Qt::ShiftModifier);
        backward << text1()->selectedText();
    }
    // Backward from "0.0072" goes to "71", then wraps to the last, "77".
    EXPECT_EQ(backward, QStringList({"71", "77", "7", "0.0072"}));
    EXPECT_EQ(description(), "number 2 of 4 leading with 7");

    // With the focus on a button, F3 still steps, and the text box takes the
    // focus back.
    goButtonOf(form)->setFocus();
    QTest::keyClick(goButtonOf(form), Qt::Key_F3);
    EXPECT_EQ(text1()->selectedText(), "7");
    EXPECT_TRUE(text1()->hasFocus());
}

TEST_F(NumberFinderTest, F3DoesNothingBeforeABarIsClicked)
{
    go(Ledger);
    // setSelection(3, 3) puts the cursor at 3 with nothing selected; without a clicked bar, F3
    // must leave both as they are.
    text1()->setSelection(3, 3);
    QTest::keyClick(text1(), Qt::Key_F3);
    EXPECT_EQ(text1()->cursorPosition(), 3);
    EXPECT_TRUE(text1()->selectedText().isEmpty());
    EXPECT_EQ(numberFinderOf(form)->digit(), 0);
}

TEST_F(NumberFinderTest, SteppingReadsTheTextAsItIsNowAndSaysItChanged)
{
    go(Ledger);
    // Appending " 7.5" gives five numbers leading with 7, while the chart still counts four; the
    // description reports both counts.
    typeAtEnd(QStringLiteral(" 7.5"));
    clickOn(bar("Label3", 7));
    EXPECT_EQ(text1()->selectedText(), "71");
    EXPECT_EQ(description(),
              "number 1 of 5 leading with 7 (the text has changed since the chart was drawn, "
              "which counted 4)");
    QTest::keyClick(text1(), Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(text1()->selectedText(), "7.5");

    // No number left that leads with 7: the selection stays, the description says so.
    setText(*text1(), QStringLiteral("1 2 3"));
    QTest::keyClick(text1(), Qt::Key_F3);
    EXPECT_TRUE(text1()->selectedText().isEmpty());
    EXPECT_TRUE(description().startsWith("no number leads with 7")) << description().toStdString();
}

TEST_F(NumberFinderTest, BarsSayTheyCanBeClicked)
{
    go(Ledger);
    for (const char* array : {"Label2", "Label3"}) {
        EXPECT_TRUE(bar(array, 4)->toolTip().startsWith("Digit 4\n")) << bar(array, 4)->toolTip().toStdString();
        EXPECT_TRUE(bar(array, 4)->toolTip().endsWith("\nClick to find these numbers in the text"));
    }
    // A second chart says it once.
    go(Ledger);
    // Drawing a second chart must not append the click hint to the tooltip again.
    EXPECT_EQ(bar("Label3", 4)->toolTip().count("Click to find"), 1);
}

TEST_F(NumberFinderTest, MenuCopiesTheNumbersLeadingWithTheDigitUnderThePointer)
{
    go(Ledger);
    // Characters 5 to 8 are "1,23"; the cursor ends at 9, which the last checks expect to be
    // unchanged.
    text1()->setSelection(5, 9);
    EXPECT_EQ(openMenuOn(bar("Label2", 7), QStringLiteral("Copy Numbers Leading with 7")),
              QStringList({"Copy Chart", "Copy Table", "Copy Report", "Save Chart As...\tCtrl+S",
                           "Save Table As...\tCtrl+Shift+S", "Save Report As...\tCtrl+Shift+R",
                           "Copy Numbers Leading with 7", "Digit Tests...", "Analyse Every Column\tCtrl+Shift+E"}));
    // The copied numbers come in text order, each followed by a newline, including the last.
    EXPECT_EQ(QApplication::clipboard()->text(), "71\n0.0072\n7\n77\n");

    openMenuOn(bar("Label3", 1), QStringLiteral("Copy Numbers Leading with 1"));
    EXPECT_EQ(QApplication::clipboard()->text(), "1,234.50\n17\n");

    // Copying takes nothing from the text and moves neither the cursor nor
    // the selection.
    EXPECT_EQ(text1()->text(), Ledger);
    EXPECT_EQ(text1()->cursorPosition(), 9);
    EXPECT_EQ(text1()->selectedText(), "1,23");
}

} // namespace
} // namespace vorlind
