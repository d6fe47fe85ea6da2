// The chart as a control of its own, in a window of the test's making: its
// bins drawn, hit and reached by the keys at 9 to 900 bins, its menu with the
// owner's items, its list for assistive tools, its picture copied and saved.

#include "window/chart/bin_chart.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFile>
#include <QHelpEvent>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace vorlind {
namespace {

// The colour the tests look for to find actual bars, so the chart must fill them with exactly this
// colour.
const QColor ActualFill(255, 128, 128);
// Expected bars are found by this cyan; at 900 bins the test counts it to show that only the
// legend's swatch still uses it.
const QColor ExpectedFill(0, 255, 255);

// `count` bins labelled 1, 2, 3 ..., the actual share rising with the bin,
// the expected share the same for all; bin 2 (0-based) stands out.
std::vector<ChartBin> risingBins(int count)
{
    std::vector<ChartBin> bins;
    // Total of the counts 1 + 2 + ... + count, so the shares add up to 1; for 9 bins it is 45, the
    // figure the caption, the tooltip and the accessible names quote.
    const double sum = count * (count + 1) / 2.0;
    for (int i = 0; i < count; ++i) {
        ChartBin bin;
        bin.label = QString::number(i + 1);
        bin.count = i + 1;
        // For 9 bins, bin 3 (i = 2) gets 3 / 45 = 6.7 % and bin 7 gets 7 / 45 = 15.6 %, against an
        // expected 1 / 9 = 11.1 % each.
        bin.actualShare = (i + 1) / sum;
        bin.expectedShare = 1.0 / count;
        // The same for every bin: 45 / 9 = 5.0 for nine bins, the "Expected count 5.0" in the
        // tooltip.
        bin.expectedCount = sum / count;
        // The gap in shares times ten: (0.0667 - 0.1111) * 10 = -0.44 for bin 3 of 9, and +0.44
        // for bin 7.
        bin.z = (bin.actualShare - bin.expectedShare) * 10;
        // Only the third bin is flagged, so only its accessible name ends "stands out".
        bin.flagged = i == 2;
        bins.push_back(bin);
    }
    return bins;
}

class BinChartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The layout gives the chart the whole window, so the chart is as large as the window's
        // 1000 x 360.
        auto* layout = new QVBoxLayout(&window);
        auto* chart = new BinChart(&window);
        chart->setObjectName(QStringLiteral("Chart"));
        layout->addWidget(chart);
        window.resize(1000, 360);
        window.show();
        // Waiting until the window is active lets key clicks, focus and menus reach the chart.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // Emptied so the picture test reads only what copyPicture put on the clipboard.
        QApplication::clipboard()->clear();
    }

    BinChart* chart() { return window.findChild<BinChart*>(QStringLiteral("Chart")); }

    void show(int bins)
    {
        chart()->setBins(risingBins(bins));
        // The caption's number is the same triangular total risingBins uses: 9 bins give "45
        // Values Analysed".
        chart()->setCaption(QStringLiteral("%1 Values Analysed").arg(bins * (bins + 1) / 2));
        chart()->setVerdict(QStringLiteral("close conformity"));
        chart()->setFocus();
    }

    // The highest row of a column that holds `colour`, or -1.
    static int topOf(const QImage& image, int x, const QColor& colour)
    {
        // The scan runs from the top down, so the first match is the highest pixel; -1 means the
        // colour is not in that column at all.
        for (int y = 0; y < image.height(); ++y)
            if (image.pixelColor(x, y) == colour)
                return y;
        return -1;
    }

    // The chart's menu opened at `at` (the keyboard's when `fromKeyboard`),
    // its items' texts; `choose` is triggered before it closes.
    QStringList openMenu(QPoint at, bool fromKeyboard, const QString& choose = {})
    {
        QStringList texts;
        // The menu is read from a timer, because sending the event does not return while the menu
        // stays open; the timer fires in the event loop that runs until it closes.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr)
                return;
            for (QAction* action : menu->actions()) {
                if (action->isSeparator())
                    continue;
                // Only the text before a tab is kept, so a shortcut shown beside an item does not
                // enter the comparison.
                texts << action->text().section(u'\t', 0, 0);
                // The isEmpty check is needed because every text starts with an empty string;
                // without it every item would be triggered.
                if (action->text().startsWith(choose) && !choose.isEmpty())
                    action->trigger();
            }
            // Closing the menu ends its loop, so the event sent below returns and the texts can be
            // handed back.
            menu->close();
        });
        if (fromKeyboard) {
            // Shift+F10 opens the menu as the keyboard's menu key does, for the current bin rather
            // than for a point.
            QTest::keyClick(chart(), Qt::Key_F10, Qt::ShiftModifier);
        } else {
            // A mouse-reason event at `at`, sent straight to the chart, opens the menu for
            // whatever bin lies under that point.
            QContextMenuEvent event(QContextMenuEvent::Mouse, at, chart()->mapToGlobal(at));
            QApplication::sendEvent(chart(), &event);
        }
        return texts;
    }

    QWidget window;
};

