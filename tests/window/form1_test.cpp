#include "window/form1.h"

#include "case_name.h"
#include "tests/support/text_box_set_up.h"
#include "window/forms/form_label.h"
#include "window/forms/form_line.h"
#include "window/forms/mouse_pointer.h"
#include "window/forms/twips.h"
#include "window/textbox/text_box.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vorlind {
namespace {

using forms::FormLabel;
using forms::FormLine;
using forms::MousePointer;

// What a Go can change, as the controls hold it.
struct ChartState {
    std::vector<forms::TwipsRect> bars; // Label2(1..9), then Label3(1..9)
    float frameTop = 0;
    QString frameCaption;
    float baselineY1 = 0;
    float baselineY2 = 0;
    float outerWidth = 0;

    bool operator==(const ChartState& other) const
    {
        if (bars.size() != other.bars.size())
            return false;
        for (std::size_t i = 0; i < bars.size(); ++i) {
            const forms::TwipsRect& a = bars[i];
            const forms::TwipsRect& b = other.bars[i];
            if (a.left != b.left || a.top != b.top || a.width != b.width || a.height != b.height)
                return false;
        }
        return frameTop == other.frameTop && frameCaption == other.frameCaption && baselineY1 == other.baselineY1 &&
            baselineY2 == other.baselineY2 && outerWidth == other.outerWidth;
    }
};

// What the next message box showed, closed by pressing its only button.
struct SeenMessageBox {
    bool seen = false;
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    qsizetype buttons = 0;
    // The form's pointer while the box is open, and what the pointer is over
    // the box itself.
    MousePointer pointer = MousePointer::Default;
    bool boxPointerIsNormal = false;
    bool childOfTheForm = false;
    QPoint centre;
    int width = 0;
};

class Form1Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    template <typename T>
    T* control(const char* name)
    {
        T* found = form.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    FormLabel* label(const QString& name) { return form.findChild<FormLabel*>(name); }
    FormLabel* expectedBar(int d) { return label(QStringLiteral("Label2_%1").arg(d)); }
    FormLabel* actualBar(int d) { return label(QStringLiteral("Label3_%1").arg(d)); }
    textbox::TextBox* text1() { return control<textbox::TextBox>("Text1"); }
    QPushButton* goButton() { return control<QPushButton>("Command1"); }
    QPushButton* resetButton() { return control<QPushButton>("Command2"); }

    ChartState chartState()
    {
        ChartState state;
        for (int d = FirstDigit; d <= LastDigit; ++d)
            state.bars.push_back(expectedBar(d)->twips());
        for (int d = FirstDigit; d <= LastDigit; ++d)
            state.bars.push_back(actualBar(d)->twips());
        FormLabel* frame = control<FormLabel>("Label4");
        state.frameTop = frame->twipsTop();
        state.frameCaption = frame->text();
        auto* baseline = control<FormLine>("Line1");
        state.baselineY1 = baseline->y1();
        state.baselineY2 = baseline->y2();
        state.outerWidth = form.outerWidthTwips();
        return state;
    }

    void go(const QString& text)
    {
        setText(*text1(), text);
        goButton()->click();
    }

    // Runs `action`, which should open a message box, and closes the box.
    template <typename Action>
    SeenMessageBox closeMessageBoxOpenedBy(Action action)
    {
        SeenMessageBox seen;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible())
                return;
            poll.stop();
            seen = {true,
                    box->text(),
                    box->windowTitle(),
                    box->icon(),
                    box->buttons().size(),
                    forms::mousePointer(form),
                    QApplication::overrideCursor() == nullptr && box->cursor().shape() == Qt::ArrowCursor,
                    box->parentWidget() == &form,
                    box->frameGeometry().center(),
                    box->width()};
            box->buttons().front()->click();
        });
        poll.start();
        action();
        return seen;
    }

    Form1 form;
};

