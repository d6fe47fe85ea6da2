#include "window/forms/form.h"
#include "window/forms/form_label.h"
#include "window/forms/form_line.h"
#include "window/forms/mouse_pointer.h"
#include "window/forms/twips.h"

#include <QApplication>
#include <QCursor>
#include <QFont>
#include <QFontMetricsF>
#include <QRect>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace vorlind::forms {
namespace {

// Twips to pixels rounds; truncating would shrink every control by a pixel.
TEST(Twips, PixelsAreTwipsOverFifteenRoundedToNearest)
{
    struct Row {
        float twips;
        int pixels;
    };
    for (const Row row : {Row{0, 0}, Row{7, 0}, Row{7.5f, 1}, Row{8, 1}, Row{15, 1}, Row{4800, 320}, Row{10900, 727},
                          Row{10815, 721}, Row{4540, 303}, Row{-8, -1}})
        EXPECT_EQ(pixelsFromTwips(row.twips), row.pixels) << row.twips;
}

// Edges round, not sizes: bars that end on the same twip end on the same
// pixel, and a bar 15 twips into its neighbour overlaps it by a pixel.
TEST(Twips, RectanglesRoundTheirEdges)
{
    const QRect tall = pixelRectFromTwips({5400, 550, 255, 4000});    // bottom 4550
    const QRect short_ = pixelRectFromTwips({5745, 3346, 255, 1204}); // bottom 4550
    EXPECT_EQ(tall.bottom(), short_.bottom());
    EXPECT_EQ(tall, QRect(360, 37, 17, 266));

    const QRect expected = pixelRectFromTwips({5160, 840, 255, 3615});
    const QRect actual = pixelRectFromTwips({5400, 1440, 255, 2535});
    EXPECT_EQ(expected.right(), actual.left());
}

class TestForm : public Form {
public:
    TestForm() : Form(10815, 5055) {}
    using Form::addLabel;
    using Form::addLine;
};

TEST(FormLabel, KeepsItsPlaceExactlyAsSetAndDrawsFromIt)
{
    TestForm form;
    FormLabel* label = form.addLabel("Bar", {}, {5160, 840, 255, 3615});
    label->setTwipsHeight(4013.0f / 3.0f); // no whole number of pixels, nor of twips
    label->setTwipsTop(3216.5f);
    EXPECT_EQ(label->twipsHeight(), 4013.0f / 3.0f);
    EXPECT_EQ(label->twipsTop(), 3216.5f);
    EXPECT_EQ(label->twips().left, 5160.0f);
    EXPECT_EQ(label->geometry(), QRect(344, 214, 17, 90));
}

TEST(FormLabel, SelfSizingLabelFollowsItsCaption)
{
    TestForm form;
    FormLabel* label = form.addLabel("Legend", QStringLiteral("Actual"), {9840, 240, 450, 195});
    label->setAutoSize();
    const TwipsRect fitted = label->twips();
    EXPECT_EQ(fitted.left, 9840.0f);
    EXPECT_EQ(fitted.width, static_cast<float>(label->sizeHint().width()) * TwipsPerPixel);
    EXPECT_EQ(label->size(), label->sizeHint());

    label->setCaption(QStringLiteral("Actual share of values"));
    EXPECT_GT(label->twips().width, fitted.width);
    EXPECT_EQ(label->size(), label->sizeHint());
}

TEST(FormLine, CoversItsEndPointsAndMovesWithThem)
{
    TestForm form;
    FormLine* line = form.addLine("Baseline", 10440, 4200, 5040, 4200);
    EXPECT_EQ(line->x1(), 10440.0f);
    EXPECT_EQ(line->x2(), 5040.0f);
    // 336..696 across, row 280, with a pixel of pen either side.
    EXPECT_EQ(line->geometry(), QRect(335, 279, 363, 3));

    line->setY1(4540);
    line->setY2(4540);
    EXPECT_EQ(line->geometry(), QRect(335, 302, 363, 3));
}

TEST(Form, OuterWidthReadsBackAsSetAndSizesTheClientArea)
{
    TestForm form;
    EXPECT_EQ(form.size(), QSize(721, 337));
    form.setOuterWidthTwips(4800.5f);
    EXPECT_EQ(form.outerWidthTwips(), 4800.5f);
    EXPECT_EQ(form.size(), QSize(320, 337)); // no frame known before it shows
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
}

// The form's scale is the interface font's size against the 9-point design
// font, both measured as resolved for the window's screen (not before any
// screen exists, where the guessed dpi differs by platform); a smaller font
// leaves the form as designed.
TEST(Form, ScaleComesFromTheFontAsResolvedForTheWindowsScreen)
{
    const QFont saved = QApplication::font();
    TestForm form;
    EXPECT_DOUBLE_EQ(form.formScale(), 1.0);

    QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 12));
    QApplication::processEvents();
    const QFontMetricsF design(QFont(QStringLiteral("Sans Serif"), 9), &form);
    const QFontMetricsF large(QFont(QStringLiteral("Sans Serif"), 12), &form);
    const double expected =
        std::max(large.height() / design.height(), large.averageCharWidth() / design.averageCharWidth());
    EXPECT_DOUBLE_EQ(interfaceFontScale(form), expected);
    EXPECT_DOUBLE_EQ(form.formScale(), expected);
    EXPECT_EQ(form.height(), static_cast<int>(std::lround(5055 / 15.0 * expected)));

    QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 7));
    QApplication::processEvents();
    EXPECT_DOUBLE_EQ(form.formScale(), 1.0);
    QApplication::setFont(saved);
    QApplication::processEvents();
}

// The pointer is a setting, not a stack: two hourglasses are undone by one
// default, or the wait cursor would outlive the work. It is the form's own,
// never the application's.
TEST(MousePointer, SettingItTwiceIsUndoneByOneDefault)
{
    TestForm form;
    // A control with a pointer of its own (a text box's I-beam) is covered
    // by the hourglass too, and gets its own back; one without keeps none.
    auto* text = new QWidget(&form);
    text->setCursor(Qt::IBeamCursor);
    auto* plain = new QWidget(&form);
    setMousePointer(form, MousePointer::Hourglass);
    setMousePointer(form, MousePointer::Hourglass);
    EXPECT_EQ(mousePointer(form), MousePointer::Hourglass);
    EXPECT_EQ(form.cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(text->cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(plain->cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    setMousePointer(form, MousePointer::Default);
    EXPECT_EQ(mousePointer(form), MousePointer::Default);
    EXPECT_EQ(form.cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(text->cursor().shape(), Qt::IBeamCursor);
    EXPECT_FALSE(plain->testAttribute(Qt::WA_SetCursor));
    setMousePointer(form, MousePointer::Default);
    EXPECT_EQ(mousePointer(form), MousePointer::Default);
    EXPECT_EQ(text->cursor().shape(), Qt::IBeamCursor);
}

} // namespace
} // namespace vorlind::forms
