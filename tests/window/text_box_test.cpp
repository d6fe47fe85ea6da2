#include "files/text_decoding.h"
#include "tests/support/text_box_set_up.h"
#include "text_box_fixture.h"
#include "window/form1.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDrag>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextCharFormat>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

namespace vorlind::textbox {
namespace {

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
    setText(box, QStringLiteral("abc\nd\nabc"));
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
    setText(box, QString());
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
    setText(box, QStringLiteral("12 345"));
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
    setText(box, QStringLiteral("alpha beta\ngamma"));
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

// Pressing on the selection changes nothing until the mouse moves: then
// the selection is dragged, and dropped further on it moves there in one
// edit that undoes; with Ctrl held it is copied; a press and release
// without a move is a click.
TEST_F(TextBoxTest, DragsTheSelectionToMoveOrCopyIt)
{
    QWidget* viewport = box.viewport();
    const auto x = [&](const char* before) { return box.fontMetrics().horizontalAdvance(QString::fromLatin1(before)); };
    const auto drag = [&](int toX, Qt::KeyboardModifiers modifiers) {
        box.setSelection(0, 2);
        box.dropPoint = pointOn(0, toX);
        box.modifiers = modifiers;
        QTest::mousePress(viewport, Qt::LeftButton, {}, pointOn(0, x("1")));
        EXPECT_EQ(box.selectedText(), QStringLiteral("12")); // a press alone changes nothing
        QTest::mouseMove(viewport, pointOn(0, x("1") + 3 * QApplication::startDragDistance()));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, box.dropPoint);
    };
    setText(box, QStringLiteral("12 345 678"));

    drag(x("12 345 67") + 1, Qt::NoModifier);
    EXPECT_EQ(box.text(), QStringLiteral(" 345 67128"));
    EXPECT_EQ(box.selectedText(), QStringLiteral("12"));
    box.undo();
    EXPECT_EQ(box.text(), QStringLiteral("12 345 678"));

    drag(x("12 345 ") + 1, Qt::ControlModifier);
    EXPECT_EQ(box.text(), QStringLiteral("12 345 12678"));
    box.undo();
    EXPECT_EQ(box.text(), QStringLiteral("12 345 678"));

    drag(x("1"), Qt::NoModifier); // onto itself: nothing moves
    EXPECT_EQ(box.text(), QStringLiteral("12 345 678"));

    DropTarget other;
    box.target = &other;
    drag(5, Qt::NoModifier);
    EXPECT_EQ(other.received, QStringLiteral("12"));
    EXPECT_EQ(box.text(), QStringLiteral(" 345 678"));
    box.undo();
    EXPECT_EQ(box.text(), QStringLiteral("12 345 678"));
    box.target = nullptr;

    // Pressed and released without moving: a click, the cursor goes there.
    box.setSelection(0, 2);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, pointOn(0, x("1")));
    EXPECT_EQ(box.selectedText(), QString());
    EXPECT_EQ(box.cursorPosition(), 1);
}

