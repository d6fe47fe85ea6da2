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
//   → figures vorlind::fitStatistics: z per digit, MAD, chi-square and
//             Kolmogorov-Smirnov, which ChartDetails (chart_details.h) words
//             for the tooltips, accessible names and the copied table.
//
// From the chart back to the text: NumberFinder (number_finder.h) selects the
// numbers behind a clicked bar and steps through them with F3.
//
// What is analysed can be chosen: Analyse Selection (Ctrl+Shift+G) runs the
// same pipeline over the selection's ranges only (analysed_part.h says which
// in words), and the finder then steps through those ranges alone. Paste as
// Table (Ctrl+Shift+V) is the text box's own command; both are actions on
// the text box, so they follow its editing commands in its context menu.
// Files in and out: FileOpener (file_opener.h) asks for files with a dialog
// for Ctrl+O and the text box's Open File..., takes files dropped on the
// window, and reads them off the event thread, as it does those named on the
// command line; Form1 puts their text in the box as one step that undoes and
// presses Go; ChartSaving (chart_saving.h) keeps the chart, the table and the
// report in files.
//
// Form1 owns every control and is the only one that writes to them: ChartDetails
// and NumberFinder hand back what they want shown (texts, menu items, where a
// number was found) and Form1 puts it in place.
//
// The bars and the frame are the form's labels, drawn to the twip; a BinChart
// (chart/bin_chart.h) lies over the frame and takes what is meant for them:
// a click on a bar, the arrows between the digits with a ring on the current
// one, Enter, Ctrl+C, the menu, and a screen reader's list of the digits. It
// says what the user asked for through signals, which Form1 wires to the
// finder, the copies and its menu; ChartKeys (chart_keys.h) gives it the
// keys meant for it that reach the buttons and the text box first. The chart is a control after Reset in the
// Tab order once drawn, and what happens elsewhere is said through an
// Announcer (announcer.h): the caption and verdict after Go, each finding,
// each copy.
//
// The members are named for what they are (goButton_, expectedBars_ ...); the
// controls keep their form names as object names (Command1, Label2_1 ...), which
// the tests and assistive tools see. layOutControls() in form1.cpp is the
// form's table.

#include "analysis/digit_array.h"
#include "window/analysed_part.h"
#include "window/forms/form.h"

#include <QStringList>

#include <functional>

class QAction;
class QMenu;
class QPushButton;
class QShortcut;

namespace vorlind {

struct LeadingDigitTally;

class Announcer;
class ChartDetails;
class BinChart;
class ChartSaving;
class DigitTests;
class ColumnsWindow;
class FileOpener;
class NumberFinder;

namespace forms {
class FormLabel;
class FormLine;
} // namespace forms

namespace textbox {
class TextBox;
} // namespace textbox

class Form1 : public forms::Form {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);

    // Reads the files, one after another, off the event thread with a
    // progress dialog; their text replaces the text box's as one step that
    // undoes, and Go is pressed. A file that cannot be read is reported and
    // nothing changes, nor does it when the user cancels.
    void openFiles(const QStringList& paths);

protected:
    void placeControls() override;

private:
    void layOutControls();
    void wireChart();
    void wireTextCommands();
    void wireFiles();
    void wireDigitTests();

    // Events: the form's Load, Go's Click (Command1) and Reset's Click (Command2).
    void formLoad();
    void goClick();
    void resetClick();
    // Analyse Selection, a command on the text box's menu.
    void analyseSelectionClick();
    // From the Columns window: that column selected as Alt+C selects it, and
    // analysed as Analyse Selection does, the window brought up.
    void analyseColumnClick(qsizetype cellIndex);

    // Go's pipeline over what was chosen: the chart, or "No numbers found".
    void analyse(AnalysedPart part);
    // The same with the tally already counted (a file's, as it was read).
    void showAnalysis(const LeadingDigitTally& tally, AnalysedPart part);
    void drawChart(const LeadingDigitTally& tally, AnalysedPart part);
    [[nodiscard]] QString frameVerdict(const QString& verdict, const AnalysedPart& part) const;
    // A short note beside the text box's caret, said to a screen reader too.
    void tellAtCaret(const QString& words);
    // Does `act` once there is a chart; before, says there is nothing to
    // save or copy yet.
    void whenAnalysed(const std::function<void()>& act);
    // The files' text, read: into the box as one step that undoes, then Go.
    void filesOpened();
    // What the finder found, shown beside the selection and told to
    // assistive tools as the text box's note on its selection, which the box
    // drops once the selection or the text moves on.
    void showFinding(const QString& where, bool found);

    // The chart over the frame, told where the bars stand.
    void placeChart();
    // The chart's menu: its copies and saves, and the numbers of `digit`
    // (0: none); from the keyboard, every digit's.
    void fillChartMenu(QMenu* menu, int bin, bool fromKeyboard);

    QPushButton* resetButton_ = nullptr;
    QPushButton* goButton_ = nullptr;
    textbox::TextBox* textBox_ = nullptr;
    forms::FormLabel* creditLine_ = nullptr;
    forms::FormLabel* actualSwatch_ = nullptr;
    forms::FormLabel* expectedSwatch_ = nullptr;
    forms::FormLabel* actualLegend_ = nullptr;
    forms::FormLabel* expectedLegend_ = nullptr;
    forms::FormLine* baseline_ = nullptr;
    DigitArray<forms::FormLabel*> actualBars_{};
    DigitArray<forms::FormLabel*> expectedBars_{};
    forms::FormLabel* textCaption_ = nullptr;
    forms::FormLabel* chartFrame_ = nullptr;
    ChartDetails* chartDetails_ = nullptr;
    NumberFinder* numberFinder_ = nullptr;
    BinChart* chart_ = nullptr;
    Announcer* announcer_ = nullptr;
    FileOpener* fileOpener_ = nullptr;
    ChartSaving* chartSaving_ = nullptr;
    DigitTests* digitTests_ = nullptr;
    // F3 and Shift+F3 step through what was found last: a digit's numbers,
    // or a digit test's bin or duplicated number.
    bool steppingDigitTests_ = false;
    QStringList openedFiles_; // what the text box holds, until its text changes
    // Ctrl+O, on the text box's menu too.
    QAction* openAction_ = nullptr;
    // Ctrl+S, Ctrl+Shift+S and Ctrl+Shift+R: saving the chart, the table and
    // the report; Ctrl+Shift+C: copying chart and table. Before there is a
    // chart they say there is nothing yet.
    QShortcut* saveChartKey_ = nullptr;
    QShortcut* saveTableKey_ = nullptr;
    QShortcut* saveReportKey_ = nullptr;
    QShortcut* copyBothKey_ = nullptr;
    // F3 and Shift+F3: off until a digit is chosen, so that until then the
    // keys go to the focus.
    QShortcut* nextKey_ = nullptr;
    QShortcut* previousKey_ = nullptr;
    // Ctrl+1 ... Ctrl+9: a click on that digit's bars, once there is a chart.
    DigitArray<QShortcut*> digitKeys_{};
    QAction* analyseSelectionAction_ = nullptr;
    QAction* pasteAsTableAction_ = nullptr;
    // Ctrl+Shift+E: every column of the text at once, in a window of its own.
    QAction* analyseEveryColumnAction_ = nullptr;
    ColumnsWindow* columnsWindow_ = nullptr;
};

} // namespace vorlind
