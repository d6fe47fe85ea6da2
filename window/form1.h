#pragma once

// Vorlind's window. One press of Go runs the whole pipeline:
//
//   text      Text1's contents, read in place as UTF-16
//   → scan    vorlind::scanLeadingDigits: how many numbers lead with each digit
//   → shares  vorlind::actualPerMille beside the law's ExpectedPerMille
//   → layout  vorlind::layoutChart: each bar's top and height, the frame's top
//             and caption, the baseline, all in twips
//   → controls  the expected bars Label2(1..9), the actual bars Label3(1..9),
//             the chart frame Label4 and the baseline Line1 take those values,
//             and the window widens to show the chart.
//
// The controls keep their form names (also their object names), so the code
// reads against the form: layOutControls() in form1.cpp is the form's table.

#include "analysis/digit_array.h"
#include "window/forms/form.h"

class QPushButton;

namespace vorlind {

struct LeadingDigitTally;

class ChartDetails;

namespace forms {
class FormLabel;
class FormLine;
class FormTextBox;
} // namespace forms

class Form1 : public forms::Form {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);

    // The controls, by form name. Label2 and Label3 are indexed by digit, 1-9.
    [[nodiscard]] forms::FormTextBox* text1() const noexcept { return text1_; }
    [[nodiscard]] QPushButton* command1() const noexcept { return command1_; } // Go
    [[nodiscard]] QPushButton* command2() const noexcept { return command2_; } // Reset
    [[nodiscard]] forms::FormLabel* label1() const noexcept { return label1_; } // "Text for analysis:"
    [[nodiscard]] forms::FormLabel* label2(int digit) const noexcept { return label2_[digit]; } // expected bar
    [[nodiscard]] forms::FormLabel* label3(int digit) const noexcept { return label3_[digit]; } // actual bar
    [[nodiscard]] forms::FormLabel* label4() const noexcept { return label4_; } // chart frame
    [[nodiscard]] forms::FormLabel* label5() const noexcept { return label5_; } // "Expected"
    [[nodiscard]] forms::FormLabel* label6() const noexcept { return label6_; } // "Actual"
    [[nodiscard]] forms::FormLabel* label7() const noexcept { return label7_; } // expected swatch
    [[nodiscard]] forms::FormLabel* label8() const noexcept { return label8_; } // actual swatch
    [[nodiscard]] forms::FormLabel* label9() const noexcept { return label9_; } // credit line
    [[nodiscard]] forms::FormLine* line1() const noexcept { return line1_; }    // baseline

    // The figures behind the chart: tooltips, accessible names, copying.
    [[nodiscard]] ChartDetails* chartDetails() const noexcept { return chartDetails_; }

private:
    void layOutControls();

    // Events.
    void formLoad();
    void command1Click();
    void command2Click();

    void drawChart(const LeadingDigitTally& tally);

    QPushButton* command2_ = nullptr;
    QPushButton* command1_ = nullptr;
    forms::FormTextBox* text1_ = nullptr;
    forms::FormLabel* label9_ = nullptr;
    forms::FormLabel* label8_ = nullptr;
    forms::FormLabel* label7_ = nullptr;
    forms::FormLabel* label6_ = nullptr;
    forms::FormLabel* label5_ = nullptr;
    forms::FormLine* line1_ = nullptr;
    DigitArray<forms::FormLabel*> label3_{};
    DigitArray<forms::FormLabel*> label2_{};
    forms::FormLabel* label1_ = nullptr;
    forms::FormLabel* label4_ = nullptr;
    ChartDetails* chartDetails_ = nullptr;
};

} // namespace vorlind
