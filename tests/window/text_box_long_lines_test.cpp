#include "text_box_fixture.h"

#include "tests/support/text_box_set_up.h"
#include "window/textbox/text_box_lines.h"

#include <QKeyEvent>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <vector>

// Long and wide text: scrolling, and lines past the length the box lays out
// whole (4,096 characters), where it measures by characters and draws in
// pieces: clicks, surrogate pairs at a chunk's edge, right-to-left text.
namespace vorlind::textbox {
namespace {

// Far down and far across: the scroll bars reach, and the cursor stays in
// view after every move and edit.
TEST_F(TextBoxTest, KeepsTheCursorInViewOnLongAndWideText)
{
    QString lines;
    for (int i = 0; i < 5000; ++i)
        lines += QStringLiteral("%1,234.56\n").arg(i);
    lines += QString(300, u'7');
    setText(box, lines);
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
    setText(box, shortLine + u'\n' + longLine + u'\n' + shortLine);
    const qsizetype longStart = shortLine.size() + 1;
    for (const qsizetype position :
         {qsizetype{0}, qsizetype{3}, shortLine.size(), longStart, longStart + 4, longStart + 4097, longStart + 9000,
          longStart + longLine.size(), longStart + longLine.size() + 5}) {
        SCOPED_TRACE(position);
        box.setSelection(position, position);
        const QRect cursor = box.inputMethodQuery(Qt::ImCursorRectangle).toRect().translated(-box.viewport()->pos());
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

// Where the cursor is in the text's own coordinates (not the view's).
int caretX(const TextBox& box)
{
    return box.inputMethodQuery(Qt::ImCursorRectangle).toRect().x() + box.horizontalScrollBar()->value();
}

// A long line of characters outside the BMP: the box splits it into even
// chunks (a third of the line each here, edges near columns 3,334 and 6,667,
// each moved off a pair) and lays it out in pieces (one edge at 4,096). No
// click and no Up or Down near any of those edges puts the cursor between the
// two halves of a pair, and Backspace takes a whole character.
TEST_F(TextBoxTest, NeverPutsTheCursorInsideASurrogatePairNearAChunkEdge)
{
    QString line = QStringLiteral("a");
    while (line.size() < 10001)
        line += QStringLiteral("\U0001F600");
    ASSERT_TRUE(line[4096].isLowSurrogate());
    setText(box, line + u'\n' + line);
    const qsizetype second = line.size() + 1;
    const auto whole = [&](qsizetype p) {
        return !(p > 0 && p < box.text().size() && box.text()[p].isLowSurrogate() &&
                 box.text()[p - 1].isHighSurrogate());
    };

    for (const qsizetype column :
         {3329, 3331, 3333, 3335, 3337, 3339, 4091, 4093, 4095, 4097, 4099, 4101, 6663, 6665, 6667, 6669, 6671, 6673}) {
        SCOPED_TRACE(column);
        box.setSelection(column, column);
        const QRect cursor = box.inputMethodQuery(Qt::ImCursorRectangle).toRect().translated(-box.viewport()->pos());
        for (const int dx : {-7, -3, -1, 0, 1, 3, 7}) {
            QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, cursor.center() + QPoint(dx, 0));
            EXPECT_TRUE(whole(box.cursorPosition())) << "click at " << dx;
            if (dx == 0) {
                EXPECT_EQ(box.cursorPosition(), column);
            }
        }
        box.setSelection(second + column, second + column);
        key(Qt::Key_Up);
        EXPECT_EQ(box.cursorPosition(), column);
        key(Qt::Key_Down);
        EXPECT_EQ(box.cursorPosition(), second + column);
    }

    box.setSelection(4097, 4097);
    key(Qt::Key_Backspace);
    key(Qt::Key_Backspace);
    const QString& text = box.text();
    for (qsizetype i = 0; i < text.size(); ++i) {
        ASSERT_EQ(text[i].isHighSurrogate(), i + 1 < text.size() && text[i + 1].isLowSurrogate()) << i;
        ASSERT_EQ(text[i].isLowSurrogate(), i > 0 && text[i - 1].isHighSurrogate()) << i;
    }
}

// A long line's characters are measured as they are drawn, control
// characters too (U+0000 fills the lines of a UTF-16 file read as UTF-8):
// far along such a line the caret sits where the text before it ends when
// laid out whole, with no drift from a width measured one way and drawn
// another.
TEST_F(TextBoxTest, MeasuresALongLinesControlCharactersAsTheyAreDrawn)
{
    struct Case {
        const char* name;
        QString unit;
    };
    const Case cases[] = {
        {"digits and U+0000, as UTF-16 read as UTF-8", QStringLiteral("1") + QChar(0)},
        {"only U+0000", QString(QChar(0))},
        {"other control characters", QString(QChar(1)) + QChar(0x1F) + QChar(0x7F) + u'x'},
        {"capitals, which kerning would move", QStringLiteral("AVAW")},
    };
    QFont drawn = box.font();
    drawn.setKerning(false);
    const QFontMetricsF metrics(drawn);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString line = c.unit.repeated(12000 / c.unit.size());
        setText(box, line);
        const qsizetype column = 11000;
        box.setSelection(column, column);
        const int left = box.characterRect(0).left();
        EXPECT_NEAR(box.characterRect(column).left() - left, metrics.horizontalAdvance(line.left(column)), 2.0);
    }
}

// Typing on a long line patches the measure of the chunks the edit touches
// and moves the rest along: after edits of every kind across chunk edges,
// with wide characters and surrogate pairs, every caret is drawn where a
// box given the same text afresh draws it, and a click there finds it.
TEST_F(TextBoxTest, PlacesTheCursorAsAFreshBoxDoesAfterEditsOnALongLine)
{
    QString line;
    while (line.size() < 20000)
        line += QStringLiteral("1,234.5 \u6F22\u5B57 \U0001F600 wide ");
    setText(box, QStringLiteral("12\n") + line + QStringLiteral("\n34"));
    const qsizetype start = 3;
    const auto at = [&](qsizetype column) { box.setSelection(start + column, start + column); };
    const auto type = [&](const QString& text) { // as a keyboard would, one character a key
        for (qsizetype i = 0; i < text.size(); i = lines::nextPosition(text, i)) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                            text.sliced(i, lines::nextPosition(text, i) - i));
            QApplication::sendEvent(&box, &press);
        }
    };