TEST_F(Form1Test, StartsNarrowWithOnlyTheInputInViewAndFocusInTheText)
{
    EXPECT_EQ(form.objectName(), "Form1");
    EXPECT_EQ(form.windowTitle(), "Vorlind");
    EXPECT_EQ(form.outerWidthTwips(), 4800.0f);
    EXPECT_EQ(form.frameGeometry().width(), 320); // the outer width, frame and all
    EXPECT_EQ(form.height(), 337);
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(form.windowIcon().availableSizes().contains(QSize(32, 32)));

    QStringList inView;
    for (QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && form.rect().intersects(child->geometry()))
            inView << child->objectName();
    inView.sort();
    EXPECT_EQ(inView, QStringList({"Command1", "Command2", "Label1", "Text1"}));

    EXPECT_EQ(QApplication::focusWidget(), text1());
    EXPECT_EQ(forms::mousePointer(form), MousePointer::Default);
}

// A screen reader names the text box by the caption above it.
TEST_F(Form1Test, TextBoxIsNamedAndLabelledByItsCaption)
{
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(text1());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(QAccessible::Name), "Text for analysis:");
    const auto labels = box->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->object(), label(QStringLiteral("Label1")));
}

// Worked by hand: 1, 3 and 6 lead one number each, 333 per mille. The scale is
// the largest of 333 and the law's 301 for digit 1, so those three bars are the
// full 4,000 twips and an expected bar is its per mille * 4,000 / 333, cut to
// whole twips (301 gives 3,615). Every bar stands on 4,550.
TEST_F(Form1Test, GoDrawsTheChartAsWorkedByHandAndWidensTheWindow)
{
    go(QStringLiteral("12 apples, 345 pears\n0.0067 kg"));

    const DigitArray<float> actualHeights{{4000, 0, 4000, 0, 0, 4000, 0, 0, 0}};
    const DigitArray<float> expectedHeights{{3615, 2114, 1501, 1165, 948, 804, 696, 612, 552}};
    for (int d = FirstDigit; d <= LastDigit; ++d) {
        SCOPED_TRACE(d);
        EXPECT_EQ(expectedBar(d)->twipsTop(), 4550 - expectedHeights[d]);
        EXPECT_EQ(expectedBar(d)->twipsHeight(), expectedHeights[d]);
        EXPECT_EQ(actualBar(d)->twipsTop(), 4550 - actualHeights[d]);
        EXPECT_EQ(actualBar(d)->twipsHeight(), actualHeights[d]);
    }
    EXPECT_EQ(control<FormLabel>("Label4")->text(), "3 Values Analysed");
    EXPECT_EQ(control<FormLabel>("Label4")->twipsTop(), 125.0f); // 4,500 - 4,575 + 200
    EXPECT_EQ(control<FormLine>("Line1")->y1(), 4540.0f);
    EXPECT_EQ(control<FormLine>("Line1")->y2(), 4540.0f);
    EXPECT_EQ(form.outerWidthTwips(), 10900.0f);
    EXPECT_EQ(form.frameGeometry().width(), 727);
    EXPECT_EQ(form.height(), 337);
    EXPECT_EQ(forms::mousePointer(form), MousePointer::Default);
}

// Go reads the box's text in place: line breaks (given as "\r\n" too, which
// the box makes "\n"), paragraph separators and non-breaking spaces must
// still part numbers.
TEST_F(Form1Test, LineBreaksAndNonBreakingSpacesSeparateNumbers)
{
    go(QStringLiteral("12\n34\u00A056\r\n78\u2029"
                      "9"));
    EXPECT_EQ(control<FormLabel>("Label4")->text(), "5 Values Analysed");
}

