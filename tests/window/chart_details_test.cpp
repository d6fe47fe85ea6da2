#include "window/announcer.h"
#include "window/chart_details.h"

#include "window/form1.h"
#include "window/forms/form_label.h"
#include "window/textbox/text_box.h"

#include "chart_window_fixture.h"
#include "tests/support/form1_parts.h"
#include "tests/support/text_box_set_up.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

namespace vorlind {
namespace {

using forms::FormLabel;

class ChartDetailsTest : public ChartWindowTest {
protected:
    static bool clipboardHasImage()
    {
        const QMimeData* data = QApplication::clipboard()->mimeData();
        return data != nullptr && data->hasImage();
    }

    // Types the text and presses Alt+G, as a user does.
    void go(const QString& text)
    {
        QTest::keyClick(text1(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(text1(), Qt::Key_Delete);
        QTest::keyClicks(text1(), text);
        goButtonOf(form)->click();
    }
};

TEST_F(ChartDetailsTest, BarsAndFrameDescribeTheLastChart)
{
    go(QStringLiteral("12 15 17 23 38"));
    for (const char* array : {"Label2", "Label3"}) {
        SCOPED_TRACE(array);
        EXPECT_EQ(bar(array, 1)->toolTip(),
                  "Digit 1\n3 of 5 values\nActual 60.0 %, expected 30.1 %\n"
                  "Expected count 1.5\nz = +0.97 (above expected)\n"
                  "Click to find these numbers in the text");
    }
    // Each bar is named for what it shows, so a screen reader's flat review
    // tells the two apart.
    EXPECT_EQ(bar("Label2", 1)->accessibleName(), "digit 1, expected 30.1 %");
    EXPECT_EQ(bar("Label3", 1)->accessibleName(), "digit 1, actual 60.0 %");
    EXPECT_EQ(bar("Label2", 9)->accessibleName(), "digit 9, expected 4.6 %");
    EXPECT_EQ(bar("Label3", 9)->accessibleName(), "digit 9, actual 0.0 %");
    EXPECT_TRUE(frame()->toolTip().startsWith("5 values analysed\nMAD ")) << frame()->toolTip().toStdString();
    EXPECT_TRUE(frame()->toolTip().contains("Caution: fewer than 300 values"));
    EXPECT_EQ(frame()->accessibleName(), "5 Values Analysed");
    EXPECT_EQ(frame()->accessibleDescription(), frame()->toolTip());

    // A Go that finds nothing leaves the figures with the chart they describe.
    const QString before = bar("Label3", 1)->toolTip();
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->accept();
    });
    go(QStringLiteral("none here"));
    EXPECT_EQ(bar("Label3", 1)->toolTip(), before);

    go(QStringLiteral("9"));
    EXPECT_TRUE(bar("Label3", 9)->toolTip().startsWith("Digit 9\n1 of 1 values"));
}

// Tooltips group thousands; the frame caption keeps its plain count.
TEST_F(ChartDetailsTest, TooltipsGroupThousandsAndTheCaptionDoesNot)
{
    setText(*textBoxOf(form), QStringLiteral("7 ").repeated(1234));
    goButtonOf(form)->click();
    EXPECT_EQ(frame()->text(), "1234 Values Analysed");
    EXPECT_TRUE(frame()->toolTip().startsWith("1,234 values analysed\n")) << frame()->toolTip().toStdString();
    EXPECT_TRUE(bar("Label2", 7)->toolTip().contains("\n1,234 of 1,234 values\n"));
    EXPECT_TRUE(bar("Label2", 1)->toolTip().contains("(below expected)"));
}

TEST_F(ChartDetailsTest, MenuCopiesTheTableAsColumnsAndTheChartAsAPicture)
{
    go(QStringLiteral("12 15 17 23 38"));
    const QStringList offered = openMenuOn(bar("Label2", 4), QStringLiteral("Copy Table"));
    EXPECT_EQ(offered,
              QStringList({"Copy Chart", "Copy Table", "Copy Report", "Save Chart As...\tCtrl+S",
                           "Save Table As...\tCtrl+Shift+S", "Save Report As...\tCtrl+Shift+R",
                           "Copy Numbers Leading with 4", "Digit Tests...", "Analyse Every Column\tCtrl+Shift+E"}));

    const QStringList rows = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 10);
    for (const QString& row : rows)
        EXPECT_EQ(row.count('\t'), 4) << row.toStdString();
    EXPECT_EQ(rows[0], QString::fromUtf8("Digit\tCount\tActual \u2030\tExpected \u2030\tz"));
    EXPECT_EQ(rows[1], "1\t3\t600\t301\t0.97");

