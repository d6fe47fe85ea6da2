#include "window/form1.h"
#include "window/textbox/text_box.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace vorlind::textbox {
namespace {

// A text box shown on its own, with the focus, in the default font.
class TextBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        box.resize(300, 200);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
        box.setFocus();
        ASSERT_TRUE(box.hasFocus());
    }

    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(&box, k, modifiers);
    }

    // The middle of a line in the viewport, at an x from the text's left.
    QPoint pointOn(int line, int x) const
    {
        return {4 + x, 4 + line * box.fontMetrics().lineSpacing() + box.fontMetrics().lineSpacing() / 2};
    }

    // The middle of the cursor's row in the viewport.
    static int cursorRowMiddle(const TextBox& box)
    {
        return box.inputMethodQuery(Qt::ImCursorRectangle).toRect().translated(-box.viewport()->pos()).center().y();
    }

    TextBox box{nullptr};
};

TEST_F(TextBoxTest, TypingEnterBackspaceAndDeleteEditTheText)
{
    QTest::keyClicks(&box, QStringLiteral("12 34"));
    key(Qt::Key_Return);
    QTest::keyClicks(&box, QStringLiteral("56"));
    EXPECT_EQ(box.text(), QStringLiteral("12 34\n56"));
    EXPECT_EQ(box.lineCount(), 2);

    key(Qt::Key_Backspace);
    EXPECT_EQ(box.text(), QStringLiteral("12 34\n5"));
    key(Qt::Key_Home);
    key(Qt::Key_Delete);
    EXPECT_EQ(box.text(), QStringLiteral("12 34\n"));
    key(Qt::Key_Backspace);
    key(Qt::Key_Left, Qt::NoModifier, 2);
    key(Qt::Key_Backspace);
    EXPECT_EQ(box.text(), QStringLiteral("1234"));

    // Up and down keep to the column; Enter on the keypad types a line too.
    box.setPlainText(QStringLiteral("abc\nd\nabc"));
    key(Qt::Key_Right, Qt::NoModifier, 2);
    key(Qt::Key_Down, Qt::NoModifier, 2);
    EXPECT_EQ(box.cursorPosition(), 8);
    key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(box.text(), QStringLiteral("abc\nd\nab\nc"));

    // Control keys the box has no use for type nothing.
    key(Qt::Key_K, Qt::ControlModifier);
    key(Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(box.text(), QStringLiteral("abc\nd\nab\nc"));

    // A run of typing undoes at once.
    box.clear();
    QTest::keyClicks(&box, QStringLiteral("789"));
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(box.text().isEmpty());
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(box.text(), QStringLiteral("789"));
    key(Qt::Key_Z, Qt::ControlModifier);
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(box.text(), QStringLiteral("789"));
}

TEST_F(TextBoxTest, ShiftSelectsAndTheClipboardKeysCopyCutAndPasteOverIt)
{
    box.setPlainText(QStringLiteral("12 345"));
    key(Qt::Key_Right, Qt::ShiftModifier, 2);
    EXPECT_EQ(box.selectedText(), QStringLiteral("12"));
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("12"));

    key(Qt::Key_End);
    key(Qt::Key_Left, Qt::ShiftModifier, 3);
    EXPECT_EQ(box.selectedText(), QStringLiteral("345"));
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.text(), QStringLiteral("12 12"));

    QApplication::clipboard()->setText(QStringLiteral("9\r\n8\r7"));
    key(Qt::Key_Left, Qt::ShiftModifier | Qt::ControlModifier);
    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box.text(), QStringLiteral("12 9\n8\n7"));
    EXPECT_EQ(box.lineCount(), 3);

    key(Qt::Key_Home, Qt::ShiftModifier);
    key(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("7"));
    EXPECT_EQ(box.text(), QStringLiteral("12 9\n8\n"));

    key(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(box.selectedText(), box.text());
    key(Qt::Key_Delete);
    EXPECT_TRUE(box.text().isEmpty());
    EXPECT_EQ(box.lineCount(), 1);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.text(), QStringLiteral("12 9\n8\n"));
}