TEST_F(BinChartTest, EveryBinIsHitWhereItsColumnStandsAtAnyCount)
{
    for (const int count : {9, 10, 90, 100, 900}) {
        SCOPED_TRACE(count);
        show(count);
        // Each column must start right of where the previous one ended, so at 900 bins no two
        // columns share a pixel.
        int lastRight = -1;
        for (int bin = 0; bin < count; ++bin) {
            const QRect column = chart()->binRect(bin);
            ASSERT_FALSE(column.isEmpty()) << bin;
            EXPECT_GT(column.left(), lastRight) << "columns overlap at " << bin;
            lastRight = column.right();
            // The centre and both corners must hit the same bin, so the whole rect is that bin's
            // hit area.
            EXPECT_EQ(chart()->binAt(column.center()), bin);
            EXPECT_EQ(chart()->binAt(column.topLeft()), bin);
            EXPECT_EQ(chart()->binAt(column.bottomRight()), bin);
        }
        // x = 1 lies left of the first column and y = 1 on the caption; neither is any bin.
        EXPECT_EQ(chart()->binAt(QPoint(1, chart()->binRect(0).center().y())), -1) << "left of the plot";
        EXPECT_EQ(chart()->binAt(QPoint(chart()->binRect(0).center().x(), 1)), -1) << "on the caption";
    }
}

TEST_F(BinChartTest, BarsStandAsHighAsTheirSharesPairedWhenWideAndALineWhenNarrow)
{
    // Nine bins: a pair of bars each, the actual ones rising to the right,
    // the expected ones all as high.
    show(9);
    QImage image = chart()->grab().toImage();
    std::vector<int> actualTops;
    std::vector<int> expectedTops;
    for (int bin = 0; bin < 9; ++bin) {
        const QRect column = chart()->binRect(bin);
        // At nine bins each column holds a pair: the actual bar is sampled at three quarters of
        // the width, the expected bar at one quarter.
        actualTops.push_back(topOf(image, column.left() + column.width() * 3 / 4, ActualFill));
        expectedTops.push_back(topOf(image, column.left() + column.width() / 4, ExpectedFill));
    }
    for (std::size_t bin = 0; bin < 9; ++bin) {
        EXPECT_GE(actualTops[bin], 0) << bin;
        // All expected shares are equal, so all expected bars reach the same row.
        EXPECT_EQ(expectedTops[bin], expectedTops[0]) << bin;
    }
    // A smaller y is higher up, so a strictly rising share must give a strictly smaller top.
    for (std::size_t bin = 1; bin < 9; ++bin)
        EXPECT_LT(actualTops[bin], actualTops[bin - 1]) << bin;

    // Nine hundred: no expected bars, the actual bars still rising.
    show(900);
    image = chart()->grab().toImage();
    // Every cyan pixel in the picture is counted; fewer than 200 leaves room for the legend's
    // swatch and for no bars.
    int expectedPixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            expectedPixels += image.pixelColor(x, y) == ExpectedFill ? 1 : 0;
    EXPECT_LT(expectedPixels, 200) << "only the legend's swatch is cyan";
    // Bins 10 and 890 are sampled away from the plot's edges, one low and one high.
    const int firstTop = topOf(image, chart()->binRect(10).center().x(), ActualFill);
    const int lastTop = topOf(image, chart()->binRect(890).center().x(), ActualFill);
    EXPECT_GT(firstTop, lastTop);
    // The tallest bar must still stand inside its own column's rect.
    EXPECT_GE(lastTop, chart()->binRect(890).top());
}

