#pragma once

#include "window/chart/bin_chart.h"
#include "window/chart_details.h"
#include "window/chart_saving.h"
#include "window/digittests/digit_tests.h"
#include "window/file_opener.h"
#include "window/form1.h"
#include "window/forms/form_label.h"
#include "window/forms/form_line.h"
#include "window/number_finder.h"
#include "window/textbox/text_box.h"

#include <QPushButton>
#include <QString>

namespace vorlind {

// The window's parts as tests reach them: its controls by the form names
// that assistive tools see too (Command1, Label2_3 ...), its helpers by type.
// The window itself needs none of these: it keeps its parts to itself.
template <typename Part>
[[nodiscard]] Part* partOf(const QObject& form, const QString& name = {})
{
    return form.findChild<Part*>(name);
}

// Controls, with their form names.
[[nodiscard]] inline textbox::TextBox* textBoxOf(const Form1& form) // Text1
{
    return partOf<textbox::TextBox>(form, QStringLiteral("Text1"));
}
[[nodiscard]] inline QPushButton* goButtonOf(const Form1& form) // Command1
{
    return partOf<QPushButton>(form, QStringLiteral("Command1"));
}
[[nodiscard]] inline QPushButton* resetButtonOf(const Form1& form) // Command2
{
    return partOf<QPushButton>(form, QStringLiteral("Command2"));
}
[[nodiscard]] inline forms::FormLabel* textCaptionOf(const Form1& form) // Label1
{
    return partOf<forms::FormLabel>(form, QStringLiteral("Label1"));
}
[[nodiscard]] inline forms::FormLabel* expectedBarOf(const Form1& form, int digit) // Label2(digit)
{
    return partOf<forms::FormLabel>(form, QStringLiteral("Label2_%1").arg(digit));
}
[[nodiscard]] inline forms::FormLabel* actualBarOf(const Form1& form, int digit) // Label3(digit)
{
    return partOf<forms::FormLabel>(form, QStringLiteral("Label3_%1").arg(digit));
}
[[nodiscard]] inline forms::FormLabel* chartFrameOf(const Form1& form) // Label4
{
    return partOf<forms::FormLabel>(form, QStringLiteral("Label4"));
}
[[nodiscard]] inline forms::FormLabel* expectedLegendOf(const Form1& form) // Label5
{
    return partOf<forms::FormLabel>(form, QStringLiteral("Label5"));
}
[[nodiscard]] inline forms::FormLabel* actualLegendOf(const Form1& form) // Label6
{
    return partOf<forms::FormLabel>(form, QStringLiteral("Label6"));
}
[[nodiscard]] inline forms::FormLabel* expectedSwatchOf(const Form1& form) // Label7
{
    return partOf<forms::FormLabel>(form, QStringLiteral("Label7"));
}
[[nodiscard]] inline forms::FormLabel* actualSwatchOf(const Form1& form) // Label8
{
    return partOf<forms::FormLabel>(form, QStringLiteral("Label8"));
}
[[nodiscard]] inline forms::FormLabel* creditLineOf(const Form1& form) // Label9
{
    return partOf<forms::FormLabel>(form, QStringLiteral("Label9"));
}
[[nodiscard]] inline forms::FormLine* baselineOf(const Form1& form) // Line1
{
    return partOf<forms::FormLine>(form, QStringLiteral("Line1"));
}
[[nodiscard]] inline BinChart* chartOf(const Form1& form) // over Label4
{
    return partOf<BinChart>(form, QStringLiteral("Chart"));
}

// Helpers: the chart's figures, the finder, the opener, the saver and the
// Digit Tests window's holder.
[[nodiscard]] inline ChartDetails* chartDetailsOf(const Form1& form)
{
    return partOf<ChartDetails>(form);
}
[[nodiscard]] inline NumberFinder* numberFinderOf(const Form1& form)
{
    return partOf<NumberFinder>(form);
}
[[nodiscard]] inline FileOpener* fileOpenerOf(const Form1& form)
{
    return partOf<FileOpener>(form);
}
[[nodiscard]] inline ChartSaving* chartSavingOf(const Form1& form)
{
    return partOf<ChartSaving>(form);
}
[[nodiscard]] inline DigitTests* digitTestsOf(const Form1& form)
{
    return partOf<DigitTests>(form);
}

} // namespace vorlind
