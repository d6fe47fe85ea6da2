#include "window/form1.h"

#include "analysis/find/ranged_numbers.h"
#include "analysis/leading_digit_tally.h"
#include "analysis/scan/number_scan.h"
#include "analysis/share_table.h"
#include "chart/chart_layout.h"
#include "files/pasted_text.h"
#include "files/text_file_loader.h"
#include "textmodel/utf16_view.h"
#include "window/announcer.h"
#include "window/chart/bin_chart.h"
#include "window/chart_details.h"
#include "window/chart_keys.h"
#include "window/chart_saving.h"
#include "window/columns/columns_window.h"
#include "window/digittests/bin_finder.h"
#include "window/digittests/digit_tests.h"
#include "window/file_opener.h"
#include "window/forms/form_label.h"
#include "window/forms/form_line.h"
#include "window/forms/message_box.h"
#include "window/forms/mouse_pointer.h"
#include "window/forms/twips.h"
#include "window/help/help_window.h"
#include "window/number_finder.h"
#include "window/textbox/text_box.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QString>
#include <QToolTip>

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>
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
// else a small sans-serif of the same size. It grows with the form (a larger
// interface font, a long caption, the zoom).
[[nodiscard]] QFont smallFont(double formScale)
{
    QFont font(QStringLiteral("Small Fonts"));
    font.setPointSizeF(6 * formScale);
    font.setWeight(QFont::Normal);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace

Form1::Form1(QWidget* parent) : Form(DesignClientWidth, DesignClientHeight, parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Vorlind"));
    layOutControls();
    wireChart();
    wireTextCommands();
    wireFiles();
    wireDigitTests();
    connect(goButton_, &QPushButton::clicked, this, &Form1::goClick);
    connect(resetButton_, &QPushButton::clicked, this, &Form1::resetClick);
    formLoad();
}

// The form, control by control from the front-most to the rear-most. Places
// are left, top, width, height in twips.
void Form1::layOutControls()
{
    resetButton_ = addButton("Command2", tr("&Reset"), {120, 4320, 855, 615});
    goButton_ = addButton("Command1", tr("&Go"), {1080, 4320, 3495, 615});
    textBox_ = new textbox::TextBox(this);
    addControl(textBox_, "Text1", {120, 360, 4455, 3855});

    creditLine_ =
        addLabel("Label9", tr("Vorlind - leading digits against the logarithmic law"), {4800, 4800, 5880, 315});
    creditLine_->setCaptionAlignment(Centred);

    actualSwatch_ = addLabel("Label8", {}, {9480, 195, 255, 255});
    actualSwatch_->setBackColor(Orange);
    actualSwatch_->setSingleBorder();

    expectedSwatch_ = addLabel("Label7", {}, {8040, 195, 255, 255});
    expectedSwatch_->setBackColor(Cyan);
    expectedSwatch_->setSingleBorder();

    actualLegend_ = addLabel("Label6", tr("Actual"), {9840, 240, 450, 195});
    actualLegend_->setAutoSize();
    actualLegend_->setTransparentBackground();

    expectedLegend_ = addLabel("Label5", tr("Expected"), {8400, 240, 675, 195});
    expectedLegend_->setAutoSize();
    expectedLegend_->setTransparentBackground();

    baseline_ = addLine("Line1", 10440, 4200, 5040, 4200);

    for (int d = FirstDigit; d <= LastDigit; ++d) {
        actualBars_[d] = addLabel(QStringLiteral("Label3_%1").arg(d), {}, {ActualBarLeft[d], 1440, 255, 2535});
        actualBars_[d]->setBackColor(Salmon);
        actualBars_[d]->setSingleBorder();
    }

    for (int d = FirstDigit; d <= LastDigit; ++d) {
        expectedBars_[d] =
            addLabel(QStringLiteral("Label2_%1").arg(d), QString::number(d), {ExpectedBarLeft[d], 840, 255, 3615});
        expectedBars_[d]->setBackColor(Cyan);
        expectedBars_[d]->setSingleBorder();
        expectedBars_[d]->setCaptionAlignment(Centred);
    }

    textCaption_ = addLabel("Label1", tr("Text for analysis:"), {120, 120, 4455, 255});
    // Assistive tools name the text box by its caption, and relate the two.
    textCaption_->setBuddy(textBox_);

    // Opaque in the window colour, caption in the window-text colour: a
    // label's own colours, so the frame follows the desktop's palette.
    chartFrame_ = addLabel("Label4", {}, {4800, 120, 5895, 4575});
    chartFrame_->setSingleBorder();

    // In front of the frame and everything on it, seen only as its ring.
    chart_ = new BinChart(this);
    chart_->setObjectName(QStringLiteral("Chart"));

    std::vector<QWidget*> frontToBack{resetButton_,  goButton_,       textBox_,      chart_,          creditLine_,
                                      actualSwatch_, expectedSwatch_, actualLegend_, expectedLegend_, baseline_};
    for (int d = FirstDigit; d <= LastDigit; ++d)
        frontToBack.push_back(actualBars_[d]);
    for (int d = FirstDigit; d <= LastDigit; ++d)
        frontToBack.push_back(expectedBars_[d]);
    frontToBack.push_back(textCaption_);
    frontToBack.push_back(chartFrame_);
    stackFrontToBack(frontToBack);

    setTabOrder(textBox_, goButton_);
    setTabOrder(goButton_, resetButton_);
    setTabOrder(resetButton_, chart_); // a stop once it has a chart
    // The form's scale makes room for the captions now that they are set.
    placeControls();
}

// The chart's helpers, its keys, and the controls whose events it takes.
void Form1::wireChart()
{
    chartDetails_ = new ChartDetails(this, chartFrame_);
    numberFinder_ = new NumberFinder(this, textBox_);
    announcer_ = new Announcer(this);
    connect(numberFinder_, &NumberFinder::selectionWanted, textBox_, &textbox::TextBox::setSelection);
    connect(numberFinder_, &NumberFinder::stepped, this, [this] { steppingDigitTests_ = false; });
    connect(numberFinder_, &NumberFinder::stepped, this, &Form1::showFinding);
    connect(chartDetails_, &ChartDetails::copied, announcer_, &Announcer::say);
    // A click on a digit's bars, or Enter on it, finds its numbers; Ctrl+C on
    // the chart copies chart and table; its menu is the form's.
    connect(chart_, &BinChart::binActivated, numberFinder_,
            [this](int bin) { numberFinder_->findFirst(bin + FirstDigit); });
    connect(chart_, &BinChart::copyRequested, chartDetails_, &ChartDetails::copyChartAndTable);
    connect(chart_, &BinChart::menuOpening, this, &Form1::fillChartMenu);

    copyBothKey_ = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), this);
    nextKey_ = new QShortcut(QKeySequence(Qt::Key_F3), this);
    previousKey_ = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), this);
    for (QShortcut* key : {nextKey_, previousKey_})
        key->setEnabled(false);
    connect(copyBothKey_, &QShortcut::activated, this,
            [this] { whenAnalysed([this] { chartDetails_->copyChartAndTable(); }); });
    connect(nextKey_, &QShortcut::activated, this,
            [this] { steppingDigitTests_ ? digitTests_->finder()->findNext() : numberFinder_->findNext(); });
    connect(previousKey_, &QShortcut::activated, this,
            [this] { steppingDigitTests_ ? digitTests_->finder()->findPrevious() : numberFinder_->findPrevious(); });
    for (int d = FirstDigit; d <= LastDigit; ++d) {
        digitKeys_[d] = new QShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + d)), this);
        digitKeys_[d]->setEnabled(false);
        connect(digitKeys_[d], &QShortcut::activated, numberFinder_, [this, d] { numberFinder_->findFirst(d); });
    }

    // The zoom, as browsers have it: Ctrl+Plus (Ctrl+= on keyboards where
    // plus needs Shift), Ctrl+Minus, and Ctrl+0 back to the desktop's size.
    const auto zoomKey = [this](QKeySequence keys, void (Form::*zoom)()) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, zoom);
    };
    zoomKey(QKeySequence(Qt::CTRL | Qt::Key_Plus), &Form::zoomIn);
    zoomKey(QKeySequence(Qt::CTRL | Qt::Key_Equal), &Form::zoomIn);
    zoomKey(QKeySequence(Qt::CTRL | Qt::Key_Minus), &Form::zoomOut);
    zoomKey(QKeySequence(Qt::CTRL | Qt::Key_0), &Form::resetZoom);

    // A click on a button leaves the keys where the user types; Tab still
    // reaches the buttons.
    goButton_->setFocusPolicy(Qt::TabFocus);
    resetButton_->setFocusPolicy(Qt::TabFocus);
    auto* chartKeys =
        new ChartKeys(this, chart_, textBox_, {goButton_, resetButton_}, [this] { return chartDetails_->hasChart(); });
    connect(chartKeys, &ChartKeys::copyWanted, chartDetails_, &ChartDetails::copyChartAndTable);
}

