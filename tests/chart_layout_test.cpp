#include "chart/chart_layout.h"

#include "case_name.h"
#include "tally_helpers.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>

namespace vorlind {
namespace {

constexpr float FrameHeight = 4575;

DigitArray<float> floats(const std::array<float, 9>& values)
{
    return DigitArray<float>{values};
}

DigitArray<float> heightsOf(const DigitArray<BarPlacement>& bars)
{
    DigitArray<float> heights;
    for (int d = FirstDigit; d <= LastDigit; ++d)
        heights[d] = bars[d].height;
    return heights;
}

DigitArray<float> topsOf(const DigitArray<BarPlacement>& bars)
{
    DigitArray<float> tops;
    for (int d = FirstDigit; d <= LastDigit; ++d)
        tops[d] = bars[d].top;
    return tops;
}

// Exact float comparisons throughout: the layout is integer arithmetic
// stored in floats, and the window shows these very values.
struct LayoutCase {
    const char* name;
    PerMilleShares actual;
    DigitArray<float> actualHeights;
    DigitArray<float> expectedHeights;

    friend void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }
};

const LayoutCase layoutCases[] = {
    {"all_lead_with_one_scale_1000",
     {{1000, 0, 0, 0, 0, 0, 0, 0, 0}},
     floats({4000, 0, 0, 0, 0, 0, 0, 0, 0}),
     floats({1204, 704, 500, 388, 316, 268, 232, 204, 184})},
    {"two_thirds_one_third_scale_666",
     {{666, 333, 0, 0, 0, 0, 0, 0, 0}},
     floats({4000, 2000, 0, 0, 0, 0, 0, 0, 0}),
     floats({1807, 1057, 750, 582, 474, 402, 348, 306, 276})},
    {"no_share_above_301_scale_301",
     {{300, 176, 125, 97, 79, 67, 58, 51, 46}},
     floats({3986, 2338, 1661, 1289, 1049, 890, 770, 677, 611}),
     floats({4000, 2338, 1661, 1289, 1049, 890, 770, 677, 611})},
    {"share_equal_to_301_keeps_scale_301",
     {{301, 176, 125, 97, 79, 67, 58, 51, 45}},
     floats({4000, 2338, 1661, 1289, 1049, 890, 770, 677, 598}),
     floats({4000, 2338, 1661, 1289, 1049, 890, 770, 677, 611})},
};

class LayoutCaseTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutCaseTest, ScalesEveryBarAndStandsItOnTheFloor)
{
    const LayoutCase& c = GetParam();
    const ChartLayout layout = layoutChart(c.actual, 7, FrameHeight);
    EXPECT_EQ(heightsOf(layout.actualBars), c.actualHeights);
    EXPECT_EQ(heightsOf(layout.expectedBars), c.expectedHeights);
    for (int d = FirstDigit; d <= LastDigit; ++d) {
        EXPECT_EQ(layout.actualBars[d].top + layout.actualBars[d].height, 4550.0f) << d;
        EXPECT_EQ(layout.expectedBars[d].top + layout.expectedBars[d].height, 4550.0f) << d;
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, LayoutCaseTest, ::testing::ValuesIn(layoutCases), CaseName{});

TEST(ChartLayout, AllLeadingWithOnePutsTheTopsWhereTheyBelong)
{
    const ChartLayout layout = layoutChart({{1000, 0, 0, 0, 0, 0, 0, 0, 0}}, 12, FrameHeight);
    EXPECT_EQ(topsOf(layout.expectedBars), floats({3346, 3846, 4050, 4162, 4234, 4282, 4318, 4346, 4366}));
    EXPECT_EQ(topsOf(layout.actualBars), floats({550, 4550, 4550, 4550, 4550, 4550, 4550, 4550, 4550}));
}

TEST(ChartLayout, FrameCaptionAndBaseline)
{
    const ChartLayout layout = layoutChart({{1000, 0, 0, 0, 0, 0, 0, 0, 0}}, 3, FrameHeight);
    EXPECT_EQ(layout.frameTop, 125.0f);
    EXPECT_EQ(layout.frameCaption, "3 Values Analysed");
    EXPECT_EQ(layout.baselineY, 4540);

    EXPECT_EQ(layoutChart(ExpectedPerMille, 10'000'000, FrameHeight).frameCaption,
              "10000000 Values Analysed"); // no grouping, no sign
    EXPECT_EQ(layoutChart(ExpectedPerMille, 1, 4000).frameTop, 700.0f);
}

// A layout depends on its inputs only: one laid out after another comes out
// as worked by hand (each bar its per mille * 4,000 / 301, cut to whole twips),
// whatever came before it.
TEST(ChartLayout, ALayoutDependsOnItsInputsAlone)
{
    const PerMilleShares actual{{250, 200, 150, 100, 100, 80, 50, 40, 30}};
    const ChartLayout first = layoutChart(actual, 40, FrameHeight);
    EXPECT_EQ(heightsOf(first.actualBars), floats({3322, 2657, 1993, 1328, 1328, 1063, 664, 531, 398}));
    EXPECT_EQ(heightsOf(first.expectedBars), floats({4000, 2338, 1661, 1289, 1049, 890, 770, 677, 611}));
    EXPECT_EQ(first.frameCaption, "40 Values Analysed");

    (void)layoutChart({{1000, 0, 0, 0, 0, 0, 0, 0, 0}}, 3, 4000);
    EXPECT_EQ(layoutChart(actual, 40, FrameHeight), first);
}

// The window reads its expected bars back before scaling: heights that were
// not the law's (here half as tall, and one odd fraction) enter the scale as
// rounded twips and the bars scale from the values read.
TEST(ChartLayout, ScalesFromTheExpectedHeightsItIsGiven)
{
    const ChartLayout layout =
        layoutChart({{100, 0, 0, 0, 0, 0, 0, 0, 0}}, 1, FrameHeight, floats({150.5f, 88, 62, 48, 39, 33, 29, 25, 23}));
    // Scale = 150.5 rounded to even = 150; 150.5 * 4000 / 150 = 4013.
    EXPECT_EQ(layout.expectedBars[1].height, 4013.0f);
    EXPECT_EQ(layout.actualBars[1].height, 2666.0f);
    EXPECT_EQ(layout.expectedBars[2].height, 2346.0f);
}

} // namespace
} // namespace vorlind