    at(4000);
    type(QStringLiteral("77 \u6F22\U0001F603"));
    box.replace(start + 4096, start + 4096, QStringLiteral("\U0001F600x\U0001F601"));
    at(8003);
    key(Qt::Key_Backspace, Qt::NoModifier, 3);
    key(Qt::Key_Delete, Qt::NoModifier, 2);
    box.replace(start + 3990, start + 8010, QString());              // across a chunk's edge
    box.replace(start + 100, start + 100, QString(9000, u'\u00E9')); // a chunk's worth and more
    box.replace(start + 12001, start + 12001, QStringLiteral("\U0001F602"));
    at(0);
    type(QStringLiteral("5"));
    box.undo();
    box.undo();
    box.redo();
    at(box.text().indexOf(u'\n', start) - start); // the line's end
    type(QStringLiteral("8 \u5B57"));
    key(Qt::Key_Backspace);

    TextBox fresh(nullptr);
    fresh.resize(box.size());
    fresh.show();
    setText(fresh, box.text());
    const qsizetype length = box.text().indexOf(u'\n', start) - start;
    ASSERT_GT(length, 20000);
    EXPECT_EQ(box.horizontalScrollBar()->maximum(), fresh.horizontalScrollBar()->maximum());
    for (qsizetype column = 0; column <= length; column += 7) {
        const qsizetype position = start + column;
        box.setSelection(position, position);
        fresh.setSelection(position, position);
        ASSERT_EQ(box.cursorPosition(), fresh.cursorPosition());
        ASSERT_EQ(caretX(box), caretX(fresh)) << "at column " << column;
        if (column % 1001 < 7) {
            const QRect cursor =
                box.inputMethodQuery(Qt::ImCursorRectangle).toRect().translated(-box.viewport()->pos());
            QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, cursor.center());
            EXPECT_EQ(box.cursorPosition(), position) << "click at column " << column;
        }
    }
}

// Right-to-left text reads right to left however far along a line: past
// column 4,096 each next letter of a Hebrew word lies left of the one
// before, the digits of a number in it run left to right, and a click
// finds each character where it is drawn; in a left-to-right line a Hebrew
// word far along still reads right to left.
TEST_F(TextBoxTest, LaysOutRightToLeftTextOnLinesOfAnyLength)
{
    const QString word = QStringLiteral("\u05E9\u05DC\u05D5\u05DD"); // four letters
    QString rightToLeft;
    while (rightToLeft.size() < 12000)
        rightToLeft += word + QStringLiteral(" 123 ");
    QString leftToRight;
    while (leftToRight.size() < 12000)
        leftToRight += leftToRight.size() > 6000 && leftToRight.size() < 6010 ? word + u' ' : QStringLiteral("total ");
    setText(box, rightToLeft + u'\n' + leftToRight);
    const qsizetype secondLine = rightToLeft.size() + 1;

    struct Case {
        const char* name;
        qsizetype position; // of a run of at least three characters
        bool readsRightToLeft;
    };
    const qsizetype farWord = rightToLeft.indexOf(word, 9000);
    const qsizetype farNumber = rightToLeft.indexOf(QStringLiteral("123"), 9000);
    const Case cases[] = {
        {"a word near the start", rightToLeft.indexOf(word, 10), true},
        {"a word past 4,096", farWord, true},
        {"a word past a chunk edge", rightToLeft.indexOf(word, 8192), true},
        {"a number past 4,096", farNumber, false},
        {"a word in a left-to-right line", secondLine + leftToRight.indexOf(word), true},
        {"left-to-right text", secondLine + 9000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> xs;
        for (qsizetype p = c.position + 1; p < c.position + 3; ++p) {
            box.setSelection(p, p);
            xs.push_back(caretX(box));
            const QRect cursor =
                box.inputMethodQuery(Qt::ImCursorRectangle).toRect().translated(-box.viewport()->pos());
            QTest::mouseClick(box.viewport(), Qt::LeftButton, {}, cursor.center());
            EXPECT_EQ(box.cursorPosition(), p);
        }
        if (c.readsRightToLeft)
            EXPECT_GT(xs[0], xs[1]);
        else
            EXPECT_LT(xs[0], xs[1]);
    }

    // The right-to-left line starts at its right end.
    box.setSelection(0, 0);
    const int start = caretX(box);
    box.setSelection(rightToLeft.size(), rightToLeft.size());
    EXPECT_GT(start, caretX(box));
}

} // namespace
} // namespace vorlind::textbox