// Commands on the text, offered in the text box's context menu after its
// editing commands; their keys work anywhere in the window.
void Form1::wireTextCommands()
{
    analyseSelectionAction_ = new QAction(tr("Analyse Selection"), textBox_);
    analyseSelectionAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G));
    connect(analyseSelectionAction_, &QAction::triggered, this, &Form1::analyseSelectionClick);
    pasteAsTableAction_ = new QAction(tr("Paste as Table"), textBox_);
    pasteAsTableAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V));
    connect(pasteAsTableAction_, &QAction::triggered, textBox_, &textbox::TextBox::pasteAsTable);
    columnsWindow_ = new ColumnsWindow(textBox_, this);
    connect(columnsWindow_, &ColumnsWindow::columnChosen, this, &Form1::analyseColumnClick);
    analyseEveryColumnAction_ = new QAction(tr("Analyse Every Column"), textBox_);
    analyseEveryColumnAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    connect(analyseEveryColumnAction_, &QAction::triggered, columnsWindow_, &ColumnsWindow::analyseText);
    auto* help = new QAction(tr("About Vorlind"), textBox_); // the keys and the figures (window/help)
    help->setShortcut(QKeySequence(Qt::Key_F1));
    connect(help, &QAction::triggered, this, [this] { HelpWindow::showFor(this); });
    for (QAction* action : {analyseSelectionAction_, pasteAsTableAction_, analyseEveryColumnAction_, help}) {
        action->setShortcutContext(Qt::WindowShortcut);
        textBox_->addAction(action);
    }
    // What Select Column (Alt+C) did, beside the caret.
    connect(textBox_, &textbox::TextBox::columnTold, this, &Form1::tellAtCaret);
}