// A drag out to another program that moves the text takes it out of the box
// only from where it still is: the drag loop runs events, and an edit then
// (an input method's late commit, an assistive tool) shifts or changes it.
TEST_F(TextBoxTest, DragOutMovesOnlyTheTextStillWhereItWas)
{
    struct Case {
        const char* name;
        std::function<void(TextBox&)> edit;
        QString expected;
    };
    const Case cases[] = {
        {"no edit", [](TextBox&) {}, QStringLiteral("12345 ")},
        {"text typed before it: found again", [](TextBox& b) { b.replace(0, 0, QStringLiteral("XY")); },
         QStringLiteral("XY12345 ")},
        {"text typed after it", [](TextBox& b) { b.replace(11, 11, QStringLiteral("!")); }, QStringLiteral("12345 !")},
        {"an edit inside it: it stays", [](TextBox& b) { b.replace(7, 8, QStringLiteral("Z")); },
         QStringLiteral("12345 6Z890")},
        {"the text replaced: it stays", [](TextBox& b) { b.replace(0, 11, QStringLiteral("abc")); },
         QStringLiteral("abc")},
        {"two edits: not followed, it stays",
         [](TextBox& b) {
             b.replace(0, 0, QStringLiteral("X"));
             b.replace(0, 0, QStringLiteral("Y"));
         },
         QStringLiteral("YX12345 67890")},
    };
    DropTarget other;
    box.target = &other;
    const int from = box.fontMetrics().horizontalAdvance(QStringLiteral("12345 6"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setText(box, QStringLiteral("12345 67890"));
        box.setSelection(6, 11);
        box.whileDragging = [&] { c.edit(box); };
        QTest::mousePress(box.viewport(), Qt::LeftButton, {}, pointOn(0, from));
        QTest::mouseMove(box.viewport(), pointOn(0, from + 3 * QApplication::startDragDistance()));
        QTest::mouseRelease(box.viewport(), Qt::LeftButton, {}, pointOn(0, 5));
        EXPECT_EQ(other.received, QStringLiteral("67890"));
        EXPECT_EQ(box.text(), c.expected);
    }
    box.whileDragging = nullptr;
    box.target = nullptr;
}

// Text dropped from another program goes where it is dropped, selected.
TEST_F(TextBoxTest, TakesTextDroppedFromOutside)
{
    setText(box, QStringLiteral("12 345"));
    QMimeData carried;
    carried.setText(QStringLiteral("9\r\n8"));
    const QPoint at = pointOn(0, box.fontMetrics().horizontalAdvance(QStringLiteral("12")));
    QDragEnterEvent enter(at, Qt::CopyAction, &carried, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box.viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &carried, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box.viewport(), &drop);
    EXPECT_EQ(box.text(), QStringLiteral("129\n8 345"));
    EXPECT_EQ(box.selectedText(), QStringLiteral("9\n8"));
    box.undo();
    EXPECT_EQ(box.text(), QStringLiteral("12 345"));

    // Offered as UTF-8 bytes too, the bytes are decoded as a file's are:
    // one that is not UTF-8 is read as Windows-1252, not lost to a U+FFFD.
    QMimeData offered;
    offered.setText(QStringLiteral("7\uFFFD5"));
    offered.setData(QStringLiteral("text/plain;charset=utf-8"),
                    QByteArray("7\x80"
                               "5"));
    QDragEnterEvent enterBytes(at, Qt::CopyAction, &offered, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box.viewport(), &enterBytes);
    QDropEvent dropBytes(at, Qt::CopyAction, &offered, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box.viewport(), &dropBytes);
    EXPECT_EQ(box.text(), QStringLiteral("127\u20AC5 345"));
}

// A big text is decoded with room for the gap the box opens when it takes
// the text over, so that 200 MB are not copied there and then: the decoder's
// room and the box's first gap are set apart, and this holds them together.
TEST_F(TextBoxTest, TakesABigDecodedTextWithoutCopyingIt)
{
    QString text = decodeText(QByteArray(qsizetype(2) << 20, '7')).text;
    const qsizetype capacity = text.capacity();
    box.replaceAll(std::move(text));
    EXPECT_EQ(box.text().capacity(), capacity) << "the box grew the text's buffer";
}

TEST_F(TextBoxTest, TripleClickTakesTheLine)
{
    setText(box, QStringLiteral("12 345\n67 89\n0"));
    const QPoint onSecond = pointOn(1, box.fontMetrics().horizontalAdvance(QStringLiteral("67 8")));
    QTest::mouseDClick(box.viewport(), Qt::LeftButton, {}, onSecond);
    EXPECT_EQ(box.selectedText(), QStringLiteral("89"));
    QTest::mousePress(box.viewport(), Qt::LeftButton, {}, onSecond);
    QTest::mouseRelease(box.viewport(), Qt::LeftButton, {}, onSecond);
    EXPECT_EQ(box.selectedText(), QStringLiteral("67 89\n"));
}

// A drag held below the box goes on selecting, scrolling down as it goes.
TEST_F(TextBoxTest, DragHeldPastTheBottomScrollsOn)
{
    QString lines;
    for (int i = 0; i < 200; ++i)
        lines += QStringLiteral("%1\n").arg(i);
    setText(box, lines);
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
    setText(box, QStringLiteral("12345 67890\n12345"));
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
    setText(box, QStringLiteral("ab"));
    key(Qt::Key_End);
    QInputMethodEvent event;
    event.setCommitString(QStringLiteral("\u00E9\u00E8"));
    QApplication::sendEvent(&box, &event);
    EXPECT_EQ(box.text(), QStringLiteral("ab\u00E9\u00E8"));
    EXPECT_EQ(box.inputMethodQuery(Qt::ImCursorPosition).toInt(), 4);
}

// What an input method composes shows at the cursor, underlined, with its
// cursor inside, and is not yet text; the commit replaces it with text.
TEST_F(TextBoxTest, InputMethodCompositionShowsUntilItsCommit)
{
    setText(box, QStringLiteral("12\n34"));
    box.setSelection(1, 1);
    const QImage before = box.viewport()->grab().toImage();
    const int caretX = box.inputMethodQuery(Qt::ImCursorRectangle).toRect().x();

    QTextCharFormat underlined;
    underlined.setFontUnderline(true);
    const QString composing = QStringLiteral("\u304B\u3093");
    QInputMethodEvent preedit(
        composing, {{QInputMethodEvent::TextFormat, 0, 2, underlined}, {QInputMethodEvent::Cursor, 1, 1, {}}});
    QApplication::sendEvent(&box, &preedit);
    EXPECT_EQ(box.text(), QStringLiteral("12\n34"));
    const QImage shown = box.viewport()->grab().toImage();
    EXPECT_NE(shown, before);
    const int composingCaretX = box.inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    EXPECT_GT(composingCaretX, caretX); // inside the composition, after its first character
    EXPECT_LT(composingCaretX, caretX + box.fontMetrics().horizontalAdvance(composing));
    EXPECT_EQ(box.inputMethodQuery(Qt::ImSurroundingText).toString(), QStringLiteral("12"));
    EXPECT_EQ(box.inputMethodQuery(Qt::ImCursorPosition).toInt(), 1);

    // Without the underline the same composition draws differently.
    QInputMethodEvent plain(
        composing, {{QInputMethodEvent::TextFormat, 0, 2, QTextCharFormat()}, {QInputMethodEvent::Cursor, 1, 1, {}}});
    QApplication::sendEvent(&box, &plain);
    EXPECT_NE(box.viewport()->grab().toImage(), shown);

    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("\u6F22"));
    QApplication::sendEvent(&box, &commit);
    EXPECT_EQ(box.text(), QStringLiteral("1\u6F222\n34"));
    EXPECT_EQ(box.cursorPosition(), 2);
    // Nothing of the composition is left: the box looks as if it had been typed.
    const QImage committed = box.viewport()->grab().toImage();
    setText(box, box.text()); // its own text, kept
    box.setSelection(2, 2);
    EXPECT_EQ(committed, box.viewport()->grab().toImage());
}

