#include "window/form1.h"

#include "analysis/leading_digit_tally.h"
#include "analysis/scan/number_scan.h"
#include "analysis/share_table.h"
#include "chart/chart_layout.h"
#include "window/chart_details.h"
#include "window/forms/form_label.h"
#include "window/forms/form_line.h"
#include "window/textbox/form_text_box.h"
#include "window/forms/message_box.h"
#include "window/forms/mouse_pointer.h"

#include <QColor>
#include <QFont>
#include <QPalette>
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
// else a small sans-serif of the same size.
[[nodiscard]] QFont smallFont()
{
    QFont font(QStringLiteral("Small Fonts"));
    font.setPointSizeF(6);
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
    chartDetails_ = new ChartDetails(this, label4_, label2_, label3_);
    connect(command1_, &QPushButton::clicked, this, &Form1::command1Click);
    connect(command2_, &QPushButton::clicked, this, &Form1::command2Click);
    formLoad();
}

// The form, control by control from the front-most to the rear-most. Places
// are left, top, width, height in twips.
void Form1::layOutControls()
{
    command2_ = addButton("Command2", QStringLiteral("&Reset"), {120, 4320, 855, 615});
    command1_ = addButton("Command1", QStringLiteral("&Go"), {1080, 4320, 3495, 615});
    text1_ = addTextBox("Text1", {120, 360, 4455, 3855});
    text1_->setFont(smallFont());

    label9_ = addLabel("Label9", QStringLiteral("Vorlind - leading digits against the logarithmic law"),
                       {4800, 4800, 5880, 315});
    label9_->setCaptionAlignment(Centred);

    label8_ = addLabel("Label8", {}, {9480, 195, 255, 255});
    label8_->setBackColor(Orange);
    label8_->setSingleBorder();

    label7_ = addLabel("Label7", {}, {8040, 195, 255, 255});
    label7_->setBackColor(Cyan);
    label7_->setSingleBorder();

    label6_ = addLabel("Label6", QStringLiteral("Actual"), {9840, 240, 450, 195});
    label6_->setAutoSize();
    label6_->setTransparentBackground();

    label5_ = addLabel("Label5", QStringLiteral("Expected"), {8400, 240, 675, 195});
    label5_->setAutoSize();
    label5_->setTransparentBackground();

    line1_ = addLine("Line1", 10440, 4200, 5040, 4200);

    for (int d = FirstDigit; d <= LastDigit; ++d) {
        label3_[d] = addLabel(QStringLiteral("Label3_%1").arg(d), {}, {ActualBarLeft[d], 1440, 255, 2535});
        label3_[d]->setBackColor(Salmon);
        label3_[d]->setSingleBorder();
    }

    for (int d = FirstDigit; d <= LastDigit; ++d) {
        label2_[d] = addLabel(QStringLiteral("Label2_%1").arg(d), QString::number(d),
                              {ExpectedBarLeft[d], 840, 255, 3615});
        label2_[d]->setBackColor(Cyan);
        label2_[d]->setSingleBorder();
        label2_[d]->setCaptionAlignment(Centred);
        label2_[d]->setForeColor(palette().color(QPalette::WindowText));
    }

    label1_ = addLabel("Label1", QStringLiteral("Text for analysis:"), {120, 120, 4455, 255});

    label4_ = addLabel("Label4", {}, {4800, 120, 5895, 4575});
    label4_->setBackColor(palette().color(QPalette::Window));
    label4_->setForeColor(palette().color(QPalette::WindowText));
    label4_->setSingleBorder();

    std::vector<QWidget*> frontToBack{command2_, command1_, text1_, label9_, label8_,
                                      label7_,   label6_,   label5_, line1_};
    for (int d = FirstDigit; d <= LastDigit; ++d)
        frontToBack.push_back(label3_[d]);
    for (int d = FirstDigit; d <= LastDigit; ++d)
        frontToBack.push_back(label2_[d]);
    frontToBack.push_back(label1_);
    frontToBack.push_back(label4_);
    stackFrontToBack(frontToBack);

    setTabOrder(text1_, command1_);
    setTabOrder(command1_, command2_);
}

// Before the window first shows: narrow, with the chart out of view.
void Form1::formLoad()
{
    setOuterWidthTwips(NarrowWidth);
    text1_->setFocus();
}

// Go: analyse the text and draw the chart, or say there was nothing to count.
void Form1::command1Click()
{
    forms::setMousePointer(MousePointer::Hourglass);
    const LeadingDigitTally tally = scanLeadingDigits(utf16View(text1_->text()));
    if (tally.total <= 0)
        forms::showMessage(this, QStringLiteral("No numbers found"));
    else
        drawChart(tally);
    forms::setMousePointer(MousePointer::Default);
}

// Reset: clear the text. The chart stays as it is.
void Form1::command2Click()
{
    text1_->clear();
}

void Form1::drawChart(const LeadingDigitTally& tally)
{
    // Seed the expected bars with the law, then scale from what they hold.
    DigitArray<float> expectedStart;
    for (int d = FirstDigit; d <= LastDigit; ++d) {
        label2_[d]->setTwipsHeight(static_cast<float>(ExpectedPerMille[d]));
        expectedStart[d] = label2_[d]->twipsHeight();
    }
    const PerMilleShares actual = actualPerMille(tally);
    const ChartLayout layout = layoutChart(actual, tally.total, label4_->twipsHeight(), expectedStart);

    for (int d = FirstDigit; d <= LastDigit; ++d) {
        label3_[d]->setTwipsHeight(layout.actualBars[d].height);
        label2_[d]->setTwipsHeight(layout.expectedBars[d].height);
        label3_[d]->setTwipsTop(layout.actualBars[d].top);
        label2_[d]->setTwipsTop(layout.expectedBars[d].top);
    }
    label4_->setTwipsTop(layout.frameTop);
    label4_->setCaption(QString::fromStdString(layout.frameCaption));
    line1_->setY1(static_cast<float>(layout.baselineY));
    line1_->setY2(static_cast<float>(layout.baselineY));
    chartDetails_->describe(tally, actual);
    setOuterWidthTwips(WideWidth);
}

} // namespace vorlind