TEST_F(Form1Test, GoOnNoNumbersSaysSoAndChangesNothing)
{
    const ChartState before = chartState();
    const SeenMessageBox box = closeMessageBoxOpenedBy([&] { go(QStringLiteral("no digits, only 0.00 and ,.")); });
    ASSERT_TRUE(box.seen);
    EXPECT_EQ(box.text, "No numbers found");
    EXPECT_EQ(box.title, "Vorlind");
    EXPECT_EQ(box.icon, QMessageBox::NoIcon);
    EXPECT_EQ(box.buttons, 1);
    // The hourglass is the form's: over the box the pointer is the normal one.
    EXPECT_EQ(box.pointer, MousePointer::Hourglass);
    EXPECT_TRUE(box.boxPointerIsNormal);
    // The box belongs to the form, stands centred on it, and its title is whole.
    EXPECT_TRUE(box.childOfTheForm);
    EXPECT_LE((box.centre - form.frameGeometry().center()).manhattanLength(), 4);
    EXPECT_GT(box.width, QFontMetrics(form.font()).horizontalAdvance(box.title));

    EXPECT_EQ(chartState(), before);
    EXPECT_EQ(form.frameGeometry().width(), 320);
    EXPECT_EQ(forms::mousePointer(form), MousePointer::Default);
}

TEST_F(Form1Test, ResetClearsTheTextAndAGoOnNothingKeepsTheFirstChart)
{
    go(QStringLiteral("12 345 6789"));
    const ChartState first = chartState();

    resetButton()->click();
    EXPECT_TRUE(text1()->text().isEmpty());
    EXPECT_EQ(chartState(), first);

    const SeenMessageBox box = closeMessageBoxOpenedBy([&] { goButton()->click(); });
    EXPECT_TRUE(box.seen);
    EXPECT_EQ(chartState(), first);
    EXPECT_EQ(form.frameGeometry().width(), 727);
}

// Reset is one edit: Undo (from the keys or the box's menu) brings the
// text back exactly, and the chart stays as Go left it.
TEST_F(Form1Test, UndoAfterResetBringsTheTextBack)
{
    const QString typed = QStringLiteral("12 345 6789 10");
    QTest::keyClicks(text1(), typed);
    QTest::keyClick(text1(), Qt::Key_G, Qt::AltModifier);
    QSignalSpy resets(resetButton(), &QPushButton::clicked);
    ASSERT_TRUE(QTest::qWaitFor([&] { return control<FormLabel>("Label4")->text() == "4 Values Analysed"; }));
    const ChartState analysed = chartState();

    QTest::keyClick(text1(), Qt::Key_R, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return resets.count() == 1; }));
    ASSERT_TRUE(text1()->text().isEmpty());

    bool undoOffered = false;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions())
            if (action->text().startsWith(QStringLiteral("&Undo")))
                undoOffered = action->isEnabled();
        menu->close();
    });
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                text1()->viewport()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(text1()->viewport(), &menuEvent);
    EXPECT_TRUE(undoOffered);

    text1()->setFocus();
    QTest::keyClick(text1(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text1()->text(), typed);
    EXPECT_EQ(chartState(), analysed);
}

TEST_F(Form1Test, GoTwiceOnTheSameTextGivesTheSameChart)
{
    go(QStringLiteral("31 41 59 26 53 58 97 93 23 84 62 64 33 83 27 95"));
    const ChartState first = chartState();
    goButton()->click();
    EXPECT_EQ(chartState(), first);
}

// An access key presses its button the way a click does, with the button
// shown pressed for a moment first: wait for the click.
TEST_F(Form1Test, AccessKeysActAsTheButtons)
{
    QSignalSpy goes(goButton(), &QPushButton::clicked);
    QSignalSpy resets(resetButton(), &QPushButton::clicked);
    QTest::keyClicks(text1(), QStringLiteral("12 345 6789"));
    QTest::keyClick(text1(), Qt::Key_G, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return goes.count() == 1; }));
    EXPECT_EQ(control<FormLabel>("Label4")->text(), "3 Values Analysed");
    EXPECT_EQ(form.outerWidthTwips(), 10900.0f);

    QTest::keyClick(text1(), Qt::Key_R, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return resets.count() == 1; }));
    EXPECT_TRUE(text1()->text().isEmpty());
    EXPECT_EQ(control<FormLabel>("Label4")->text(), "3 Values Analysed");

    // Space presses the button that has the focus.
    setText(*text1(), QStringLiteral("7 8"));
    goButton()->setFocus();
    QTest::keyClick(goButton(), Qt::Key_Space);
    EXPECT_EQ(goes.count(), 2);
    EXPECT_EQ(control<FormLabel>("Label4")->text(), "2 Values Analysed");
}