// Clipboard data that notes whether the hourglass shows while it is fetched,
// as another program's megabytes would be.
class WatchedData : public QMimeData {
public:
    explicit WatchedData(bool* busy) : busy_(busy) { setText(QStringLiteral("12")); }

protected:
    QVariant retrieveData(const QString& type, QMetaType as) const override
    {
        const QCursor* pointer = QGuiApplication::overrideCursor();
        *busy_ = pointer != nullptr && pointer->shape() == Qt::WaitCursor;
        return QMimeData::retrieveData(type, as);
    }

private:
    bool* busy_;
};

TEST_F(TextBoxTest, ShowsTheHourglassWhilePastingOrDropping)
{
    bool busy = false;
    QApplication::clipboard()->setMimeData(new WatchedData(&busy));
    box.paste();
    EXPECT_TRUE(busy);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(box.text(), QStringLiteral("12"));

    busy = false;
    WatchedData carried(&busy);
    QDragEnterEvent enter(pointOn(0, 0), Qt::CopyAction, &carried, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box.viewport(), &enter);
    busy = false;
    QDropEvent drop(pointOn(0, 0), Qt::CopyAction, &carried, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box.viewport(), &drop);
    EXPECT_TRUE(busy);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(box.text(), QStringLiteral("1212"));
}

