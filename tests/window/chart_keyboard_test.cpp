// The chart for someone who can't see it: a control in the Tab order once
// drawn, the digits reached with the arrows and spoken as items, Enter as a
// click, Go and every finding heard through the announcer, and the keys of
// the digits (Ctrl+1 ... Ctrl+9).

#include "window/announcer.h"
#include "window/chart/bin_chart.h"
#include "window/form1.h"
#include "window/forms/form_label.h"
#include "window/textbox/text_box.h"

#include "chart_window_fixture.h"
#include "tests/support/form1_parts.h"
#include "tests/support/text_box_set_up.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPalette>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

#ifdef VORLIND_HAVE_PLATFORM_ACCESSIBILITY
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#endif

#include <vector>

namespace vorlind {
namespace {

// What a screen reader is sent: each event's type and the name of its object.
struct Heard {
    QAccessible::Event type;
    QString name;
};
// listen is a plain function pointer and cannot capture the fixture, so it reaches the running
// test's vector through this pointer; it is null outside a test, and listen then drops every
// event.
std::vector<Heard>* heardNow = nullptr;

// Installed as Qt's accessibility update handler: each event appends its type and the Name text of
// its accessible object, or an empty name when the event carries no object.
void listen(QAccessibleEvent* event)
{
    if (heardNow == nullptr)
        return;
    QAccessibleInterface* object = event->accessibleInterface();
    heardNow->push_back({event->type(), object != nullptr ? object->text(QAccessible::Name) : QString()});
}

// Between SetUp and TearDown every accessibility update is recorded in heard, so a test can check
// what a screen reader would have been told.
class ChartKeyboardTest : public ChartWindowTest {
protected:
    void SetUp() override
    {
        ChartWindowTest::SetUp();
        // heardNow is pointed at this test's vector before the handler goes in, so the first event
        // after installation is already kept.
        heardNow = &heard;
        // installUpdateHandler returns the handler it replaces; previous keeps it so TearDown can
        // put it back.
        previous = QAccessible::installUpdateHandler(listen);
    }
    void TearDown() override
    {
        // The earlier handler is restored first, then the pointer is cleared, so listen never
        // writes into a vector that belongs to a finished test.
        QAccessible::installUpdateHandler(previous);
        heardNow = nullptr;
    }

    // Events reach a listener only while the platform's accessibility is on.
    bool switchAccessibilityOn()
    {
#ifdef VORLIND_HAVE_PLATFORM_ACCESSIBILITY
        // Reaches the platform's accessibility through Qt's private integration; a platform
        // without one gives null, and the caller then skips its checks of heard events.
        QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        if (platform == nullptr)
            return false;
        platform->setActive(true);
        return true;
#else
        // Without the private headers nothing can be switched on, so false tells the test that
        // heard stays without platform events.
        return false;
#endif
    }
    void switchAccessibilityOff()
    {
#ifdef VORLIND_HAVE_PLATFORM_ACCESSIBILITY
        // Switches the platform off only when one exists; tests call this from a scope guard, so
        // it also runs when an ASSERT leaves the test early.
        if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->setActive(false);
#endif
    }

    void go(const QString& text)
    {
        // Sets the text directly rather than typing it, then clicks Go.
        setText(*text1(), text);
        goButtonOf(form)->click();
    }

    // Gives widget the focus, presses Tab once and returns whatever then has the focus, so each
    // step of the Tab chain can be checked alone.
    QWidget* tabFrom(QWidget* widget)
    {
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Tab);
        return QApplication::focusWidget();
    }

    // Keeps only the names of events of the given type, in the order they arrived.
    [[nodiscard]] std::vector<QString> namesHeard(QAccessible::Event type) const
    {
        std::vector<QString> names;
        for (const Heard& h : heard)
            if (h.type == type)
                names.push_back(h.name);
        return names;
    }

    Announcer* announcer()
    {
        // Found by object name among the form's children; null if there is none, which GoIsHeard
        // checks before relying on it.
        return form.findChild<Announcer*>(QStringLiteral("Announcer"));
    }