TEST_F(BinChartTest, TheKeysMoveTheCurrentBinAndActivateIt)
{
    show(90);
    QSignalSpy activated(chart(), &BinChart::binActivated);
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int current;
    };
    // PageDown and PageUp move ten bins (1 to 11, 89 to 79); Left at 0 and Right at 89 go no
    // further; a keypad arrow moves like the plain one.
    const std::vector<Step> steps{
        {Qt::Key_Left, Qt::NoModifier, 0}, // stays at the start
        {Qt::Key_Right, Qt::NoModifier, 1},     {Qt::Key_PageDown, Qt::NoModifier, 11},
        {Qt::Key_End, Qt::NoModifier, 89},      {Qt::Key_Right, Qt::NoModifier, 89}, // stays at the end
        {Qt::Key_PageUp, Qt::NoModifier, 79},   {Qt::Key_Home, Qt::NoModifier, 0},
        {Qt::Key_Right, Qt::KeypadModifier, 1},
    };
    for (const Step& step : steps) {
        QTest::keyClick(chart(), step.key, step.modifiers);
        EXPECT_EQ(chart()->currentBin(), step.current) << QKeySequence(step.key).toString().toStdString();
    }
    EXPECT_EQ(activated.count(), 0);
    // Return and Space each activate the current bin, 1; Ctrl+7 jumps to the bin labelled 7, index
    // 6, and activates it.
    QTest::keyClick(chart(), Qt::Key_Return);
    QTest::keyClick(chart(), Qt::Key_Space);
    QTest::keyClick(chart(), Qt::Key_7, Qt::ControlModifier);
    ASSERT_EQ(activated.count(), 3);
    EXPECT_EQ(activated[0][0].toInt(), 1);
    EXPECT_EQ(activated[1][0].toInt(), 1);
    EXPECT_EQ(activated[2][0].toInt(), 6);
    EXPECT_EQ(chart()->currentBin(), 6);

    // Ctrl+C asks the owner for a copy, before any shortcut takes it.
    QSignalSpy copy(chart(), &BinChart::copyRequested);
    QTest::keyClick(chart(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(copy.count(), 1);
}

TEST_F(BinChartTest, AClickActivatesTheBinUnderThePointerAndTheKeysGoOnFromIt)
{
    show(100);
    QSignalSpy activated(chart(), &BinChart::binActivated);
    // Clicking activates bin 42 and makes it current, so Right then goes on to 43.
    QTest::mouseClick(chart(), Qt::LeftButton, {}, chart()->binRect(42).center());
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated[0][0].toInt(), 42);
    QTest::keyClick(chart(), Qt::Key_Right);
    EXPECT_EQ(chart()->currentBin(), 43);
    // Pressed on one bin and released on another is no click.
    QTest::mousePress(chart(), Qt::LeftButton, {}, chart()->binRect(10).center());
    QTest::mouseRelease(chart(), Qt::LeftButton, {}, chart()->binRect(20).center());
    EXPECT_EQ(activated.count(), 1);
}

TEST_F(BinChartTest, TheMenuHoldsTheChartsItemsThenTheOwnersForTheBinAskedFor)
{
    show(9);
    std::vector<int> asked;
    // The owner's handler adds an item for the bin it is told about, so the test can see which bin
    // each menu was opened for.
    QObject::connect(chart(), &BinChart::menuOpening, chart(), [&](QMenu* menu, int bin, bool) {
        asked.push_back(bin);
        menu->addAction(QStringLiteral("Copy Numbers of %1").arg(bin));
    });
    QSignalSpy copy(chart(), &BinChart::copyRequested);
    QSignalSpy save(chart(), &BinChart::saveRequested);

    const QStringList items = openMenu(chart()->binRect(4).center(), false, QStringLiteral("Copy Chart"));
    EXPECT_EQ(items, (QStringList{"Copy Chart", "Save Chart As...", "Copy Numbers of 4"}));
    EXPECT_EQ(copy.count(), 1);
    EXPECT_EQ(chart()->currentBin(), 4) << "the ring goes to the bin the menu is for";

    openMenu({}, true, QStringLiteral("Save Chart As..."));
    EXPECT_EQ(save.count(), 1);
    openMenu(QPoint(2, 2), false);
    // The mouse menu and the keyboard menu both report bin 4, the current one; the point (2, 2) is
    // on no bin and gives -1.
    EXPECT_EQ(asked, (std::vector<int>{4, 4, -1}));
}

