// The chart for someone who can't see it: a control in the Tab order once
// drawn, the digits reached with the arrows and spoken as items, Enter as a
// click, Go and every finding heard through the announcer, and the keys of
// the digits (Ctrl+1 ... Ctrl+9).

#include "window/announcer.h"
#include "window/chart_focus.h"
#include "window/form1.h"
#include "window/forms/form_label.h"
#include "window/textbox/text_box.h"

#include "chart_window_fixture.h"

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
std::vector<Heard>* heardNow = nullptr;

void listen(QAccessibleEvent* event)
{
    if (heardNow == nullptr)
        return;
    QAccessibleInterface* object = event->accessibleInterface();
    heardNow->push_back({event->type(), object != nullptr ? object->text(QAccessible::Name) : QString()});
}

class ChartKeyboardTest : public ChartWindowTest {
protected:
    void SetUp() override
    {
        ChartWindowTest::SetUp();
        heardNow = &heard;
        previous = QAccessible::installUpdateHandler(listen);
    }
    void TearDown() override
    {
        QAccessible::installUpdateHandler(previous);
        heardNow = nullptr;
    }

    // Events reach a listener only while the platform's accessibility is on.
    bool switchAccessibilityOn()
    {
#ifdef VORLIND_HAVE_PLATFORM_ACCESSIBILITY
        QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        if (platform == nullptr)
            return false;
        platform->setActive(true);
        return true;
#else
        return false;
#endif
    }
    void switchAccessibilityOff()
    {
#ifdef VORLIND_HAVE_PLATFORM_ACCESSIBILITY
        if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->setActive(false);
#endif
    }

    void go(const QString& text)
    {
        text1()->setPlainText(text);
        form.goButton()->click();
    }

    QWidget* tabFrom(QWidget* widget)
    {
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_Tab);
        return QApplication::focusWidget();
    }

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
        return form.findChild<Announcer*>(QStringLiteral("Announcer"));
    }

    std::vector<Heard> heard;
    QAccessible::UpdateHandler previous = nullptr;
};

// Twelve numbers: 1 leads three (12, 15, 17), 2 two (23, 28), 3 one (38) ...
const QString Twelve = QStringLiteral("12 15 17 23 28 38 41 52 63 74 85 96");

TEST_F(ChartKeyboardTest, TheChartJoinsTheTabOrderAfterResetOnceDrawn)
{
    EXPECT_EQ(tabFrom(form.resetButton()), text1());
    go(Twelve);
    EXPECT_EQ(tabFrom(text1()), form.goButton());
    EXPECT_EQ(tabFrom(form.goButton()), form.resetButton());
    EXPECT_EQ(tabFrom(form.resetButton()), frame());
    EXPECT_EQ(tabFrom(frame()), text1());
}