    // Tests clear this before the keys they measure, so events from Go or from focusing do not
    // count.
    std::vector<Heard> heard;
    QAccessible::UpdateHandler previous = nullptr;
};

// Twelve numbers: 1 leads three (12, 15, 17), 2 two (23, 28), 3 one (38) ...
const QString Twelve = QStringLiteral("12 15 17 23 28 38 41 52 63 74 85 96");

TEST_F(ChartKeyboardTest, TheChartJoinsTheTabOrderAfterResetOnceDrawn)
{
    // With no chart, Tab from Reset wraps straight back to the text box; after Go the chart sits
    // between them.
    EXPECT_EQ(tabFrom(resetButtonOf(form)), text1());
    go(Twelve);
    EXPECT_EQ(tabFrom(text1()), goButtonOf(form));
    EXPECT_EQ(tabFrom(goButtonOf(form)), resetButtonOf(form));
    EXPECT_EQ(tabFrom(resetButtonOf(form)), chart());
    EXPECT_EQ(tabFrom(chart()), text1());
}

TEST_F(ChartKeyboardTest, ArrowsMoveBetweenTheDigitsAndEachIsSpokenAsAnItem)
{
    // on records whether events can reach listen at all; the scope guard switches accessibility
    // off on every way out.
    const bool on = switchAccessibilityOn();
    const auto off = qScopeGuard([this] { switchAccessibilityOff(); });
    go(Twelve);
    chart()->setFocus();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(chart());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->text(QAccessible::Name), "12 Values Analysed");
    EXPECT_EQ(list->text(QAccessible::Description), frame()->toolTip());
    // Nine children, one for each leading digit 1 to 9.
    ASSERT_EQ(list->childCount(), 9);
    // One item a digit, in digit order, named by its figures.
    EXPECT_EQ(list->child(1)->text(QAccessible::Name),
              "digit 2: actual 16.7 %, expected 17.6 %, 2 of 12 values, z = 0.00");
    // Worked case from Twelve: digit 1 leads 12, 15 and 17, so 3 of 12 values, 3 / 12 = 25.0 %.
    EXPECT_EQ(list->child(0)->text(QAccessible::Name),
              "digit 1: actual 25.0 %, expected 30.1 %, 3 of 12 values, z = -0.07");
    // Right after Go the current digit is the first, so the list's focus child is item 0.
    EXPECT_EQ(list->focusChild(), list->child(0));

    // Pending events from Go and setFocus are flushed before clearing, so heard holds only what
    // the six keys below cause.
    QApplication::processEvents();
    heard.clear();
    // Trace: Right to 2, Right to 3, Left to 2, End to 9, Right stays on 9, Home back to 1.
    QTest::keyClick(chart(), Qt::Key_Right);
    QTest::keyClick(chart(), Qt::Key_Right);
    QTest::keyClick(chart(), Qt::Key_Left);
    QTest::keyClick(chart(), Qt::Key_End);
    QTest::keyClick(chart(), Qt::Key_Right); // stays on 9
    QTest::keyClick(chart(), Qt::Key_Home);
    EXPECT_EQ(chart()->currentBin(), 0);
    EXPECT_TRUE(list->child(0)->state().focused);
    EXPECT_FALSE(list->child(8)->state().focused);
    // The skip comes after the state checks, so they still run where accessibility cannot be
    // switched on.
    if (!on)
        GTEST_SKIP() << "switching accessibility on headless needs Qt's private headers";
    const std::vector<QString> focused = namesHeard(QAccessible::Focus);
    // Five focus events, not six, because Right on digit 9 moves nowhere and so announces nothing.
    ASSERT_EQ(focused.size(), 5U);
    EXPECT_TRUE(focused[0].startsWith("digit 2: ")) << focused[0].toStdString();
    EXPECT_TRUE(focused[1].startsWith("digit 3: "));
    EXPECT_TRUE(focused[2].startsWith("digit 2: "));
    EXPECT_TRUE(focused[3].startsWith("digit 9: "));
    EXPECT_TRUE(focused[4].startsWith("digit 1: "));
}

// The current digit's pair of bars is ringed in the palette's highlight
// colour while the chart has the focus, whatever the theme.
TEST_F(ChartKeyboardTest, ARingInTheHighlightColourShowsTheCurrentDigit)
{
    go(Twelve);
    // The expected and actual bars of digit 2 together; the ring is drawn around this pair.
    const QRect pair = bar("Label2", 2)->geometry().united(bar("Label3", 2)->geometry());
    // The ring's left edge, three pixels left of the pair and halfway down it.
    const auto ringEdge = [&] { return QColor(form.grab().toImage().pixel(pair.left() - 2, pair.center().y())); };
    // With the focus in the text box there must be no ring, whatever the highlight.
    text1()->setFocus();
    QApplication::processEvents();
    EXPECT_NE(ringEdge(), form.palette().color(QPalette::Highlight)) << "no ring while the text box has the focus";
    // Two unlike colours show that the ring takes the palette's highlight rather than a fixed
    // colour.
    for (const QColor highlight : {QColor(20, 60, 200), QColor(255, 200, 0)}) {
        SCOPED_TRACE(highlight.name().toStdString());
        QPalette palette = form.palette();
        palette.setColor(QPalette::Highlight, highlight);
        form.setPalette(palette);
        chart()->setFocus();
        QApplication::processEvents();
        // Home then Right puts the current digit on 2, whatever the previous pass left.
        QTest::keyClick(chart(), Qt::Key_Home);
        QTest::keyClick(chart(), Qt::Key_Right);
        EXPECT_EQ(ringEdge(), highlight);
        // binRect is in the chart's coordinates and zero-based, so index 1 is digit 2, moved by
        // the chart's position into the form's coordinates of the bars.
        EXPECT_TRUE(chart()->binRect(1).translated(chart()->pos()).contains(pair)) << "the ring's digit is 2";
    }
    const QColor last = form.palette().color(QPalette::Highlight);
    text1()->setFocus();
    QApplication::processEvents();
    EXPECT_NE(ringEdge(), last);
}