TEST_F(TextBoxTest, MousePlacesTheCursorDragsASelectionAndDoubleClickTakesAWord)
{
    box.setPlainText(QStringLiteral("alpha beta\ngamma"));
    QWidget* viewport = box.viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, pointOn(1, 200));
    EXPECT_EQ(box.cursorPosition(), box.text().size());
    QTest::mouseClick(viewport, Qt::LeftButton, {}, pointOn(1, -3));
    EXPECT_EQ(box.cursorPosition(), 11);

    QTest::mousePress(viewport, Qt::LeftButton, {}, pointOn(0, -3));
    QTest::mouseMove(viewport, pointOn(1, 200));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, pointOn(1, 200));
    EXPECT_EQ(box.selectedText(), box.text());

    const int inBeta = box.fontMetrics().horizontalAdvance(QStringLiteral("alpha be"));
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, pointOn(0, inBeta));
    EXPECT_EQ(box.selectedText(), QStringLiteral("beta"));
}

// Far down and far across: the scroll bars reach, and the cursor stays in
// view after every move and edit.
TEST_F(TextBoxTest, KeepsTheCursorInViewOnLongAndWideText)
{
    QString lines;
    for (int i = 0; i < 5000; ++i)
        lines += QStringLiteral("%1,234.56\n").arg(i);
    lines += QString(300, u'7');
    box.setPlainText(lines);
    QScrollBar* vertical = box.verticalScrollBar();
    QScrollBar* horizontal = box.horizontalScrollBar();
    EXPECT_EQ(vertical->value(), 0);
    EXPECT_GT(horizontal->maximum(), 0); // the long last line, measured before it shows

    const auto cursorLineInView = [&] {
        const qsizetype line = box.text().left(box.cursorPosition()).count(u'\n');
        return line >= box.firstVisibleLine() && line < box.firstVisibleLine() + vertical->pageStep();
    };
    key(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(vertical->value(), vertical->maximum());
    EXPECT_GT(horizontal->value(), horizontal->maximum() / 2);
    EXPECT_TRUE(cursorLineInView());

    key(Qt::Key_Home);
    EXPECT_EQ(horizontal->value(), 0);
    key(Qt::Key_PageUp);
    EXPECT_TRUE(cursorLineInView());
    EXPECT_LT(vertical->value(), vertical->maximum());
    key(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(vertical->value(), 0);
    EXPECT_EQ(box.cursorPosition(), 0);

    vertical->setValue(vertical->maximum() / 2);
    QTest::keyClicks(&box, QStringLiteral("8"));
    EXPECT_EQ(vertical->value(), 0);
    EXPECT_TRUE(box.text().startsWith(QStringLiteral("80,234.56\n")));
}

// A click where the cursor shows finds it there, on short lines (laid
// out whole) and on long ones (measured by characters and laid out only in
// view), scrolled far across or not; a selection shows far across too.
TEST_F(TextBoxTest, ClicksHitWhereTheCursorIsDrawnOnShortAndLongLines)
{
    QString longLine;
    while (longLine.size() < 12000)
        longLine += QStringLiteral("1,234.5 ");
    const QString shortLine = QStringLiteral("12 345,6");
    box.setPlainText(shortLine + u'\n' + longLine + u'\n' + shortLine);
    const qsizetype longStart = shortLine.size() + 1;
    for (const qsizetype position : {qsizetype{0}, qsizetype{3}, shortLine.size(), longStart, longStart + 4,
                                     longStart + 4097, longStart + 9000, longStart + longLine.size(),
                                     longStart + longLine.size() + 5}) {
        SCOPED_TRACE(position);
        box.setSelection(position, position);
        const QRect cursor =
            box.inputMethodQuery(Qt::ImCursorRectangle).toRect().translated(-box.viewport()->pos());
        ASSERT_TRUE(box.viewport()->rect().contains(cursor.center()));
        QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, cursor.center());
        EXPECT_EQ(box.cursorPosition(), position);
    }

    box.setSelection(longStart + 9000, longStart + 9000);
    EXPECT_GT(box.horizontalScrollBar()->value(), 0);
    key(Qt::Key_Down); // to the short last line, which ends far left of here
    EXPECT_EQ(box.cursorPosition(), box.text().size());
    key(Qt::Key_Up); // and back to the column it came from
    EXPECT_EQ(box.cursorPosition(), longStart + 9000);

    box.setSelection(longStart + 8000, longStart + 9000);
    const QImage image = box.viewport()->grab().toImage();
    const QColor highlight = box.palette().color(QPalette::Highlight);
    int highlighted = 0;
    for (int x = 0; x < image.width(); ++x)
        highlighted += image.pixelColor(x, cursorRowMiddle(box)) == highlight ? 1 : 0;
    EXPECT_GT(highlighted, image.width() / 2);
}

// A drag held below the box goes on selecting, scrolling down as it goes.
TEST_F(TextBoxTest, DragHeldPastTheBottomScrollsOn)
{
    QString lines;
    for (int i = 0; i < 200; ++i)
        lines += QStringLiteral("%1\n").arg(i);
    box.setPlainText(lines);
    QWidget* viewport = box.viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, pointOn(0, 0));
    const QPoint below(20, viewport->height() + 10);
    QMouseEvent move(QEvent::MouseMove, below, viewport->mapToGlobal(below), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    const int first = box.verticalScrollBar()->value();
    EXPECT_GT(first, 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return box.verticalScrollBar()->value() > first + 2; }));
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, below);
    const int released = box.verticalScrollBar()->value();
    QTest::qWait(150);
    EXPECT_EQ(box.verticalScrollBar()->value(), released);
    EXPECT_TRUE(box.selectedText().startsWith(QStringLiteral("0\n1\n2\n")));
}