TEST_F(ChartKeyboardTest, ArrowsMoveBetweenTheDigitsAndEachIsSpokenAsAnItem)
{
    const bool on = switchAccessibilityOn();
    const auto off = qScopeGuard([this] { switchAccessibilityOff(); });
    go(Twelve);
    frame()->setFocus();
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(frame());
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->text(QAccessible::Name), "12 Values Analysed");
    EXPECT_EQ(chart->text(QAccessible::Description), frame()->toolTip());
    ASSERT_EQ(chart->childCount(), 9);
    // One item a digit, in digit order, named by its figures.
    EXPECT_EQ(chart->child(1)->text(QAccessible::Name),
              "digit 2: actual 16.7 %, expected 17.6 %, 2 of 12 values, z = 0.00");
    EXPECT_EQ(chart->child(0)->text(QAccessible::Name),
              "digit 1: actual 25.0 %, expected 30.1 %, 3 of 12 values, z = -0.07");
    EXPECT_EQ(chart->focusChild(), chart->child(0));

    QApplication::processEvents();
    heard.clear();
    QTest::keyClick(frame(), Qt::Key_Right);
    QTest::keyClick(frame(), Qt::Key_Right);
    QTest::keyClick(frame(), Qt::Key_Left);
    QTest::keyClick(frame(), Qt::Key_End);
    QTest::keyClick(frame(), Qt::Key_Right); // stays on 9
    QTest::keyClick(frame(), Qt::Key_Home);
    EXPECT_EQ(form.findChild<ChartFocus*>()->current(), 1);
    EXPECT_TRUE(chart->child(0)->state().focused);
    EXPECT_FALSE(chart->child(8)->state().focused);
    if (!on)
        GTEST_SKIP() << "switching accessibility on headless needs Qt's private headers";
    const std::vector<QString> focused = namesHeard(QAccessible::Focus);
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
    auto* ring = form.findChild<QWidget*>(QStringLiteral("ChartFocusRing"));
    ASSERT_NE(ring, nullptr);
    EXPECT_FALSE(ring->isVisible());
    for (const QColor highlight : {QColor(20, 60, 200), QColor(255, 200, 0)}) {
        SCOPED_TRACE(highlight.name().toStdString());
        QPalette palette = form.palette();
        palette.setColor(QPalette::Highlight, highlight);
        form.setPalette(palette);
        frame()->setFocus();
        QApplication::processEvents();
        QTest::keyClick(frame(), Qt::Key_Home);
        QTest::keyClick(frame(), Qt::Key_Right);
        ASSERT_TRUE(ring->isVisible());
        const QRect pair = bar("Label2", 2)->geometry().united(bar("Label3", 2)->geometry());
        EXPECT_TRUE(ring->geometry().contains(pair));
        const QImage image = form.grab().toImage();
        // The ring's left edge, halfway down the pair.
        EXPECT_EQ(QColor(image.pixel(ring->geometry().left() + 1, pair.center().y())), highlight);
    }
    text1()->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(ring->isVisible());
}

// A right-click opens the menu of the digit under the pointer, and a click
// finds its numbers: the ring and the keys go on from that digit, not from
// the one the keys last left.
TEST_F(ChartKeyboardTest, TheRingFollowsTheDigitClickedOrRightClicked)
{
    go(Twelve);
    frame()->setFocus();
    QApplication::processEvents();
    auto* ring = form.findChild<QWidget*>(QStringLiteral("ChartFocusRing"));
    ASSERT_NE(ring, nullptr);
    const auto ringed = [&](int digit) {
        return ring->isVisible() &&
            ring->geometry().contains(bar("Label2", digit)->geometry().united(bar("Label3", digit)->geometry()));
    };
    ASSERT_TRUE(ringed(1));

    const QStringList items = openMenuOn(bar("Label3", 7));
    EXPECT_TRUE(items.filter(QStringLiteral("7")).size() > 0) << items.join(u'|').toStdString();
    EXPECT_EQ(form.findChild<ChartFocus*>()->current(), 7);
    form.activateWindow(); // back from the menu, as the desktop does
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    frame()->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(ringed(7)) << frame()->hasFocus();

    frame()->setFocus();
    QTest::mouseClick(bar("Label2", 4), Qt::LeftButton);
    EXPECT_EQ(form.findChild<ChartFocus*>()->current(), 4);
    EXPECT_EQ(text1()->selectedText(), "41");
}

TEST_F(ChartKeyboardTest, EnterOrSpaceOnADigitFindsItsNumbers)
{
    go(Twelve);
    frame()->setFocus();
    QTest::keyClick(frame(), Qt::Key_Right);
    QTest::keyClick(frame(), Qt::Key_Return);
    EXPECT_EQ(text1()->selectedText(), "23");
    EXPECT_TRUE(text1()->hasFocus());
    EXPECT_EQ(announcer()->lastSaid(), "number 1 of 2 leading with 2");
    QTest::keyClick(text1(), Qt::Key_F3);
    EXPECT_EQ(text1()->selectedText(), "28");
    QTest::keyClick(text1(), Qt::Key_F3);
    EXPECT_EQ(text1()->selectedText(), "23");
    EXPECT_EQ(announcer()->lastSaid(), "number 1 of 2 leading with 2, wrapped to the top");

    frame()->setFocus();
    QTest::keyClick(frame(), Qt::Key_Space);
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
    EXPECT_EQ(announcer()->lastSaid(), "12 Values Analysed. Nonconformity, fewer than 300 values");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(announcer())->role(), QAccessible::Notification);
    EXPECT_TRUE(text1()->hasFocus());
    if (!on)
        GTEST_SKIP() << "switching accessibility on headless needs Qt's private headers";
    const std::vector<QString> alerts = namesHeard(QAccessible::Alert);
    ASSERT_EQ(alerts.size(), 1U);
    EXPECT_EQ(alerts[0], "12 Values Analysed. Nonconformity, fewer than 300 values");
}