// A window near the screen's right edge, widened by Go, moves left so that it
// stays whole on the screen; one with room to grow stays where it is.
TEST_F(Form1Test, WideningNearTheRightEdgeKeepsTheWindowOnTheScreen)
{
    const QRect screen = form.screen()->availableGeometry();
    form.move(screen.right() - 350, screen.top() + 40);
    go(QStringLiteral("12 345 6789"));
    EXPECT_EQ(form.frameGeometry().width(), 727);
    EXPECT_LE(form.frameGeometry().right(), screen.right());
    EXPECT_EQ(form.frameGeometry().top(), screen.top() + 40);

    form.move(screen.left() + 10, screen.top() + 40);
    form.setOuterWidthTwips(10900);
    EXPECT_EQ(form.pos(), QPoint(screen.left() + 10, screen.top() + 40));
}

// The zoom keys scale the whole form, the text box's font with it, in steps
// from 50 % to 300 %; Ctrl+0 gives the desktop's size back. The twips stay
// as the form has them: only their pixels change.
TEST_F(Form1Test, ZoomKeysScaleTheWholeFormInStepsAndCtrl0GoesBack)
{
    go(QStringLiteral("12 345 6789"));
    const QSize plain = form.size();
    const double plainFont = text1()->font().pointSizeF();
    const ChartState chart = chartState();
    const auto press = [&](Qt::Key key) { QTest::keyClick(text1(), key, Qt::ControlModifier); };

    press(Qt::Key_Plus);
    EXPECT_EQ(form.zoomPercent(), 110);
    press(Qt::Key_Equal);
    EXPECT_EQ(form.zoomPercent(), 125);
    press(Qt::Key_Plus);
    press(Qt::Key_Plus);
    press(Qt::Key_Plus);
    EXPECT_EQ(form.zoomPercent(), 200);
    EXPECT_NEAR(form.width(), 2 * plain.width(), 4);
    EXPECT_NEAR(form.height(), 2 * plain.height(), 4);
    EXPECT_DOUBLE_EQ(text1()->font().pointSizeF(), 2 * plainFont);
    EXPECT_EQ(chartState(), chart);
    for (int i = 0; i < 5; ++i)
        press(Qt::Key_Plus);
    EXPECT_EQ(form.zoomPercent(), Form1::LargestZoom);

    press(Qt::Key_0);
    EXPECT_EQ(form.zoomPercent(), 100);
    EXPECT_EQ(form.size(), plain);
    EXPECT_DOUBLE_EQ(text1()->font().pointSizeF(), plainFont);

    for (int i = 0; i < 8; ++i)
        press(Qt::Key_Minus);
    EXPECT_EQ(form.zoomPercent(), Form1::SmallestZoom);
    EXPECT_NEAR(form.width(), plain.width() / 2, 4);
    EXPECT_EQ(text1()->text(), QStringLiteral("12 345 6789"));
}

// Enter and Escape press no button, whichever control has the focus.
struct KeyCase {
    std::string name;
    const char* focus;
    Qt::Key key;

    friend void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }
};

class Form1KeyTest : public Form1Test, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(Form1KeyTest, PressesNoButton)
{
    const KeyCase& c = GetParam();
    setText(*text1(), QStringLiteral("12 345"));
    QSignalSpy goes(goButton(), &QPushButton::clicked);
    QSignalSpy resets(resetButton(), &QPushButton::clicked);
    auto* target = control<QWidget>(c.focus);
    target->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), target);

    QTest::keyClick(target, c.key);
    EXPECT_EQ(goes.count(), 0);
    EXPECT_EQ(resets.count(), 0);
    EXPECT_TRUE(text1()->text().contains(QStringLiteral("12 345")));
    EXPECT_EQ(form.outerWidthTwips(), 4800.0f);
}