// A right-click opens the menu of the digit under the pointer, and a click
// finds its numbers: the ring and the keys go on from that digit, not from
// the one the keys last left.
TEST_F(ChartKeyboardTest, TheRingFollowsTheDigitClickedOrRightClicked)
{
    go(Twelve);
    chart()->setFocus();
    QApplication::processEvents();
    const QColor highlight = form.palette().color(QPalette::Highlight);
    // True when the pixel two to the left of the digit's pair, at mid height, is the highlight
    // colour.
    const auto ringed = [&](int digit) {
        const QRect pair = bar("Label2", digit)->geometry().united(bar("Label3", digit)->geometry());
        return QColor(form.grab().toImage().pixel(pair.left() - 2, pair.center().y())) == highlight;
    };
    ASSERT_TRUE(ringed(1));

    // A right-click on digit 7's actual bar opens a menu naming 7 and makes 7 the current digit.
    const QStringList items = openMenuOn(bar("Label3", 7));
    EXPECT_TRUE(items.filter(QStringLiteral("7")).size() > 0) << items.join(u'|').toStdString();
    // currentBin is zero-based, so adding 1 gives the digit.
    EXPECT_EQ(chart()->currentBin() + 1, 7);
    form.activateWindow(); // back from the menu, as the desktop does
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    chart()->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(ringed(7)) << chart()->hasFocus();
    EXPECT_FALSE(ringed(1));

    chart()->setFocus();
    // A click on digit 4's expected bar makes 4 current and selects 41, the only number in Twelve
    // leading with 4.
    clickOn(bar("Label2", 4));
    EXPECT_EQ(chart()->currentBin() + 1, 4);
    EXPECT_EQ(text1()->selectedText(), "41");
}

TEST_F(ChartKeyboardTest, EnterOrSpaceOnADigitFindsItsNumbers)
{
    go(Twelve);
    chart()->setFocus();
    QTest::keyClick(chart(), Qt::Key_Right);
    // Right moves from digit 1 to 2; Return then selects 23, the first of 23 and 28, and hands the
    // focus to the text box.
    QTest::keyClick(chart(), Qt::Key_Return);
    EXPECT_EQ(text1()->selectedText(), "23");
    EXPECT_TRUE(text1()->hasFocus());
    EXPECT_EQ(announcer()->lastSaid(), "number 1 of 2 leading with 2");
    QTest::keyClick(text1(), Qt::Key_F3);
    EXPECT_EQ(text1()->selectedText(), "28");
    // A second F3 after 28 wraps back to 23, and the announcement says so.
    QTest::keyClick(text1(), Qt::Key_F3);
    EXPECT_EQ(text1()->selectedText(), "23");
    EXPECT_EQ(announcer()->lastSaid(), "number 1 of 2 leading with 2, wrapped to the top");

    chart()->setFocus();
    // Space acts as a click too; with 23 selected it selects 28, the next number leading with 2.
    QTest::keyClick(chart(), Qt::Key_Space);
    EXPECT_EQ(text1()->selectedText(), "28");
}

TEST_F(ChartKeyboardTest, GoIsHeardThroughTheAnnouncerAndTheFocusStays)
{
    ASSERT_NE(announcer(), nullptr);
    const bool on = switchAccessibilityOn();
    const auto off = qScopeGuard([this] { switchAccessibilityOff(); });
    text1()->setFocus();
    heard.clear();
    go(Twelve);
    // The caption and the finding are spoken together, since 12 values is fewer than 300.
    EXPECT_EQ(announcer()->lastSaid(), "12 Values Analysed. Nonconformity, fewer than 300 values");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(announcer())->role(), QAccessible::Notification);
    EXPECT_TRUE(text1()->hasFocus());
    if (!on)
        GTEST_SKIP() << "switching accessibility on headless needs Qt's private headers";
    const std::vector<QString> alerts = namesHeard(QAccessible::Alert);
    // Go raises exactly one alert, carrying the same words.
    ASSERT_EQ(alerts.size(), 1U);
    EXPECT_EQ(alerts[0], "12 Values Analysed. Nonconformity, fewer than 300 values");
}