// Opening files into the text box and saving the chart's results, with
// their keys, menu items and drops.
void Form1::wireFiles()
{
    fileOpener_ = new FileOpener(this);
    connect(fileOpener_, &FileOpener::loaded, this, &Form1::filesOpened);
    // A text changed is no longer the files' as they were read.
    connect(textBox_, &textbox::TextBox::textChanged, this, [this] { openedFiles_.clear(); });
    connect(fileOpener_, &FileOpener::failed, this,
            [this](const QString& message) { forms::showMessage(this, message); });
    openAction_ = new QAction(tr("&Open File..."), textBox_);
    openAction_->setShortcut(QKeySequence::Open);
    connect(openAction_, &QAction::triggered, fileOpener_, &FileOpener::openFromDialog);
    textBox_->addAction(openAction_); // on its context menu, after the editing commands

    chartSaving_ = new ChartSaving(this, chartDetails_);
    connect(chartSaving_, &ChartSaving::saved, announcer_, &Announcer::say);
    connect(chartSaving_, &ChartSaving::failed, this,
            [this](const QString& message) { forms::showMessage(this, message); });
    saveChartKey_ = new QShortcut(ChartSaving::SaveChartKey, this);
    saveTableKey_ = new QShortcut(ChartSaving::SaveTableKey, this);
    saveReportKey_ = new QShortcut(ChartSaving::SaveReportKey, this);
    connect(saveChartKey_, &QShortcut::activated, this,
            [this] { whenAnalysed([this] { chartSaving_->saveChartAs(); }); });
    connect(saveTableKey_, &QShortcut::activated, this,
            [this] { whenAnalysed([this] { chartSaving_->saveTableAs(); }); });
    connect(saveReportKey_, &QShortcut::activated, this,
            [this] { whenAnalysed([this] { chartSaving_->saveReportAs(); }); });

    // A file dropped anywhere on the window opens; on the text box a dropped
    // text still goes in as text.
    fileOpener_->openDropsOn(this);
    fileOpener_->openDropsOn(textBox_->viewport());
}

// The Digit Tests window: Ctrl+T and Digit Tests... on the text box's menu
// (the chart's menu adds the same action); it follows each analysis, and its
// finder's steps show here as the number finder's do.
void Form1::wireDigitTests()
{
    digitTests_ = new DigitTests(this, textBox_);
    textBox_->addAction(digitTests_->openAction());
    connect(digitTests_->finder(), &BinFinder::stepped, this, [this] { steppingDigitTests_ = true; });
    connect(digitTests_->finder(), &BinFinder::stepped, this, &Form1::showFinding);
}