TEST_F(BinChartTest, AssistiveToolsReadAListOfTheBinsWithTheirFigures)
{
    show(9);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(chart());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), "45 Values Analysed");
    EXPECT_EQ(list->text(QAccessible::Description), "close conformity");
    ASSERT_EQ(list->childCount(), 9);
    QAccessibleInterface* third = list->child(2);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->role(), QAccessible::ListItem);
    // The figures follow from risingBins: 3 / 45 = 6.7 %, 1 / 9 = 11.1 %, z = -0.44, and the flag
    // on index 2.
    EXPECT_EQ(third->text(QAccessible::Name),
              "3: actual 6.7 %, expected 11.1 %, 3 of 45 values, z = -0.44, stands out");
    EXPECT_EQ(list->indexOfChild(third), 2);
    // childAt takes the same coordinates as the item's rect, so the centre of the third item must
    // find that item again.
    EXPECT_EQ(list->childAt(third->rect().center().x(), third->rect().center().y()), third);

    // The arrow moves focus to item 1 without selecting item 0: focus and selection are kept
    // apart.
    QTest::keyClick(chart(), Qt::Key_Right);
    EXPECT_EQ(list->focusChild(), list->child(1));
    EXPECT_TRUE(list->child(1)->state().focused);
    EXPECT_FALSE(list->child(0)->state().selected);

    // Fewer bins: the list shrinks with them.
    chart()->setBins(risingBins(3));
    EXPECT_EQ(list->childCount(), 3);
    EXPECT_EQ(list->child(3), nullptr);
}

TEST_F(BinChartTest, ATooltipNamesTheBinUnderThePointerAndElseTheVerdict)
{
    show(9);
    const QPoint onBin = chart()->binRect(6).center();
    QHelpEvent overBin(QEvent::ToolTip, onBin, chart()->mapToGlobal(onBin));
    QApplication::sendEvent(chart(), &overBin);
    // Bin index 6 is labelled 7: 7 / 45 = 15.6 %, expected count 45 / 9 = 5.0, z = +0.44.
    EXPECT_EQ(QToolTip::text(), "7\n7 of 45 values\nActual 15.6 %, expected 11.1 %\nExpected count 5.0\nz = +0.44");
    QHelpEvent overCaption(QEvent::ToolTip, QPoint(5, 5), chart()->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(chart(), &overCaption);
    // Over the caption no bin is hit, so the tooltip falls back to the verdict.
    EXPECT_EQ(QToolTip::text(), "close conformity");
    QToolTip::hideText();
}

TEST_F(BinChartTest, ThePictureIsCopiedAndSavedAsPngOrSvgWithoutTheRing)
{
    show(90);
    chart()->copyPicture();
    const QImage copied = QApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    // The copied image is in device pixels: the widget's size times its pixel ratio.
    EXPECT_EQ(copied.size(), chart()->size() * chart()->devicePixelRatioF());
    const QColor ring = chart()->palette().color(QPalette::Highlight);
    const QRect column = chart()->binRect(0);
    const qreal ratio = copied.devicePixelRatio();
    // The point is 2 px left of bin 0, where a ring around that bin would be drawn, scaled into
    // the image's device pixels.
    EXPECT_NE(copied.pixelColor(QPoint(column.left() - 2, column.center().y()) * ratio), ring)
        << "the ring is left out";

    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("chart.png"));
    ASSERT_TRUE(chart()->savePicture(png));
    EXPECT_EQ(QImage(png).size(), copied.size());
    // The upper-case suffix must still choose SVG, as the renderer reading the file back confirms.
    const QString svg = dir.filePath(QStringLiteral("chart.SVG"));
    ASSERT_TRUE(chart()->savePicture(svg));
    QSvgRenderer drawing(svg);
    ASSERT_TRUE(drawing.isValid());
    // The SVG is laid out in the widget's logical pixels, the same as its rect.
    EXPECT_EQ(drawing.viewBox(), chart()->rect());

    QString reason;
    // Saving into a folder that does not exist fails and must fill in a reason for the user.
    EXPECT_FALSE(chart()->savePicture(dir.filePath(QStringLiteral("no/such/folder/chart.png")), &reason));
    EXPECT_FALSE(reason.isEmpty());
}

} // namespace
} // namespace vorlind