// The context menu offers what can be done now, and its commands work.
TEST_F(TextBoxTest, ContextMenuOffersTheEditingCommands)
{
    setText(box, QStringLiteral("12 345"));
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

    EXPECT_EQ(offered, QStringList({"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All", "Select Column"}));
    EXPECT_EQ(enabled, QStringList({"Cut", "Copy", "Paste", "Delete", "Select All", "Select Column"}));
    EXPECT_EQ(box.text(), QStringLiteral(" 345"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("12"));
}

// What the window listens to: a signal when the text changes, when the
// cursor moves and when the selection changes, each once per change.
TEST_F(TextBoxTest, SignalsTextCursorAndSelectionChanges)
{
    setText(box, QStringLiteral("12 345"));
    QSignalSpy text(&box, &TextBox::textChanged);
    QSignalSpy cursor(&box, &TextBox::cursorPositionChanged);
    QSignalSpy selection(&box, &TextBox::selectionChanged);

    key(Qt::Key_End);
    EXPECT_EQ(std::tuple(text.size(), cursor.size(), selection.size()), std::tuple(0, 1, 0));
    key(Qt::Key_Left, Qt::ShiftModifier, 2);
    EXPECT_EQ(std::tuple(text.size(), cursor.size(), selection.size()), std::tuple(0, 3, 2));
    EXPECT_TRUE(box.hasSelection());
    EXPECT_EQ(box.selectionRanges(), (std::vector<TextRange>{{4, 6}}));
    EXPECT_EQ(box.textRange(4, 6), QStringLiteral("45"));
    QTest::keyClicks(&box, QStringLiteral("7"));
    EXPECT_EQ(std::tuple(text.size(), cursor.size(), selection.size()), std::tuple(1, 4, 3));
    EXPECT_FALSE(box.hasSelection());
    EXPECT_TRUE(box.selectionRanges().empty());
    EXPECT_EQ(box.text(), QStringLiteral("12 37"));
}

// Select Column (Alt+C): the cell the cursor is in, on every line that has
// that many tab-separated cells, as one selection of many ranges.
TEST_F(TextBoxTest, SelectColumnTakesTheCellOnEveryLine)
{
    const QString table = QStringLiteral("Year\tAmount\tNote\n2024\t1,234.50\tpaid\n2025\t17\nno cells\n\t\t");
    setText(box, table);
    box.setSelection(7, 7); // in "Amount"
    QSignalSpy selection(&box, &TextBox::selectionChanged);
    key(Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(selection.size(), 1);
    ASSERT_TRUE(box.hasSelection());
    EXPECT_EQ(box.selectionRanges(), (std::vector<TextRange>{{5, 11}, {22, 30}, {41, 43}, {54, 54}}));
    EXPECT_EQ(box.selectedText(), QStringLiteral("Amount\n1,234.50\n17\n\n"));
    EXPECT_EQ(box.text(), table);
    EXPECT_TRUE(box.accessibleDescription().contains(QStringLiteral("Column 2")));
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("Amount\n1,234.50\n17\n\n"));

    // Drawn like a selection: the cells of the lines in view in the highlight.
    const QColor highlight = box.palette().color(QPalette::Highlight);
    const QImage drawn = box.viewport()->grab().toImage();
    int highlighted = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            highlighted += drawn.pixelColor(x, y) == highlight ? 1 : 0;
    EXPECT_GT(highlighted, 3 * box.fontMetrics().height());
}

// Anything that ends a selection ends a column, and no key deletes its
// cells: Delete and Backspace only end it, typing and paste go in at the
// cursor, a click moves the cursor.
TEST_F(TextBoxTest, ColumnEndsAsAnySelectionEndsAndKeepsItsCells)
{
    const QString table = QStringLiteral("a\t1\nb\t2");
    struct Case {
        const char* name;
        std::function<void()> act;
        QString expected;
    };
    const Case cases[] = {
        {"Delete", [&] { key(Qt::Key_Delete); }, table},
        {"Backspace", [&] { key(Qt::Key_Backspace); }, table},
        {"Cut copies and keeps", [&] { key(Qt::Key_X, Qt::ControlModifier); }, table},
        {"typing", [&] { QTest::keyClicks(&box, QStringLiteral("9")); }, QStringLiteral("a\t19\nb\t2")},
        {"paste",
         [&] {
             QApplication::clipboard()->setText(QStringLiteral("x"));
             key(Qt::Key_V, Qt::ControlModifier);
         },
         QStringLiteral("a\t1x\nb\t2")},
        {"a click", [&] { QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, pointOn(1, 1)); }, table},
        {"an arrow key", [&] { key(Qt::Key_Left); }, table},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setText(box, table);
        box.setSelection(3, 3); // after "1"
        box.selectColumn();
        ASSERT_EQ(box.selectionRanges().size(), 2U);
        c.act();
        EXPECT_FALSE(box.hasSelection());
        EXPECT_TRUE(box.selectionRanges().empty());
        EXPECT_EQ(box.text(), c.expected);
        EXPECT_TRUE(box.accessibleDescription().isEmpty()); // no column to tell of any more
    }
}

