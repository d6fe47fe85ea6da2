// The chart as drawn, checked by pixel on the grabbed window, on set-ups other
// than the plain one: a dark palette, a larger interface font, and (when the
// tests run with QT_SCALE_FACTOR set) a device pixel ratio above 1.

#include "window/form1.h"

#include "tests/support/form1_parts.h"
#include "tests/support/text_box_set_up.h"
#include "window/forms/form_label.h"
#include "window/forms/form_line.h"
#include "window/textbox/text_box.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace vorlind {
namespace {

using forms::FormLabel;

const QColor Cyan(0, 255, 255);
const QColor Salmon(255, 128, 128);

// The usual contrast ratio of two colours, 1 (none) to 21 (black on white).
double contrast(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& c) {
        const auto linear = [](float channel) {
            const double v = static_cast<double>(channel);
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A palette like a dark desktop theme's: light text on a dark grey window.
QPalette darkPalette()
{
    QPalette dark = QApplication::palette();
    for (const auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
        dark.setColor(role, QColor(50, 50, 50));
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        dark.setColor(role, QColor(238, 238, 236));
    return dark;
}

// Sets the application's palette for one test and puts the old one back.
class ApplicationPalette {
public:
    explicit ApplicationPalette(const QPalette& palette) : saved_(QApplication::palette())
    {
        QApplication::setPalette(palette);
        QApplication::processEvents(); // the windows take it up from posted events
    }
    ~ApplicationPalette()
    {
        QApplication::setPalette(saved_);
        QApplication::processEvents();
    }
    ApplicationPalette(const ApplicationPalette&) = delete;
    ApplicationPalette& operator=(const ApplicationPalette&) = delete;

private:
    QPalette saved_;
};

// Sets the application's font for one test and puts the old one back.
class ApplicationFont {
public:
    explicit ApplicationFont(const QFont& font) : saved_(QApplication::font())
    {
        QApplication::setFont(font);
        QApplication::processEvents();
    }
    ~ApplicationFont()
    {
        QApplication::setFont(saved_);
        QApplication::processEvents();
    }
    ApplicationFont(const ApplicationFont&) = delete;
    ApplicationFont& operator=(const ApplicationFont&) = delete;

private:
    QFont saved_;
};

class Form1DrawingTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form = std::make_unique<Form1>();
        // The same checks at a zoom step, when the run names one.
        const int zoom = qEnvironmentVariableIntValue("VORLIND_TEST_ZOOM_PERCENT");
        if (zoom != 0) {
            form->setZoomPercent(zoom);
            ASSERT_EQ(form->zoomPercent(), zoom);
        }
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    void go(const QString& text)
    {
        setText(*textBoxOf(*form), text);
        goButtonOf(*form)->click();
        image = form->grab().toImage();
        ratio = image.devicePixelRatio();
    }

    // A device pixel of the grabbed window, from a point in the window's
    // logical pixels.
    [[nodiscard]] QPoint device(QPointF logical) const
    {
        return {static_cast<int>(std::floor(logical.x() * ratio)), static_cast<int>(std::floor(logical.y() * ratio))};
    }
    [[nodiscard]] QColor at(QPoint devicePixel) const { return image.pixelColor(devicePixel); }

    // The expected bars' captions: the darkest pixel in the top of the bar.
    [[nodiscard]] QColor darkestInCaption(const FormLabel* bar) const
    {
        const QRect box = bar->geometry();
        const QPoint from = device(box.topLeft() + QPointF(2, 2));
        const QPoint to = device(box.topLeft() + QPointF(box.width() - 2, 2 + bar->fontMetrics().height()));
        QColor darkest = Qt::white;
        for (int y = from.y(); y < to.y(); ++y)
            for (int x = from.x(); x < to.x(); ++x)
                if (at({x, y}).lightnessF() < darkest.lightnessF())
                    darkest = at({x, y});
        return darkest;
    }

    std::unique_ptr<Form1> form;
    QImage image;
    qreal ratio = 1;
};

// The digits on the cyan bars stay dark, and the baseline and the borders
// are drawn in the palette's light text colour, so both read on a dark desktop.
TEST_F(Form1DrawingTest, DigitsLinesAndBordersContrastOnADarkPalette)
{
    const ApplicationPalette dark(darkPalette());
    go(QStringLiteral("1 1 2 17 9"));
    const QColor window = darkPalette().color(QPalette::Window);

    // Left of the first bar, in the frame: the frame's background, then its border.
    const FormLabel* frame = chartFrameOf(*form);
    const QPoint inFrame =
        device(QPointF(expectedBarOf(*form, 1)->geometry().left() - 3, frame->geometry().center().y()));
    EXPECT_EQ(at(inFrame), window);
    QPoint border = inFrame;
    while (border.x() > 0 && at(border) == window)
        border.rx() -= 1;
    EXPECT_GE(contrast(at(border), window), 4.5);

    const QRect line = baselineOf(*form)->geometry();
    EXPECT_GE(contrast(at(device(line.center() + QPointF(0.5, 0.5))), window), 4.5);

    for (int d = FirstDigit; d <= LastDigit; ++d) {
        SCOPED_TRACE(d);
        EXPECT_GE(contrast(darkestInCaption(expectedBarOf(*form, d)), Cyan), 4.5);
        // The bar's side is its border, and it reads against the frame.
        const QRect bar = expectedBarOf(*form, d)->geometry();
        QPoint side = device(QPointF(bar.center().x(), bar.bottom() - 4));
        while (at(side) == Cyan)
            side.rx() -= 1;
        EXPECT_GE(contrast(at(side), window), 4.5);
    }
}

// A 16-point interface font, as some desktops have: the whole form grows with
// it, so the captions fit where the form puts them.
TEST_F(Form1DrawingTest, ALargerInterfaceFontScalesTheFormSoCaptionsFit)
{
    if (form->zoomPercent() != 100)
        GTEST_SKIP() << "the font's own growth is measured at 100 %";
    const int plainHeight = form->height();
    const ApplicationFont large(QFont(QStringLiteral("Sans Serif"), 16));
    go(QStringLiteral("1 1 2 17 9"));
    EXPECT_GT(form->height(), plainHeight * 3 / 2);

    const QRect frame = chartFrameOf(*form)->geometry();
    const QRect expectedLegend = expectedLegendOf(*form)->geometry();
    const QRect actualLegend = actualLegendOf(*form)->geometry();
    EXPECT_LT(expectedSwatchOf(*form)->geometry().right(), expectedLegend.left());
    EXPECT_LT(expectedLegend.right(), actualSwatchOf(*form)->geometry().left());
    EXPECT_LT(actualSwatchOf(*form)->geometry().right(), actualLegend.left());
    EXPECT_LT(actualLegend.right(), frame.right());

    const FormLabel* credit = creditLineOf(*form);
    const int creditWidth = credit->fontMetrics().horizontalAdvance(credit->text());
    EXPECT_LE(creditWidth, credit->width());
    EXPECT_LE(creditWidth, frame.width());
    EXPECT_GE(textCaptionOf(*form)->height(), textCaptionOf(*form)->fontMetrics().height());

    const FormLabel* bar = expectedBarOf(*form, 1);
    EXPECT_LE(bar->fontMetrics().horizontalAdvance(bar->text()), bar->width() - 4);
    EXPECT_GT(textBoxOf(*form)->font().pointSizeF(), 6 * 1.5);
}

// A bar as the pixels show it: the box its fill covers, in device pixels.
struct SeenBar {
    QColor fill;
    QRect box;
};

// At any scale: every visible bar has its border all round, no fill outside
// it, all bars end on one device row, each actual bar covers the right border
// of its expected bar (one border column between cyan and salmon), and the
// baseline is 3 logical pixels thick across the bars' foot.
TEST_F(Form1DrawingTest, BarsHaveBordersAllRoundAndStandOnOneRow)
{
    go(QStringLiteral("1 1 2 17 9")); // actual bars for 1, 2 and 9 only
    const QColor border = form->palette().color(QPalette::WindowText);

    // The bottoms lie under the baseline: look at them without it first.
    baselineOf(*form)->hide();
    image = form->grab().toImage();
    std::vector<SeenBar> bars;
    for (int d = FirstDigit; d <= LastDigit; ++d) {
        for (FormLabel* label : {expectedBarOf(*form, d), actualBarOf(*form, d)}) {
            if (label->twipsHeight() <= 0)
                continue;
            const QColor fill = label == expectedBarOf(*form, d) ? Cyan : Salmon;
            // Just inside the bar's lower left, clear of the digit.
            const QRect place = label->geometry();
            const QPoint inside = device(QPointF(place.left() + 2.5, place.bottom() - 2.5));
            QRect box(inside, inside);
            while (at(box.topLeft() - QPoint(1, 0)) == fill)
                box.setLeft(box.left() - 1);
            while (at(QPoint(box.right() + 1, inside.y())) == fill)
                box.setRight(box.right() + 1);
            while (at(QPoint(inside.x(), box.top() - 1)) == fill)
                box.setTop(box.top() - 1);
            while (at(QPoint(inside.x(), box.bottom() + 1)) == fill)
                box.setBottom(box.bottom() + 1);
            bars.push_back({fill, box});
        }
    }
    ASSERT_EQ(bars.size(), 12U);

    for (const SeenBar& bar : bars) {
        SCOPED_TRACE(testing::Message() << bar.fill.name().toStdString() << " bar at " << bar.box.x());
        const QRect& box = bar.box;
        for (int y = box.top(); y <= box.bottom(); ++y) {
            ASSERT_EQ(at({box.left() - 1, y}), border) << "left border, row " << y;
            ASSERT_NE(at({box.left() - 2, y}), bar.fill) << "fill left of the border, row " << y;
            ASSERT_EQ(at({box.right() + 1, y}), border) << "right border, row " << y;
            ASSERT_NE(at({box.right() + 2, y}), bar.fill) << "fill right of the border, row " << y;
        }
        for (int x = box.left(); x <= box.right(); ++x) {
            ASSERT_EQ(at({x, box.top() - 1}), border) << "top border, column " << x;
            ASSERT_NE(at({x, box.top() - 2}), bar.fill) << "fill above the border, column " << x;
            ASSERT_EQ(at({x, box.bottom() + 1}), border) << "bottom border, column " << x;
            ASSERT_NE(at({x, box.bottom() + 2}), bar.fill) << "fill below the border, column " << x;
        }
        EXPECT_EQ(box.bottom(), bars.front().box.bottom()) << "not on the common row";
    }

    // Where digit 1's actual bar stands beside its expected bar, one border
    // (a logical pixel in whole device pixels) parts cyan from salmon.
    const QRect expectedOne = bars[0].box;
    const QRect actualOne = bars[1].box;
    ASSERT_EQ(bars[1].fill, Salmon);
    EXPECT_EQ(actualOne.left() - expectedOne.right() - 1, std::max(1, static_cast<int>(std::floor(ratio))));

    // The baseline, between the first two pairs of bars: 3 logical pixels,
    // across the bars' bottom border.
    baselineOf(*form)->show();
    image = form->grab().toImage();
    const int between = (actualOne.right() + bars[2].box.left()) / 2;
    int top = bars.front().box.bottom() - 10;
    while (at({between, top}) != border)
        ++top;
    int bottom = top;
    while (at({between, bottom + 1}) == border)
        ++bottom;
    EXPECT_EQ(bottom - top + 1, std::lround(3 * ratio));
    EXPECT_LE(top, bars.front().box.bottom() + 1);
    EXPECT_GE(bottom, bars.front().box.bottom() + 1);
}

} // namespace
} // namespace vorlind
