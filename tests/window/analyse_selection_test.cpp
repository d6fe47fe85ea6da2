// Choosing what to analyse: Analyse Selection, the drill-down within what
// was analysed, Paste as Table and the note on comma-separated text.

#include "window/analysed_part.h"
#include "window/announcer.h"
#include "window/chart_details.h"
#include "window/form1.h"
#include "window/forms/form_label.h"
#include "window/textbox/text_box.h"

#include "chart_window_fixture.h"
#include "tests/support/form1_parts.h"
#include "tests/support/text_box_set_up.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <gtest/gtest.h>

namespace vorlind {
namespace {

using textbox::TextBox;

class AnalyseSelectionTest : public ChartWindowTest {
protected:
    void go(const QString& text)
    {
        setText(*text1(), text);
        goButtonOf(form)->click();
    }

    void select(const QString& part)
    {
        const qsizetype at = text1()->text().indexOf(part);
        ASSERT_GE(at, 0) << part.toStdString();
        text1()->setSelection(at, at + part.size());
    }

    void analyseSelection() { QTest::keyClick(text1(), Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier); }

    // What a chart says: its caption and every tooltip.
    QStringList chartTexts()
    {
        QStringList texts{frame()->text(), frame()->toolTip(), frame()->accessibleDescription()};
        for (int d = FirstDigit; d <= LastDigit; ++d)
            texts << bar("Label2", d)->toolTip() << bar("Label3", d)->toolTip() << bar("Label3", d)->accessibleName();
        return texts;
    }

    Announcer* announcer() { return form.findChild<Announcer*>(QStringLiteral("Announcer")); }
};

// Lines 2-3 hold five numbers; the lines around them hold others.
const QString Ledger = QStringLiteral("Year 2024, page 9\n71 and 72, 13\n14 or 0.15\nTotal 999 of 9,999\n");

TEST_F(AnalyseSelectionTest, AnalysesOnlyTheSelectionExactlyAsGoWouldItAlone)
{
    setText(*text1(), Ledger);
    select(QStringLiteral("71 and 72, 13\n14 or 0.15\n"));
    analyseSelection();
    EXPECT_EQ(frame()->text(), "5 Values Analysed");
    QStringList analysed = chartTexts();
    const QString which = QStringLiteral("Analysed: the selection, lines 2-3\n");
    EXPECT_TRUE(frame()->toolTip().startsWith(which + "5 values analysed\n")) << frame()->toolTip().toStdString();
    EXPECT_EQ(frame()->accessibleDescription(), frame()->toolTip());
    EXPECT_TRUE(announcer()->lastSaid().startsWith("The selection, lines 2-3: 5 Values Analysed. "))
        << announcer()->lastSaid().toStdString();
    EXPECT_EQ(text1()->text(), Ledger) << "the text is read, never changed";

    // The same chart, tooltips and figures as Go gives the selection alone.
    go(QStringLiteral("71 and 72, 13\n14 or 0.15\n"));
    analysed[1].remove(0, which.size());
    analysed[2].remove(0, which.size());
    EXPECT_EQ(chartTexts(), analysed);

    // Go analyses the whole text again, and says nothing of a selection.
    setText(*text1(), Ledger);
    select(QStringLiteral("71"));
    goButtonOf(form)->click();
    EXPECT_EQ(frame()->text(), "9 Values Analysed");
    EXPECT_TRUE(frame()->toolTip().startsWith("9 values analysed\n"));
    EXPECT_TRUE(announcer()->lastSaid().startsWith("9 Values Analysed. "));
}

TEST_F(AnalyseSelectionTest, ASelectionOfOneLineOrWithoutNumbers)
{
    setText(*text1(), Ledger);
    select(QStringLiteral("Total 999 of 9,999\n"));
    analyseSelection();
    EXPECT_EQ(frame()->text(), "2 Values Analysed");
    EXPECT_TRUE(frame()->toolTip().startsWith("Analysed: the selection, line 4\n"));

    // No number in it: the same message as Go's, and the chart stays.
    const QStringList before = chartTexts();
    select(QStringLiteral("Year"));
    QString seen;
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen = box->text();
            box->buttons().front()->click();
        }
    });
    analyseSelection();
    EXPECT_EQ(seen, "No numbers found");
    EXPECT_EQ(chartTexts(), before);
}