// The form's scale changed: the text box's small font follows it.
void Form1::placeControls()
{
    Form::placeControls();
    if (textBox_ != nullptr)
        textBox_->setFont(smallFont(formScale()));
    if (chart_ != nullptr)
        placeChart();
}

// The chart lies over the frame and takes the pointer over each digit's pair
// of bars.
void Form1::placeChart()
{
    const QRect frame = chartFrame_->geometry();
    chart_->setGeometry(frame);
    std::vector<QRegion> bars;
    for (int d = FirstDigit; d <= LastDigit; ++d)
        bars.push_back(
            QRegion(expectedBars_[d]->geometry()).united(actualBars_[d]->geometry()).translated(-frame.topLeft()));
    chart_->placeBins(std::move(bars));
}

// Before the window first shows: narrow, with the chart out of view.
void Form1::formLoad()
{
    // On every platform; where a window cannot place itself (Wayland),
    // keeping the widened window on screen is the compositor's job.
    setOuterWidthTwips(NarrowWidth);
    // No bars before there is a chart to draw.
    for (int d = FirstDigit; d <= LastDigit; ++d) {
        expectedBars_[d]->hide();
        actualBars_[d]->hide();
    }
    baseline_->hide();
    textBox_->setFocus();
}

// Go: analyse the whole text and draw the chart, or say there was nothing to
// count.
void Form1::goClick()
{
    analyse(AnalysedPart{});
}

// Analyse Selection: as Go, over the selection only. Without one nothing is
// analysed and the chart stays as it was.
void Form1::analyseSelectionClick()
{
    AnalysedPart part = selectedPart(*textBox_);
    if (!part.ranges) {
        const QString first = tr("Select text or a column first");
        chartFrame_->setAccessibleDescription(first);
        tellAtCaret(first);
        return;
    }
    analyse(std::move(part));
}

void Form1::analyseColumnClick(qsizetype cellIndex)
{
    if (!textBox_->selectColumn(cellIndex))
        return;
    analyseSelectionClick();
    raise();
    activateWindow();
}

void Form1::analyse(AnalysedPart part)
{
    forms::setMousePointer(*this, MousePointer::Hourglass);
    const QString whole = textBox_->text(); // shared, kept while the scan reads it in place
    const std::u16string_view text = utf16View(whole);
    const LeadingDigitTally tally = part.ranges ? scanLeadingDigits(text, *part.ranges) : scanLeadingDigits(text);
    showAnalysis(tally, std::move(part));
    forms::setMousePointer(*this, MousePointer::Default);
}

void Form1::showAnalysis(const LeadingDigitTally& tally, AnalysedPart part)
{
    digitTests_->analysed(part);
    if (tally.total <= 0)
        forms::showMessage(this, tr("No numbers found"));
    else
        drawChart(tally, std::move(part));
}

void Form1::openFiles(const QStringList& paths)
{
    fileOpener_->open(paths);
}

void Form1::filesOpened()
{
    // The box takes the text's buffer over: 200 MB of text is not copied.
    // Its lines and numbers, found while it was read, are not looked for again.
    std::optional<FoundInText> found = fileOpener_->takeFound();
    if (found)
        textBox_->replaceAll(fileOpener_->takeText(), std::move(found->lines));
    else
        textBox_->replaceAll(fileOpener_->takeText());
    // Named only now: the box's change of text let go of the files before.
    openedFiles_ = fileOpener_->paths();
    textBox_->setSelection(0, 0); // the file from its start, as an editor opens it
    // Go, for the user.
    if (found)
        showAnalysis(found->tally, AnalysedPart{});
    else
        goButton_->click();
}

// Reset: clear the text, as an edit that Undo takes back. The chart stays as
// it is.
void Form1::resetClick()
{
    textBox_->deleteAll();
}