INSTANTIATE_TEST_SUITE_P(EnterAndEscape, Form1KeyTest,
                         ::testing::Values(KeyCase{"return_in_text", "Text1", Qt::Key_Return},
                                           KeyCase{"escape_in_text", "Text1", Qt::Key_Escape},
                                           KeyCase{"return_on_go", "Command1", Qt::Key_Return},
                                           KeyCase{"enter_on_go", "Command1", Qt::Key_Enter},
                                           KeyCase{"escape_on_go", "Command1", Qt::Key_Escape},
                                           KeyCase{"return_on_reset", "Command2", Qt::Key_Return},
                                           KeyCase{"escape_on_reset", "Command2", Qt::Key_Escape}),
                         CaseName{});

// The drawn window: bars in their colours where they belong, in front of the
// frame, the baseline in front of the bars, the legend swatch. Worked by hand:
// of 12 numbers, 3 lead with 1 (250 per mille), 2 with 2 (166) and one with
// each other digit (83); the law's 301 is the scale, so an actual bar is its
// per mille * 4,000 / 301 and the expected bars run from 4,000 for digit 1.
TEST_F(Form1Test, ChartIsDrawnWhereItsBarsStand)
{
    go(QStringLiteral("1 2 3 4 5 6 7 8 9 11 22 13"));
    const DigitArray<float> actualHeights{{3322, 2205, 1102, 1102, 1102, 1102, 1102, 1102, 1102}};
    const DigitArray<float> expectedHeights{{4000, 2338, 1661, 1289, 1049, 890, 770, 677, 611}};
    const QImage image = form.grab().toImage();
    ASSERT_EQ(image.size(), form.size());
    const auto colourAt = [&](int x, int y) { return QColor(image.pixel(x, y)); };

    const QColor cyan(0, 255, 255);
    const QColor salmon(255, 128, 128);
    const QColor black(0, 0, 0);
    for (int d = FirstDigit; d <= LastDigit; ++d) {
        SCOPED_TRACE(d);
        const forms::TwipsRect expectedTwips = expectedBar(d)->twips();
        const QRect expected =
            forms::pixelRectFromTwips({expectedTwips.left, 4550 - expectedHeights[d], 255, expectedHeights[d]});
        const QRect actual =
            forms::pixelRectFromTwips({actualBar(d)->twips().left, 4550 - actualHeights[d], 255, actualHeights[d]});
        ASSERT_GT(expected.height(), 12);
        ASSERT_GT(actual.height(), 12);
        // Away from the digit caption at the top and the baseline at the foot.
        EXPECT_EQ(colourAt(expected.left() + 6, expected.bottom() - 6), cyan);
        EXPECT_EQ(colourAt(actual.center().x(), actual.bottom() - 6), salmon);
        EXPECT_EQ(colourAt(actual.center().x(), actual.top() - 2), form.palette().color(QPalette::Window));
        EXPECT_EQ(colourAt(actual.center().x(), 303), black); // the baseline across its foot
    }

    // The baseline: 3 pixels thick on row 303 (4540 twips), from x 336 to 696.
    for (const int y : {302, 303, 304})
        for (const int x : {336, 500, 696})
            EXPECT_EQ(colourAt(x, y), black) << x << ',' << y;
    EXPECT_NE(colourAt(500, 300), black);
    EXPECT_NE(colourAt(500, 306), black);

    const QRect swatch = control<FormLabel>("Label8")->geometry();
    EXPECT_EQ(colourAt(swatch.center().x(), swatch.center().y()), QColor(255, 128, 0));
    EXPECT_EQ(colourAt(swatch.left(), swatch.center().y()), black); // its border
}

} // namespace
} // namespace vorlind