TEST_F(TextBoxTest, IsAnEditableTextToAssistiveTools)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::EditableText);
    EXPECT_TRUE(accessible->state().editable);
    EXPECT_TRUE(accessible->state().multiLine);
}

// The box draws on the base colour, the selection in the highlight colours.
TEST_F(TextBoxTest, DrawsTheSelectionInTheHighlightColour)
{
    box.setPlainText(QStringLiteral("12345 67890\n12345"));
    const QColor base = box.palette().color(QPalette::Base);
    const QColor highlight = box.palette().color(QPalette::Highlight);
    const auto count = [](const QImage& image, const QColor& colour) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == colour ? 1 : 0;
        return n;
    };
    const QImage plain = box.viewport()->grab().toImage();
    EXPECT_EQ(plain.pixelColor(plain.width() - 3, plain.height() - 3), base);
    EXPECT_EQ(count(plain, highlight), 0);
    EXPECT_LT(count(plain, base), plain.width() * plain.height()); // some text

    box.selectAll();
    const QImage selected = box.viewport()->grab().toImage();
    EXPECT_GT(count(selected, highlight), 2 * box.fontMetrics().height());
    EXPECT_EQ(selected.pixelColor(selected.width() - 3, selected.height() - 3), base);
}

TEST_F(TextBoxTest, InputMethodCommitsAreTyped)
{
    box.setPlainText(QStringLiteral("ab"));
    key(Qt::Key_End);
    QInputMethodEvent event;
    event.setCommitString(QStringLiteral("\u00E9\u00E8"));
    QApplication::sendEvent(&box, &event);
    EXPECT_EQ(box.text(), QStringLiteral("ab\u00E9\u00E8"));
    EXPECT_EQ(box.inputMethodQuery(Qt::ImCursorPosition).toInt(), 4);
}

// The context menu offers what can be done now, and its commands work.
TEST_F(TextBoxTest, ContextMenuOffersTheEditingCommands)
{
    box.setPlainText(QStringLiteral("12 345"));
    box.setSelection(0, 2);
    QApplication::clipboard()->setText(QStringLiteral("x"));
    QStringList offered;
    QStringList enabled;
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            const QString caption = action->text().section(u'\t', 0, 0).remove(u'&');
            offered << caption;
            if (action->isEnabled())
                enabled << caption;
        }
        for (QAction* action : menu->actions())
            if (action->text().startsWith(QStringLiteral("Cu&t")))
                action->trigger();
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, pointOn(0, 5), box.viewport()->mapToGlobal(pointOn(0, 5)));
    QApplication::sendEvent(box.viewport(), &event);

    EXPECT_EQ(offered, QStringList({"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"}));
    EXPECT_EQ(enabled, QStringList({"Cut", "Copy", "Paste", "Delete", "Select All"}));
    EXPECT_EQ(box.text(), QStringLiteral(" 345"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("12"));
}

// In the window, Tab leaves the text for Go, then Reset, and Enter in the
// text is a new line, not a press of Go.
TEST(TextBoxInTheWindow, TabMovesOnAndEnterTypesALine)
{
    Form1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    auto* text = form.findChild<TextBox*>(QStringLiteral("Text1"));
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), text);

    QTest::keyClicks(text, QStringLiteral("12"));
    QTest::keyClick(text, Qt::Key_Return);
    EXPECT_EQ(text->text(), QStringLiteral("12\n"));

    QTest::keyClick(text, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.findChild<QPushButton*>(QStringLiteral("Command1")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), form.findChild<QPushButton*>(QStringLiteral("Command2")));
    EXPECT_EQ(text->text(), QStringLiteral("12\n"));
}

} // namespace
} // namespace vorlind::textbox