TEST_F(AnalyseSelectionTest, WithoutASelectionNothingIsAnalysedAndTheFrameSaysWhy)
{
    // Before any chart, and after one: the chart and the text stay as they are.
    setText(*text1(), Ledger);
    analyseSelection();
    EXPECT_EQ(frame()->accessibleDescription(), "Select text or a column first");
    EXPECT_FALSE(chartDetailsOf(form)->hasChart());
    EXPECT_EQ(announcer()->lastSaid(), "Select text or a column first");

    go(Ledger);
    const QStringList before = chartTexts();
    const qsizetype cursor = text1()->cursorPosition();
    analyseSelection();
    EXPECT_EQ(frame()->accessibleDescription(), "Select text or a column first");
    EXPECT_EQ(frame()->text(), before[0]);
    EXPECT_EQ(frame()->toolTip(), before[1]);
    EXPECT_EQ(text1()->text(), Ledger);
    EXPECT_EQ(text1()->cursorPosition(), cursor);
    EXPECT_TRUE(text1()->hasFocus());
}

// Ctrl+7, F3, Shift+F3, "k of n" and copying keep to the analysed selection:
// 71 before it and 75 after it are never reached.
TEST_F(AnalyseSelectionTest, TheDrillDownStepsOnlyThroughWhatWasAnalysed)
{
    setText(*text1(), QStringLiteral("71 first\n72 73 and 0.074\n75 last"));
    select(QStringLiteral("72 73 and 0.074"));
    analyseSelection();
    ASSERT_EQ(frame()->text(), "3 Values Analysed");

    QTest::keyClick(text1(), Qt::Key_7, Qt::ControlModifier);
    EXPECT_EQ(text1()->selectedText(), "72");
    EXPECT_EQ(text1()->accessibleDescription(), "number 1 of 3 leading with 7");
    QTest::keyClick(text1(), Qt::Key_F3);
    EXPECT_EQ(text1()->selectedText(), "73");
    QTest::keyClick(text1(), Qt::Key_F3);
    EXPECT_EQ(text1()->selectedText(), "0.074");
    EXPECT_EQ(text1()->accessibleDescription(), "number 3 of 3 leading with 7");
    QTest::keyClick(text1(), Qt::Key_F3);
    EXPECT_EQ(text1()->selectedText(), "72");
    EXPECT_EQ(text1()->accessibleDescription(), "number 1 of 3 leading with 7, wrapped to the top");
    QTest::keyClick(text1(), Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(text1()->selectedText(), "0.074");
    EXPECT_EQ(text1()->accessibleDescription(), "number 3 of 3 leading with 7, wrapped to the bottom");

    // From a cursor outside the analysed text, the first after it, wrapping.
    text1()->setSelection(0, 0);
    clickOn(bar("Label3", 7));
    EXPECT_EQ(text1()->selectedText(), "72");
    const qsizetype end = text1()->text().size();
    text1()->setSelection(end, end);
    QTest::keyClick(text1(), Qt::Key_7, Qt::ControlModifier);
    EXPECT_EQ(text1()->selectedText(), "72");

    openMenuOn(bar("Label3", 7), QStringLiteral("Copy Numbers Leading with 7"));
    EXPECT_EQ(QApplication::clipboard()->text(), "72\n73\n0.074\n");
    form.activateWindow(); // the menu took it
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    // Go brings the whole text back to the finder.
    goButtonOf(form)->click();
    text1()->setSelection(0, 0);
    QTest::keyClick(text1(), Qt::Key_7, Qt::ControlModifier);
    EXPECT_EQ(text1()->selectedText(), "71");
    EXPECT_EQ(text1()->accessibleDescription(), "number 1 of 5 leading with 7");
}

// A table whose other columns hold numbers of their own: the column alone is
// analysed, copied and stepped through, and its header names it.
const QString Table = QStringLiteral("Item\tAmount\tYear\n"
                                     "a7\t71\t2024\n"
                                     "b8\t13\t2023\n"
                                     "c9\t72\t2022\n"
                                     "note without cells\n");

// What Alt+C did shows beside the caret and is said to a screen reader,
// on a line with tabs and on one without.
TEST_F(AnalyseSelectionTest, SelectColumnSaysWhatItDidBesideTheCaret)
{
    const struct {
        const char16_t* at;
        const char* told;
    } cases[] = {{u"13", "Column 2 selected: 4 cell"}, {u"note", "No column selected: the line has no tab"}};
    setText(*text1(), Table);
    for (const auto& column : cases) {
        SCOPED_TRACE(column.told);
        QToolTip::hideText();
        const qsizetype at = Table.indexOf(QStringView(column.at));
        text1()->setSelection(at, at);
        QTest::keyClick(text1(), Qt::Key_C, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }));
        EXPECT_TRUE(QToolTip::text().startsWith(column.told)) << QToolTip::text().toStdString();
        EXPECT_EQ(announcer()->lastSaid(), QToolTip::text());
    }
    QToolTip::hideText();
}