    openMenuOn(frame(), QStringLiteral("Copy Chart"));
    const QImage chart = QApplication::clipboard()->image();
    EXPECT_EQ(chart.size(), frame()->size() * form.devicePixelRatio());
    // The picture holds the bars: salmon from the actual bar of digit 1.
    const QPoint inBar = bar("Label3", 1)->geometry().center() - frame()->geometry().topLeft();
    EXPECT_EQ(chart.pixelColor(inBar * form.devicePixelRatio()), QColor(255, 128, 128));
}

TEST_F(ChartDetailsTest, NoMenuBeforeThereIsAChartNorOutsideIt)
{
    EXPECT_TRUE(openMenuOn(frame()).isEmpty());
    go(QStringLiteral("12 15"));
    EXPECT_TRUE(openMenuOn(textCaptionOf(form)).isEmpty());
}

TEST_F(ChartDetailsTest, CtrlCCopiesTheChartWhenItHasTheFocusAndTextInTheTextBox)
{
    go(QStringLiteral("12 15 17 23 38"));

    QTest::mouseClick(chart(), Qt::LeftButton, {}, QPoint(4, 4)); // on the frame, off the bars
    ASSERT_TRUE(chart()->hasFocus());
    QTest::keyClick(chart(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(clipboardHasImage());
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("Digit\tCount"));

    text1()->setFocus();
    QTest::keyClick(text1(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(text1(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "12 15 17 23 38");
    EXPECT_FALSE(clipboardHasImage());
}

TEST_F(ChartDetailsTest, CtrlCOnAButtonCopiesTheChartOnlyWithThePointerOverIt)
{
    go(QStringLiteral("12 15 17 23 38"));
    goButtonOf(form)->setFocus();

    QCursor::setPos(form.mapToGlobal(textCaptionOf(form)->geometry().center()));
    QTest::keyClick(goButtonOf(form), Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(clipboardHasImage());

    QCursor::setPos(frame()->mapToGlobal(frame()->rect().center()));
    QTest::keyClick(goButtonOf(form), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(clipboardHasImage());
}

// Once drawn, the chart is a Tab stop after the text box and the two buttons,
// which keep their order.
TEST_F(ChartDetailsTest, TheChartIsATabStopAfterTheButtons)
{
    go(QStringLiteral("12"));
    text1()->setFocus();
    QWidget* visited[4] = {};
    for (QWidget*& widget : visited) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        widget = QApplication::focusWidget();
    }
    EXPECT_EQ(visited[0], goButtonOf(form));
    EXPECT_EQ(visited[1], resetButtonOf(form));
    EXPECT_EQ(visited[2], chart());
    EXPECT_EQ(visited[3], text1());
}

TEST_F(ChartDetailsTest, CtrlShiftCCopiesChartAndTableFromAnywhereOnceThereIsAChart)
{
    text1()->setFocus();
    QTest::keyClicks(text1(), QStringLiteral("12 15"));
    QTest::keyClick(text1(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(clipboardHasImage());
    EXPECT_EQ(textBoxOf(form)->text(), "12 15");

    goButtonOf(form)->click();
    for (QWidget* focus : std::initializer_list<QWidget*>{text1(), goButtonOf(form), resetButtonOf(form)}) {
        SCOPED_TRACE(focus->objectName().toStdString());
        QApplication::clipboard()->clear();
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_TRUE(clipboardHasImage());
        EXPECT_TRUE(QApplication::clipboard()->text().startsWith("Digit\tCount"));
    }
    EXPECT_EQ(textBoxOf(form)->text(), "12 15");
}

// Before there is a chart, the keys that save or copy it say so beside the
// caret and to a screen reader, and ask for no file.
TEST_F(ChartDetailsTest, SavingOrCopyingBeforeAnyChartSaysNothingIsAnalysedYet)
{
    const QKeySequence keys[] = {QKeySequence(Qt::CTRL | Qt::Key_S), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)};
    text1()->setFocus();
    QTest::keyClicks(text1(), QStringLiteral("12 15"));
    for (const QKeySequence& key : keys) {
        SCOPED_TRACE(key.toString().toStdString());
        QToolTip::hideText();
        QTest::keySequence(text1(), key);
        EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
        EXPECT_EQ(QToolTip::text(), "Nothing analysed yet");
        EXPECT_EQ(form.findChild<Announcer*>(QStringLiteral("Announcer"))->lastSaid(), "Nothing analysed yet");
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    QToolTip::hideText();
    EXPECT_EQ(textBoxOf(form)->text(), "12 15");
}

// Shift+F10 and the Menu key on a button open the chart's menu, once there is
// a chart; the text box keeps its own menu.
TEST_F(ChartDetailsTest, MenuKeysOnTheButtonsOpenTheChartsMenu)
{
    struct Press {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    // The texts of the menu that `act` opens on `focus`, if any.
    const auto menuFrom = [&](QWidget* focus, const auto& act) {
        QStringList texts;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* action : menu->actions())
                    texts << action->text();
                menu->close();
            }
        });
        poll.start();
        focus->setFocus();
        act();
        return texts;
    };
    const auto menuAfter = [&](QWidget* focus, Press press) {
        return menuFrom(focus, [&] { QTest::keyClick(focus, press.key, press.modifiers); });
    };
    // What a desktop sends for the Menu key or Shift+F10 on a widget.
    const auto keyboardMenuOn = [&](QWidget* focus) {
        return menuFrom(focus, [&] {
            QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(4, 4), focus->mapToGlobal(QPoint(4, 4)));
            QApplication::sendEvent(focus, &event);
        });
    };
    const Press shiftF10{Qt::Key_F10, Qt::ShiftModifier};
    const Press menuKey{Qt::Key_Menu, Qt::NoModifier};

    EXPECT_TRUE(menuAfter(goButtonOf(form), shiftF10).isEmpty());
    go(QStringLiteral("12 15 17 23 38"));
    // The copies, the saves, then (after a separator) every digit with its
    // key, since a menu from the keyboard points at no bar, and the Digit
    // Tests and Columns windows.
    QStringList fromKeyboard{"Copy Chart",
                             "Copy Table",
                             "Copy Report",
                             "",
                             "Save Chart As...\tCtrl+S",
                             "Save Table As...\tCtrl+Shift+S",
                             "Save Report As...\tCtrl+Shift+R",
                             ""};
    for (int d = 1; d <= 9; ++d)
        fromKeyboard << QStringLiteral("Find Numbers Leading with %1\tCtrl+%1").arg(d);
    fromKeyboard << ""
                 << "Digit Tests..."
                 << "Analyse Every Column\tCtrl+Shift+E";
    for (QWidget* button : {goButtonOf(form), resetButtonOf(form)})
        for (const Press press : {shiftF10, menuKey})
            EXPECT_EQ(menuAfter(button, press), fromKeyboard) << button->objectName().toStdString() << ' ' << press.key;
    // In the text box a menu from the keyboard is the box's own, which offers
    // no copy of the chart, and the keys themselves open none of the chart's.
    const QStringList textBoxMenu = keyboardMenuOn(text1());
    ASSERT_FALSE(textBoxMenu.isEmpty()) << "no menu opened on the text box";
    EXPECT_TRUE(textBoxMenu.front().startsWith("&Undo")) << textBoxMenu.front().toStdString();
    EXPECT_FALSE(textBoxMenu.contains("Copy Chart"));
    for (const Press press : {shiftF10, menuKey})
        EXPECT_FALSE(menuAfter(text1(), press).contains("Copy Chart")) << press.key;
}

// With the pointer over the chart, Ctrl+C in the text box copies the chart
// unless the box has a selection, which still wins.
TEST_F(ChartDetailsTest, CtrlCInTheTextBoxCopiesTheChartUnderThePointerWhenNothingIsSelected)
{
    go(QStringLiteral("12 15 17 23 38"));
    QCursor::setPos(frame()->mapToGlobal(frame()->rect().center()));
    text1()->setFocus();
    QTest::keyClick(text1(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(text1(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(clipboardHasImage());
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("Digit\tCount"));

    textBoxOf(form)->setSelection(0, 5);
    QTest::keyClick(text1(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "12 15");
    EXPECT_FALSE(clipboardHasImage());
}

} // namespace
} // namespace vorlind