TEST_F(TextBoxTest, SelectColumnOnALineWithoutATabSaysSo)
{
    setText(box, QStringLiteral("a\t1\nno cells here\nb\t2"));
    box.setSelection(0, 4); // a plain selection, then the cursor on a line without a tab
    box.setSelection(6, 6);
    key(Qt::Key_C, Qt::AltModifier);
    EXPECT_FALSE(box.hasSelection());
    EXPECT_TRUE(box.accessibleDescription().contains(QStringLiteral("no tab")));
    EXPECT_EQ(box.text(), QStringLiteral("a\t1\nno cells here\nb\t2"));
}

// Columns line up: every cell of a column starts at one x, past the widest
// cell before it, however long a row's cells are (a version string, a long
// package name), and a click there lands in that column's cell.
TEST_F(TextBoxTest, LinesUpTheCellsOfEachColumn)
{
    struct Case {
        const char* name;
        QStringList rows;
    };
    const Case cases[] = {
        {"short cells", {"a\tb\tc", "1\t2\t3"}},
        {"a long version string",
         {"Package\tVersion\tInstalled-Size\tArchitecture", "libc6\t2.36-9+deb12u4~really.long.version\t12876\tamd64",
          "zlib1g\t1:1.2.13.dfsg-1\t168\tamd64"}},
        {"a long first cell, rows of fewer cells",
         {"libreoffice-style-colibre-extra-long-package-name\t4\t5", "x\t1", "y", "\t\tlast only"}},
        {"capitals and wide letters", {"AVATAR WAVE AAAAAAAAAAAAAAAAAAAA\tWWW\tend", "i\tiii\tend"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setText(box, c.rows.join(u'\n'));
        std::vector<int> starts; // of each column, from the first row that has it
        qsizetype lineStart = 0;
        for (const QString& row : c.rows) {
            qsizetype cellStart = 0;
            for (std::size_t cell = 0; cellStart <= row.size(); ++cell) {
                const int x = box.characterRect(lineStart + cellStart).left();
                if (cell >= starts.size())
                    starts.push_back(x);
                EXPECT_EQ(x, starts[cell]) << "row \"" << row.toStdString() << "\" cell " << cell;
                const qsizetype tab = row.indexOf(u'\t', cellStart);
                if (tab < 0)
                    break;
                // The cell ends before the next column starts.
                EXPECT_LT(box.characterRect(lineStart + tab).left(), box.characterRect(lineStart + tab + 1).left());
                cellStart = tab + 1;
            }
            lineStart += row.size() + 1;
        }
        // A click just right of where a column starts lands in its cell, on
        // every row that has something there.
        for (std::size_t cell = 1; cell < starts.size(); ++cell) {
            lineStart = 0;
            for (int row = 0; row < c.rows.size(); ++row) {
                const QStringList cells = c.rows[row].split(u'\t');
                if (static_cast<qsizetype>(cell) < cells.size() && !cells[static_cast<qsizetype>(cell)].isEmpty()) {
                    QTest::mouseClick(box.viewport(), Qt::LeftButton, {},
                                      QPoint(starts[cell] + 1, pointOn(row, 0).y()));
                    EXPECT_EQ(c.rows[row].left(box.cursorPosition() - lineStart).count(u'\t'),
                              static_cast<qsizetype>(cell))
                        << "row " << row << " column " << cell;
                }
                lineStart += c.rows[row].size() + 1;
            }
        }
    }
}

// A text too big to measure whole lines its columns up over the lines around
// the view, far down as at the top.
TEST_F(TextBoxTest, LinesUpTheColumnsInViewOfABigTable)
{
    QString table;
    for (int i = 0; i < 20000; ++i)
        table +=
            (i == 15000 ? QStringLiteral("a-much-longer-package-name-than-the-rest") : QStringLiteral("pkg%1").arg(i)) +
            QStringLiteral("\t1.%1\t%2\n")
                .arg(i % 7 == 0 ? QStringLiteral("2.3-4+really-long") : QString::number(i))
                .arg(i * 3);
    setText(box, table);
    for (const qsizetype top : {qsizetype{0}, qsizetype{14990}}) {
        SCOPED_TRACE(top);
        box.verticalScrollBar()->setValue(static_cast<int>(top));
        box.viewport()->grab(); // drawn as the user sees it
        std::vector<int> starts;
        for (qsizetype line = top; line < top + 12; ++line) {
            const qsizetype start = box.model().lineStart(line);
            const QString row = box.textRange(start, box.model().lineEnd(line));
            const qsizetype firstTab = row.indexOf(u'\t');
            const qsizetype secondTab = row.indexOf(u'\t', firstTab + 1);
            const std::vector<int> here{box.characterRect(start + firstTab + 1).left(),
                                        box.characterRect(start + secondTab + 1).left()};
            if (starts.empty())
                starts = here;
            EXPECT_EQ(here, starts) << "line " << line;
        }
    }
}

// The stops follow each edit: a cell typed wider pushes its column out on
// every line and Undo brings it back; lines pushed in above a table move its
// lines down, which are then measured as themselves, not as the lines that
// stood there before.
TEST_F(TextBoxTest, TabStopsFollowEdits)
{
    const auto secondColumnAt = [&](qsizetype line) {
        const qsizetype start = box.model().lineStart(line);
        return box.characterRect(start + box.textRange(start, box.model().lineEnd(line)).indexOf(u'\t') + 1).left();
    };
    const auto linedUp = [&](qsizetype first, qsizetype last) {
        for (qsizetype line = first + 1; line <= last; ++line)
            EXPECT_EQ(secondColumnAt(line), secondColumnAt(first)) << "line " << line;
        return secondColumnAt(first);
    };
    setText(box, QStringLiteral("a\tb\nc\td\ne\tf"));
    const int narrow = linedUp(0, 2);

    const QString wider = QStringLiteral("ccccccccc");
    box.setSelection(5, 5); // after "c"
    QTest::keyClicks(&box, wider);
    const int wide = linedUp(0, 2);
    EXPECT_GT(wide, narrow);
    box.undo();
    EXPECT_EQ(linedUp(0, 2), narrow);
    box.redo();
    EXPECT_EQ(linedUp(0, 2), wide);

    box.setSelection(0, 0);
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_EQ(linedUp(2, 4), wide);
    const qsizetype typed = box.model().lineStart(3) + 1;
    box.setSelection(typed, typed + wider.size());
    QTest::keyClick(&box, Qt::Key_Delete);
    EXPECT_EQ(linedUp(2, 4), narrow);
}

// What a fuzz of the box's keys, clicks and menu found wrong with a column:
// one row a finding. After each action the selection is one thing, a
// column or a plain range, never both, and Copy and Delete act on what is
// shown: a cursor move ends the column, Shift with it starts a plain
// selection from the cursor, and the menu's Delete ends it as the key does.
TEST_F(TextBoxTest, ColumnFaultsAFuzzFound)
{
    const QString table = QStringLiteral("a\tb\tc\n1\t2\t3\n4\t5\t6\n");
    const auto menuDelete = [&] {
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            for (QAction* action : menu->actions())
                if (action->text().startsWith(QStringLiteral("Delete")))
                    action->trigger();
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, pointOn(1, 1), box.viewport()->mapToGlobal(pointOn(1, 1)));
        QApplication::sendEvent(box.viewport(), &event);
    };
    struct Case {
        const char* name;
        std::function<void()> act;
        std::vector<TextRange> selected; // after the act
        QString afterDelete;             // after the Delete key then
    };
    const QString twoDeleted = QStringLiteral("a\tb\tc\n1\t5\t6\n");
    const Case cases[] = {
        {"Down ends the column", [&] { key(Qt::Key_Down); }, {}, QStringLiteral("a\tb\tc\n1\t2\t3\n4\t\t6\n")},
        {"Up ends the column", [&] { key(Qt::Key_Up); }, {}, QStringLiteral("a\t\tc\n1\t2\t3\n4\t5\t6\n")},
        {"Page Down ends the column", [&] { key(Qt::Key_PageDown); }, {}, table},
        {"Page Up ends the column", [&] { key(Qt::Key_PageUp); }, {}, QStringLiteral("\tb\tc\n1\t2\t3\n4\t5\t6\n")},
        {"Shift+Down selects from the cursor instead",
         [&] { key(Qt::Key_Down, Qt::ShiftModifier); },
         {{8, 14}},
         twoDeleted},
        {"Shift+Up selects from the cursor instead",
         [&] { key(Qt::Key_Up, Qt::ShiftModifier); },
         {{2, 8}},
         QStringLiteral("a\t2\t3\n4\t5\t6\n")},
        {"the menu's Delete ends the column as the key does",
         menuDelete,
         {},
         QStringLiteral("a\tb\tc\n1\t\t3\n4\t5\t6\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setText(box, table);
        box.setSelection(8, 8); // on "2"
        key(Qt::Key_C, Qt::AltModifier);
        ASSERT_EQ(box.selectedColumn(), 1);
        c.act();
        EXPECT_EQ(box.selectedColumn(), -1);
        EXPECT_EQ(box.selectionRanges(), c.selected);
        EXPECT_EQ(box.hasSelection(), !c.selected.empty());
        EXPECT_EQ(box.text(), table); // no move and no menu command takes a cell
        QApplication::clipboard()->setText(QStringLiteral("before"));
        key(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(),
                  c.selected.empty() ? QStringLiteral("before")
                                     : box.textRange(static_cast<qsizetype>(c.selected[0].begin),
                                                     static_cast<qsizetype>(c.selected[0].end)));
        key(Qt::Key_Delete);
        EXPECT_EQ(box.text(), c.afterDelete);
    }
}

// What Select Column said is read as the box's description while its
// column lasts, and no longer once the cursor moves on, whether it chose a
// column or found no tab; the window hears the same words to show them.
TEST_F(TextBoxTest, SelectColumnsWordsLastAsLongAsWhatTheyTellOf)
{
    const QString text = QStringLiteral("a\t1\nno cells here\nb\t2");
    struct Case {
        const char* name;
        qsizetype cursor;
        const char* words;
        std::function<void()> act;
        bool wordsStay;
    };
    const Case cases[] = {
        {"a column, then Copy", 3, "Column 2 selected", [&] { key(Qt::Key_C, Qt::ControlModifier); }, true},
        {"a column, then a click", 3, "Column 2 selected",
         [&] { QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, pointOn(2, 1)); }, false},
        {"no tab, then Copy", 6, "no tab", [&] { key(Qt::Key_C, Qt::ControlModifier); }, true},
        {"no tab, then Right", 6, "no tab", [&] { key(Qt::Key_Right); }, false},
        {"no tab, then Down", 6, "no tab", [&] { key(Qt::Key_Down); }, false},
        {"no tab, then typing", 6, "no tab", [&] { QTest::keyClicks(&box, QStringLiteral("x")); }, false},
        {"no tab, then a click", 6, "no tab",
         [&] { QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, pointOn(0, 1)); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setText(box, text);
        box.setSelection(c.cursor, c.cursor);
        QSignalSpy told(&box, &TextBox::columnTold);
        key(Qt::Key_C, Qt::AltModifier);
        ASSERT_EQ(told.size(), 1);
        const QString words = told.front().front().toString();
        EXPECT_TRUE(words.contains(QLatin1String(c.words))) << words.toStdString();
        EXPECT_EQ(box.accessibleDescription(), words);
        c.act();
        EXPECT_EQ(box.accessibleDescription(), c.wordsStay ? words : QString());
    }
}

// A paste replaces the selection, keeps the line breaks (as "\n") and
// undoes in one step.
TEST(TextBoxClipboard, PasteReplacesTheSelectionKeepingLineBreaks)
{
    TextBox box(nullptr);
    setText(box, QStringLiteral("12 old 34"));
    box.setSelection(3, 6);
    QApplication::clipboard()->setText(QStringLiteral("5\r\n6\r7"));
    box.paste();
    EXPECT_EQ(box.text(), QStringLiteral("12 5\n6\n7 34"));
    EXPECT_EQ(box.lineCount(), 3);
    box.undo();
    EXPECT_EQ(box.text(), QStringLiteral("12 old 34"));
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

// Alt+C selects a column in the window too, whatever the window's captions:
// none of its access keys is C, and the text box takes Alt+C before any could.
TEST(TextBoxInTheWindow, AltCSelectsTheColumn)
{
    Form1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    auto* text = form.findChild<TextBox*>(QStringLiteral("Text1"));
    ASSERT_NE(text, nullptr);
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            EXPECT_NE(QKeySequence::mnemonic(button->text()), QKeySequence(Qt::ALT | Qt::Key_C))
                << button->text().toStdString();
        }
    }
    text->setFocus();
    setText(*text, QStringLiteral("Item\tSize\nx\t12\ny\t345"));
    text->setSelection(6, 6);
    QTest::keyClick(text, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(text->selectedText(), QStringLiteral("Size\n12\n345\n"));
}

} // namespace
} // namespace vorlind::textbox