TEST_F(AnalyseSelectionTest, AColumnIsAnalysedCopiedAndSteppedThroughAlone)
{
    setText(*text1(), Table);
    text1()->setSelection(Table.indexOf(u"13"), Table.indexOf(u"13"));
    QTest::keyClick(text1(), Qt::Key_C, Qt::AltModifier);
    ASSERT_EQ(text1()->selectedColumn(), 1);

    QTest::keyClick(text1(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "Amount\n71\n13\n72\n");

    analyseSelection();
    EXPECT_EQ(frame()->text(), "3 Values Analysed");
    EXPECT_TRUE(frame()->toolTip().startsWith("Analysed: column 2 (Amount), lines 2-4\n"))
        << frame()->toolTip().toStdString();
    EXPECT_EQ(frame()->accessibleDescription(), frame()->toolTip());

    // Ctrl+7 and F3 find only the column's 71 and 72, never 7 of "a7".
    text1()->setSelection(0, 0);
    QTest::keyClick(text1(), Qt::Key_7, Qt::ControlModifier);
    EXPECT_EQ(text1()->selectedText(), "71");
    EXPECT_EQ(text1()->accessibleDescription(), "number 1 of 2 leading with 7");
    QTest::keyClick(text1(), Qt::Key_F3);
    EXPECT_EQ(text1()->selectedText(), "72");
    EXPECT_EQ(text1()->selectionStart(), Table.indexOf(u"72"));
    EXPECT_EQ(text1()->text(), Table);
}

// The text box alone describes its selection: a column's description stays
// while the column does, through the event loop's next turns and an analysis
// of it, and a finding's note gives way to it again.
TEST_F(AnalyseSelectionTest, ASelectedColumnKeepsItsDescriptionWhileItStaysSelected)
{
    setText(*text1(), Table);
    text1()->setSelection(Table.indexOf(u"13"), Table.indexOf(u"13"));
    QTest::keyClick(text1(), Qt::Key_C, Qt::AltModifier);
    ASSERT_EQ(text1()->selectedColumn(), 1);
    const QString column = text1()->accessibleDescription();
    EXPECT_TRUE(column.startsWith("Column 2 selected: 4 cell")) << column.toStdString();
    QTest::keyClick(text1(), Qt::Key_Shift); // a key that leaves the column as it is
    QApplication::processEvents();
    EXPECT_EQ(text1()->accessibleDescription(), column);
    analyseSelection();
    QApplication::processEvents();
    EXPECT_EQ(text1()->selectedColumn(), 1);
    EXPECT_EQ(text1()->accessibleDescription(), column);

    QTest::keyClick(text1(), Qt::Key_7, Qt::ControlModifier);
    EXPECT_TRUE(text1()->accessibleDescription().endsWith("of 2 leading with 7"))
        << text1()->accessibleDescription().toStdString();
    QTest::keyClick(text1(), Qt::Key_Right);
    EXPECT_TRUE(text1()->accessibleDescription().isEmpty()) << "neither the finding nor the column any more";
}

TEST_F(AnalyseSelectionTest, TheTextBoxMenuOffersBothCommandsAfterItsOwn)
{
    const QStringList items = openMenuOn(text1()->viewport());
    const qsizetype selectAll = items.indexOf(
        QStringLiteral("Select All\t%1").arg(QKeySequence(QKeySequence::SelectAll).toString(QKeySequence::NativeText)));
    ASSERT_GE(selectAll, 0) << items.join(" | ").toStdString();
    EXPECT_EQ(items.mid(selectAll + 1).first(4),
              (QStringList{"Select &Column", "Analyse Selection", "Paste as Table", "Analyse Every Column"}));

    setText(*text1(), Ledger);
    select(QStringLiteral("71 and 72"));
    openMenuOn(text1()->viewport(), QStringLiteral("Analyse Selection"));
    EXPECT_EQ(frame()->text(), "2 Values Analysed");
}

TEST_F(AnalyseSelectionTest, PasteAsTableReadsTheClipboardAsCommaSeparatedCells)
{
    struct Paste {
        QString clipboard;
        QString pasted;
    };
    const Paste pastes[] = {
        {QStringLiteral("3,\"1,234.5\""), QStringLiteral("3\t1,234.5")},
        {QStringLiteral("a,\"say \"\"hi\"\"\"\r\n\"two\nlines\",7\r\n"),
         QStringLiteral("a\tsay \"hi\"\ntwo lines\t7\n")},
        {QStringLiteral("Jahr;Betrag\n2024;1.234,50"), QStringLiteral("Jahr\tBetrag\n2024\t1.234,50")},
        {QStringLiteral("x\ty,5\tz\n"), QStringLiteral("x\ty,5\tz\n")},
    };
    for (const Paste& paste : pastes) {
        const QString before = QStringLiteral("keep [old] keep");
        setText(*text1(), before);
        select(QStringLiteral("[old]"));
        QApplication::clipboard()->setText(paste.clipboard);
        QTest::keyClick(text1(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(text1()->text(), "keep " + paste.pasted + " keep") << paste.clipboard.toStdString();
        EXPECT_EQ(text1()->cursorPosition(), 5 + paste.pasted.size());
        // One step back gives the text as it was.
        QTest::keyClick(text1(), Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(text1()->text(), before);
        EXPECT_EQ(QApplication::clipboard()->text(), paste.clipboard) << "the clipboard is left alone";
    }

    // Offered as UTF-8 bytes, as most programs offer text, it goes through
    // the decoder that files go through: a BOM is dropped, and bytes that are
    // not UTF-8 are read as Windows-1252 with every digit kept.
    const std::pair<QByteArray, QString> offers[] = {
        {QByteArray("\xEF\xBB\xBF"
                    "1,\"2,5 \xE2\x82\xAC\""),
         QStringLiteral("1\t2,5 \u20AC")},
        {QByteArray("7,\x80"
                    "9"),
         QStringLiteral("7\t\u20AC9")},
    };
    for (const auto& [bytes, pasted] : offers) {
        setText(*text1(), QString());
        auto* offer = new QMimeData;
        offer->setData(QStringLiteral("text/plain;charset=utf-8"), bytes);
        QApplication::clipboard()->setMimeData(offer);
        QTest::keyClick(text1(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(text1()->text(), pasted) << bytes.toHex().toStdString();
    }

    // From the menu too; an empty clipboard pastes nothing.
    setText(*text1(), QString());
    QApplication::clipboard()->setText(QStringLiteral("1,2"));
    openMenuOn(text1()->viewport(), QStringLiteral("Paste as Table"));
    EXPECT_EQ(text1()->text(), "1\t2");
    QApplication::clipboard()->clear();
    QTest::keyClick(text1(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(text1()->text(), "1\t2");
}

TEST_F(AnalyseSelectionTest, CommaSeparatedTextGetsALineInTheFrameTooltip)
{
    const QString csv = QStringLiteral("Year,Month,Amount\n2024,1,17.5\n2024,2,120\n2024,3,4.25\n");
    go(csv);
    EXPECT_EQ(frame()->text(), "3 Values Analysed") << "each record read as one number";
    const QString hint = frame()->toolTip().section(QLatin1Char('\n'), -1);
    EXPECT_TRUE(hint.contains("comma-separated") && hint.contains("Paste as Table") && hint.contains(".csv"))
        << frame()->toolTip().toStdString();
    EXPECT_TRUE(frame()->accessibleDescription().endsWith(hint));

    // Pasted as a table, the same records are cells, and the line goes.
    QApplication::clipboard()->setText(csv);
    text1()->selectAll();
    QTest::keyClick(text1(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    goButtonOf(form)->click();
    EXPECT_EQ(frame()->text(), "9 Values Analysed");
    EXPECT_FALSE(frame()->toolTip().contains("comma-separated")) << frame()->toolTip().toStdString();

    go(QStringLiteral("1,234.50\n17,000\n3,5 and 2,25\n"));
    EXPECT_FALSE(frame()->toolTip().contains("comma-separated")) << frame()->toolTip().toStdString();
}

struct ColumnCase {
    const char* name;
    int column;
    const char16_t* firstCell;
    LineSpan lines;
    qsizetype secondCellLine;
    const char16_t* description;
};

// The header names the column when it holds no number, and its line is then
// left out of the span.
TEST(AnalysedPartWords, SayWhichColumnOrSelection)
{
    const ColumnCase cases[] = {
        {"named", 3, u"Amount", {1, 1001}, 2, u"column 3 (Amount), lines 2-1,001"},
        {"header_with_a_number", 3, u"2024", {1, 1001}, 2, u"column 3, lines 1-1,001"},
        {"blank_header", 2, u"  ", {4, 9}, 5, u"column 2, lines 4-9"},
        {"header_trimmed", 1, u" Net pay\t", {10, 12}, 11, u"column 1 (Net pay), lines 11-12"},
        {"header_alone", 1, u"Amount", {5, 5}, 5, u"column 1 (Amount), line 5"},
        {"lines_without_the_column_after_the_header", 3, u"Amount", {1, 9}, 4, u"column 3 (Amount), lines 4-9"},
        {"long_header_is_cut",
         2,
         u"A header that runs on far longer than any column name should",
         {1, 3},
         2,
         u"column 2 (A header that runs on far longer than a\u2026), lines 2-3"},
    };
    for (const ColumnCase& c : cases) {
        EXPECT_EQ(columnDescription(c.column, QStringView(c.firstCell), c.lines, c.secondCellLine),
                  QString::fromUtf16(c.description))
            << c.name;
    }
    EXPECT_EQ(selectionDescription({14, 80}), "the selection, lines 14-80");
    EXPECT_EQ(selectionDescription({7, 7}), "the selection, line 7");
    EXPECT_EQ(selectionDescription({999, 1000}), "the selection, lines 999-1,000");

    // Line numbers are grouped as the user's figures are.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(selectionDescription({999, 1000}), "the selection, lines 999-1.000");
    QLocale::setDefault(before);
}

} // namespace
} // namespace vorlind