void Form1::drawChart(const LeadingDigitTally& tally, AnalysedPart part)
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
    // The layout's caption is the English one; the window says it in the
    // user's language.
    chartFrame_->setCaption(tr("%1 Values Analysed").arg(tally.total));
    baseline_->setY1(static_cast<float>(layout.baselineY));
    baseline_->setY2(static_cast<float>(layout.baselineY));
    placeChart();

    ChartTexts texts = chartDetails_->describe(tally, actual, chartFrame_->text());
    chartDetails_->setReportHeading(reportHeadingOf(part, openedFiles_));
    // Saved under the name of the file analysed, beside it.
    chartSaving_->setSource(openedFiles_.isEmpty() ? QString() : openedFiles_.back());
    const QString verdict = frameVerdict(texts.verdict, part);
    // The finder keeps the cells for the drill-down; a copy of a big column's
    // would cost as much again as reading it.
    numberFinder_->chartDrawn(tally, std::move(part.ranges));
    const QString clickHint = NumberFinder::clickHint();
    for (int d = FirstDigit; d <= LastDigit; ++d) {
        expectedBars_[d]->setAccessibleName(texts.expectedBarNames[d]);
        actualBars_[d]->setAccessibleName(texts.actualBarNames[d]);
        for (FormLabel* bar : {expectedBars_[d], actualBars_[d]}) {
            bar->setToolTip(texts.barToolTips[d] + QLatin1Char('\n') + clickHint);
            bar->setAccessibleDescription(texts.barToolTips[d]);
        }
    }
    // The chart over the bars shows their tooltip and reads each digit's line.
    for (ChartBin& bin : texts.bins)
        bin.toolTip += QLatin1Char('\n') + clickHint;
    chart_->setBins(std::move(texts.bins));
    chart_->setCaption(chartFrame_->text());
    chart_->setVerdict(verdict);
    chartFrame_->setToolTip(verdict);
    chartFrame_->setAccessibleName(chartFrame_->text());
    chartFrame_->setAccessibleDescription(verdict);
    // "k of n" belonged to the chart before.
    textBox_->setSelectionNote({});
    for (int d = FirstDigit; d <= LastDigit; ++d)
        digitKeys_[d]->setEnabled(true);
    for (int d = FirstDigit; d <= LastDigit; ++d) {
        expectedBars_[d]->show();
        actualBars_[d]->show();
    }
    baseline_->show();
    setOuterWidthTwips(WideWidth);

    // A screen reader hears what the chart says without the focus moving.
    if (part.description.isEmpty()) {
        announcer_->say(texts.heardOnGo);
    } else {
        QString which = part.description;
        which[0] = which[0].toUpper();
        announcer_->say(tr("%1: %2").arg(which, texts.heardOnGo));
    }
}

// The verdict, after what was analysed when it was not the whole text, and
// with a line when the text reads as comma-separated values whose commas the
// scan took to join digits.
QString Form1::frameVerdict(const QString& verdict, const AnalysedPart& part) const
{
    QString text = verdict;
    if (!part.description.isEmpty())
        text.prepend(tr("Analysed: %1").arg(part.description) + QLatin1Char('\n'));
    if (readsAsCommaSeparated(utf16View(textBox_->text()), part)) {
        text += QLatin1Char('\n') +
            tr("Commas here join digits of comma-separated cells: Paste as Table (%1) or opening the file "
               "as .csv reads them apart.")
                .arg(pasteAsTableAction_->shortcut().toString(QKeySequence::NativeText));
    }
    return text;
}

void Form1::showFinding(const QString& where, bool found)
{
    nextKey_->setEnabled(true);
    previousKey_->setEnabled(true);
    textBox_->setFocus(Qt::OtherFocusReason);
    textBox_->setSelectionNote(where);
    tellAtCaret(where);
    if (!found)
        QApplication::beep();
}

void Form1::whenAnalysed(const std::function<void()>& act)
{
    if (chartDetails_->hasChart())
        act();
    else
        tellAtCaret(tr("Nothing analysed yet"));
}

void Form1::tellAtCaret(const QString& words)
{
    // A sighted user sees the words beside the caret for a moment.
    const QRect caret = textBox_->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    QToolTip::showText(textBox_->mapToGlobal(caret.bottomRight() + QPoint(0, 2)), words, textBox_);
    announcer_->say(words);
}

void Form1::fillChartMenu(QMenu* menu, int bin, bool fromKeyboard)
{
    // The chart's own Copy Chart and Save Chart As... are among the form's.
    menu->clear();
    chartDetails_->addMenuItems(menu);
    menu->addSeparator();
    chartSaving_->addMenuItems(menu);
    if (fromKeyboard)
        numberFinder_->addFindItems(menu);
    numberFinder_->addMenuItems(menu, bin >= 0 ? bin + FirstDigit : 0);
    menu->addSeparator();
    // The other windows over what was analysed.
    menu->addAction(digitTests_->openAction());
    menu->addAction(analyseEveryColumnAction_->text() + u'\t' +
                        analyseEveryColumnAction_->shortcut().toString(QKeySequence::NativeText),
                    analyseEveryColumnAction_, &QAction::trigger);
}

} // namespace vorlind