TEST_F(ChartKeyboardTest, TheFindingIsForgottenOnceTheSelectionOrTheTextMovesOn)
{
    go(Twelve);
    // Ctrl+1 selects 12, the first of the three numbers leading with 1, and puts its place in the
    // text box's description.
    QTest::keyClick(text1(), Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(text1()->selectedText(), "12");
    EXPECT_EQ(text1()->accessibleDescription(), "number 1 of 3 leading with 1");
    // A key that leaves the selection as it is keeps it.
    QTest::keyClick(text1(), Qt::Key_Shift);
    QApplication::processEvents();
    EXPECT_EQ(text1()->accessibleDescription(), "number 1 of 3 leading with 1");
    // Right moves the caret and drops the selection, so the description is cleared.
    QTest::keyClick(text1(), Qt::Key_Right);
    QApplication::processEvents();
    EXPECT_TRUE(text1()->accessibleDescription().isEmpty());

    // F3 still goes on to 15 after the description was cleared; typing 9 then replaces that
    // selection and clears it again.
    QTest::keyClick(text1(), Qt::Key_F3);
    EXPECT_EQ(text1()->selectedText(), "15");
    QTest::keyClicks(text1(), QStringLiteral("9"));
    QApplication::processEvents();
    EXPECT_TRUE(text1()->accessibleDescription().isEmpty());
}

TEST_F(ChartKeyboardTest, CtrlAndADigitActAsAClickOnItsBars)
{
    // Before any chart Ctrl+2 selects nothing.
    QTest::keyClick(text1(), Qt::Key_2, Qt::ControlModifier);
    EXPECT_TRUE(text1()->selectedText().isEmpty()) << "no chart yet";
    go(Twelve);
    goButtonOf(form)->setFocus();
    // Ctrl+2 works with the focus on Go and moves it to the text box.
    QTest::keyClick(goButtonOf(form), Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(text1()->selectedText(), "23");
    EXPECT_TRUE(text1()->hasFocus());
    QTest::keyClick(text1(), Qt::Key_F3);
    EXPECT_EQ(text1()->selectedText(), "28");
}

TEST_F(ChartKeyboardTest, TheKeyboardMenuOffersEveryDigitAndCopyIsConfirmed)
{
    go(Twelve);
    chart()->setFocus();
    QTest::keyClick(chart(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("Digit\tCount"));
    // Ctrl+Shift+C on the chart is confirmed aloud.
    EXPECT_EQ(announcer()->lastSaid(), "chart and table copied");

    QStringList texts;
    // A zero-delay timer runs inside the menu's own event loop, reads its items and closes it, so
    // keyClick returns.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return;
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                texts << action->text();
        menu->close();
    });
    QTest::keyClick(chart(), Qt::Key_F10, Qt::ShiftModifier);
    // Separators skipped: 3 copies, 3 saves, 9 finds, then one copy for the current digit, Digit
    // Tests and every column, 18 in all.
    ASSERT_EQ(texts.size(), 3 + 3 + 9 + 1 + 1 + 1) << texts.join(u'|').toStdString();
    EXPECT_EQ(texts[0], "Copy Chart");
    EXPECT_TRUE(texts[6].startsWith("Find Numbers Leading with 1\t")) << texts[6].toStdString();
    EXPECT_TRUE(texts[14].startsWith("Find Numbers Leading with 9\t"));
    EXPECT_EQ(texts[15], "Copy Numbers Leading with 1");
    EXPECT_EQ(texts[16], "Digit Tests...");
    EXPECT_EQ(texts[17], "Analyse Every Column\tCtrl+Shift+E");
}

TEST_F(ChartKeyboardTest, AClickOnGoOrResetLeavesTheKeysInTheTextBox)
{
    text1()->setFocus();
    QTest::keyClicks(text1(), QStringLiteral("12 15"));
    QTest::mouseClick(goButtonOf(form), Qt::LeftButton);
    EXPECT_TRUE(text1()->hasFocus());
    QTest::mouseClick(resetButtonOf(form), Qt::LeftButton);
    EXPECT_TRUE(text1()->hasFocus());
    // After Reset the text box is empty, so the typed 7 is all it holds.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    EXPECT_EQ(text1()->text(), "7");
}

} // namespace
} // namespace vorlind