TEST_F(ChartKeyboardTest, TheFindingIsForgottenOnceTheSelectionOrTheTextMovesOn)
{
    go(Twelve);
    QTest::keyClick(text1(), Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(text1()->selectedText(), "12");
    EXPECT_EQ(text1()->accessibleDescription(), "number 1 of 3 leading with 1");
    // A key that leaves the selection as it is keeps it.
    QTest::keyClick(text1(), Qt::Key_Shift);
    QApplication::processEvents();
    EXPECT_EQ(text1()->accessibleDescription(), "number 1 of 3 leading with 1");
    QTest::keyClick(text1(), Qt::Key_Right);
    QApplication::processEvents();
    EXPECT_TRUE(text1()->accessibleDescription().isEmpty());

    QTest::keyClick(text1(), Qt::Key_F3);
    EXPECT_EQ(text1()->selectedText(), "15");
    QTest::keyClicks(text1(), QStringLiteral("9"));
    QApplication::processEvents();
    EXPECT_TRUE(text1()->accessibleDescription().isEmpty());
}

TEST_F(ChartKeyboardTest, CtrlAndADigitActAsAClickOnItsBars)
{
    QTest::keyClick(text1(), Qt::Key_2, Qt::ControlModifier);
    EXPECT_TRUE(text1()->selectedText().isEmpty()) << "no chart yet";
    go(Twelve);
    form.goButton()->setFocus();
    QTest::keyClick(form.goButton(), Qt::Key_2, Qt::ControlModifier);
    EXPECT_EQ(text1()->selectedText(), "23");
    EXPECT_TRUE(text1()->hasFocus());
    QTest::keyClick(text1(), Qt::Key_F3);
    EXPECT_EQ(text1()->selectedText(), "28");
}

TEST_F(ChartKeyboardTest, TheKeyboardMenuOffersEveryDigitAndCopyIsConfirmed)
{
    go(Twelve);
    frame()->setFocus();
    QTest::keyClick(frame(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("Digit\tCount"));
    EXPECT_EQ(announcer()->lastSaid(), "chart and table copied");

    QStringList texts;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr)
            return;
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                texts << action->text();
        menu->close();
    });
    QTest::keyClick(frame(), Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_EQ(texts.size(), 3 + 3 + 9 + 1 + 1) << texts.join(u'|').toStdString();
    EXPECT_EQ(texts[0], "Copy Chart");
    EXPECT_TRUE(texts[6].startsWith("Find Numbers Leading with 1\t")) << texts[6].toStdString();
    EXPECT_TRUE(texts[14].startsWith("Find Numbers Leading with 9\t"));
    EXPECT_EQ(texts[15], "Copy Numbers Leading with 1");
    EXPECT_EQ(texts[16], "Digit Tests...");
}

TEST_F(ChartKeyboardTest, AClickOnGoOrResetLeavesTheKeysInTheTextBox)
{
    text1()->setFocus();
    QTest::keyClicks(text1(), QStringLiteral("12 15"));
    QTest::mouseClick(form.goButton(), Qt::LeftButton);
    EXPECT_TRUE(text1()->hasFocus());
    QTest::mouseClick(form.resetButton(), Qt::LeftButton);
    EXPECT_TRUE(text1()->hasFocus());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    EXPECT_EQ(text1()->text(), "7");
}

} // namespace
} // namespace vorlind
