#include "window/form1.h"

#include "analysis/leading_digit_tally.h"
#include "analysis/scan/number_scan.h"
#include "analysis/share_table.h"
#include "chart/chart_layout.h"
#include "window/chart_details.h"
#include "window/number_finder.h"
#include "window/forms/form_label.h"
#include "window/forms/form_line.h"
#include "window/textbox/text_box.h"
#include "window/forms/message_box.h"
#include "window/forms/mouse_pointer.h"
#include "window/forms/twips.h"

#include <QColor>
#include <QFont>
#include <QPushButton>
#include <QString>

#include <string_view>
#include <vector>

namespace vorlind {

namespace {

using forms::FormLabel;
using forms::MousePointer;

constexpr auto Centred = FormLabel::CaptionAlignment::Centred;

// The client area at design, in twips. Its height never changes.
constexpr float DesignClientWidth = 10815;
constexpr float DesignClientHeight = 5055;

// Outer widths: narrow at start, wide once there is a chart to show.
constexpr float NarrowWidth = 4800;
constexpr float WideWidth = 10900;

const QColor Salmon(255, 128, 128); // actual bars
const QColor Cyan(0, 255, 255);     // expected bars and their legend swatch
const QColor Orange(255, 128, 0);   // the actual bars' legend swatch

// Left edges of the bars, by digit.
constexpr DigitArray<float> ExpectedBarLeft{{5160, 5745, 6315, 6900, 7485, 8055, 8640, 9225, 9795}};
constexpr DigitArray<float> ActualBarLeft{{5400, 5985, 6555, 7140, 7725, 8295, 8880, 9465, 10035}};

// The text box's small font: "Small Fonts" 6 pt where the system has it,
// else a small sans-serif of the same size. It grows with the form when the
// interface font is larger than the form was laid out for.
[[nodiscard]] QFont smallFont()
{
    QFont font(QStringLiteral("Small Fonts"));
    font.setPointSizeF(6 * forms::interfaceFontScale());
    font.setWeight(QFont::Normal);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

// Text1's contents as UTF-16 code units, viewed in place.
[[nodiscard]] std::u16string_view utf16View(const QString& text) noexcept
{
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

} // namespace

Form1::Form1(QWidget* parent) : Form(DesignClientWidth, DesignClientHeight, parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Vorlind"));
    layOutControls();
    chartDetails_ = new ChartDetails(this, chartFrame_, expectedBars_, actualBars_, textBox_,
                                     {goButton_, resetButton_});
    numberFinder_ = new NumberFinder(this, textBox_, expectedBars_, actualBars_, chartDetails_);
    connect(goButton_, &QPushButton::clicked, this, &Form1::goClick);
    connect(resetButton_, &QPushButton::clicked, this, &Form1::resetClick);
    formLoad();
}

// The form, control by control from the front-most to the rear-most. Places
// are left, top, width, height in twips.
void Form1::layOutControls()
{
    resetButton_ = addButton("Command2", QStringLiteral("&Reset"), {120, 4320, 855, 615});
    goButton_ = addButton("Command1", QStringLiteral("&Go"), {1080, 4320, 3495, 615});
    textBox_ = new textbox::TextBox(this);
    addControl(textBox_, "Text1", {120, 360, 4455, 3855});
    textBox_->setFont(smallFont());

    creditLine_ = addLabel("Label9", QStringLiteral("Vorlind - leading digits against the logarithmic law"),
                       {4800, 4800, 5880, 315});
    creditLine_->setCaptionAlignment(Centred);

    actualSwatch_ = addLabel("Label8", {}, {9480, 195, 255, 255});
    actualSwatch_->setBackColor(Orange);
    actualSwatch_->setSingleBorder();

    expectedSwatch_ = addLabel("Label7", {}, {8040, 195, 255, 255});
    expectedSwatch_->setBackColor(Cyan);
    expectedSwatch_->setSingleBorder();

    actualLegend_ = addLabel("Label6", QStringLiteral("Actual"), {9840, 240, 450, 195});
    actualLegend_->setAutoSize();
    actualLegend_->setTransparentBackground();

    expectedLegend_ = addLabel("Label5", QStringLiteral("Expected"), {8400, 240, 675, 195});
    expectedLegend_->setAutoSize();
    expectedLegend_->setTransparentBackground();

    baseline_ = addLine("Line1", 10440, 4200, 5040, 4200);

    for (int d = FirstDigit; d <= LastDigit; ++d) {
        actualBars_[d] = addLabel(QStringLiteral("Label3_%1").arg(d), {}, {ActualBarLeft[d], 1440, 255, 2535});
        actualBars_[d]->setBackColor(Salmon);
        actualBars_[d]->setSingleBorder();
    }

    for (int d = FirstDigit; d <= LastDigit; ++d) {
        expectedBars_[d] = addLabel(QStringLiteral("Label2_%1").arg(d), QString::number(d),
                              {ExpectedBarLeft[d], 840, 255, 3615});
        expectedBars_[d]->setBackColor(Cyan);
        expectedBars_[d]->setSingleBorder();
        expectedBars_[d]->setCaptionAlignment(Centred);
    }

    textCaption_ = addLabel("Label1", QStringLiteral("Text for analysis:"), {120, 120, 4455, 255});
    // Assistive tools name the text box by its caption, and relate the two.
    textCaption_->setBuddy(textBox_);

    // Opaque in the window colour, caption in the window-text colour: a
    // label's own colours, so the frame follows the desktop's palette.
    chartFrame_ = addLabel("Label4", {}, {4800, 120, 5895, 4575});
    chartFrame_->setSingleBorder();

    std::vector<QWidget*> frontToBack{resetButton_, goButton_, textBox_, creditLine_, actualSwatch_,
                                      expectedSwatch_,   actualLegend_,   expectedLegend_, baseline_};
    for (int d = FirstDigit; d <= LastDigit; ++d)
        frontToBack.push_back(actualBars_[d]);
    for (int d = FirstDigit; d <= LastDigit; ++d)
        frontToBack.push_back(expectedBars_[d]);
    frontToBack.push_back(textCaption_);
    frontToBack.push_back(chartFrame_);
    stackFrontToBack(frontToBack);

    setTabOrder(textBox_, goButton_);
    setTabOrder(goButton_, resetButton_);
}

// The interface font changed: the text box's small font follows it.
void Form1::placeControls()
{
    if (textBox_ != nullptr)
        textBox_->setFont(smallFont());
    Form::placeControls();
}

// Before the window first shows: narrow, with the chart out of view.
void Form1::formLoad()
{
    setOuterWidthTwips(NarrowWidth);
    textBox_->setFocus();
}

// Go: analyse the text and draw the chart, or say there was nothing to count.
void Form1::goClick()
{
    forms::setMousePointer(MousePointer::Hourglass);
    const LeadingDigitTally tally = scanLeadingDigits(utf16View(textBox_->text()));
    if (tally.total <= 0)
        forms::showMessage(this, QStringLiteral("No numbers found"));
    else
        drawChart(tally);
    forms::setMousePointer(MousePointer::Default);
}

// Reset: clear the text, as an edit that Undo takes back. The chart stays as
// it is.
void Form1::resetClick()
{
    textBox_->deleteAll();
}

void Form1::drawChart(const LeadingDigitTally& tally)
{
    // Seed the expected bars with the law, then scale from what they hold.
    DigitArray<float> expectedStart;
    for (int d = FirstDigit; d <= LastDigit; ++d) {
        expectedBars_[d]->setTwipsHeight(static_cast<float>(ExpectedPerMille[d]));
        expectedStart[d] = expectedBars_[d]->twipsHeight();
    }
    const PerMilleShares actual = actualPerMille(tally);
    const ChartLayout layout = layoutChart(actual, tally.total, chartFrame_->twipsHeight(), expectedStart);

    for (int d = FirstDigit; d <= LastDigit; ++d) {
        actualBars_[d]->setTwipsHeight(layout.actualBars[d].height);
        expectedBars_[d]->setTwipsHeight(layout.expectedBars[d].height);
        actualBars_[d]->setTwipsTop(layout.actualBars[d].top);
        expectedBars_[d]->setTwipsTop(layout.expectedBars[d].top);
    }
    chartFrame_->setTwipsTop(layout.frameTop);
    chartFrame_->setCaption(QString::fromStdString(layout.frameCaption));
    baseline_->setY1(static_cast<float>(layout.baselineY));
    baseline_->setY2(static_cast<float>(layout.baselineY));
    chartDetails_->describe(tally, actual);
    numberFinder_->chartDrawn(tally);
    setOuterWidthTwips(WideWidth);
}

} // namespace vorlind
