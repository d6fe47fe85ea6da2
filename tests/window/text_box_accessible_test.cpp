/*
 * Drives a shown TextBox through Qt's accessibility interfaces as an assistive tool would: text by
 * character, word and line, the caret and selection, character rectangles, and edits made through
 * the editable interface. SetUp fetches the text and editable interfaces and installs listen as
 * the update handler, which writes text events into the global heard list; TearDown puts the
 * previous handler back. The event tests need the platform accessibility switched on, which takes
 * Qt's private headers, and skip without them.
 */
#include "tests/support/text_box_set_up.h"
#include "window/textbox/text_box.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QScopeGuard>
#include <QTest>

#include <gtest/gtest.h>

#ifdef VORLIND_HAVE_PLATFORM_ACCESSIBILITY
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#endif

#include <vector>

namespace vorlind::textbox {
namespace {

// What an assistive tool hears: each event's type, position and texts.
struct Heard {
    QAccessible::Event type;
    int position;
    // For a selection event this holds the selection's end written as a number, so one struct
    // carries every kind of event heard.
    QString removed;
    QString inserted;

    // Defaulted so that whole vectors of events compare with a single EXPECT_EQ.
    bool operator==(const Heard&) const = default;
};

// Lets GoogleTest show a failing event as its type, position and texts rather than as raw bytes.
void PrintTo(const Heard& heard, std::ostream* os)
{
    *os << "{event " << heard.type << " at " << heard.position << " removed \"" << heard.removed.toStdString()
        << "\" inserted \"" << heard.inserted.toStdString() << "\"}";
}

// Global because an update handler is a plain function pointer and cannot carry state of its own.
std::vector<Heard> heard;

// Records only the five text events the tests look at; every other event falls to default and is
// dropped, so expected lists name only these.
void listen(QAccessibleEvent* event)
{
    switch (event->type()) {
    case QAccessible::TextInserted: {
        auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
        heard.push_back({event->type(), inserted->changePosition(), {}, inserted->textInserted()});
        break;
    }
    case QAccessible::TextRemoved: {
        auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
        heard.push_back({event->type(), removed->changePosition(), removed->textRemoved(), {}});
        break;
    }
    case QAccessible::TextUpdated: {
        auto* updated = static_cast<QAccessibleTextUpdateEvent*>(event);
        heard.push_back({event->type(), updated->changePosition(), updated->textRemoved(), updated->textInserted()});
        break;
    }
    case QAccessible::TextSelectionChanged: {
        auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
        // A "1" in an expected list's removed slot therefore means a selection ending at offset 1.
        heard.push_back({event->type(), selection->selectionStart(), QString::number(selection->selectionEnd()), {}});
        break;
    }
    case QAccessible::TextCaretMoved:
        heard.push_back({event->type(), static_cast<QAccessibleTextCursorEvent*>(event)->cursorPosition(), {}, {}});
        break;
    default:
        break;
    }
}

// What textAtOffset (or before, after) gives, with its range.
struct Found {
    QString text;
    int start;
    int end;
    bool operator==(const Found&) const = default;
};

void PrintTo(const Found& found, std::ostream* os)
{
    *os << '"' << found.text.toStdString() << "\" [" << found.start << ", " << found.end << ')';
}

// A text box shown with the focus, its accessible text interfaces at hand,
// and every event it sends written down.
class TextBoxAccessibleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        box.resize(300, 200);
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
        box.setFocus();
        accessible = QAccessible::queryAccessibleInterface(&box);
        ASSERT_NE(accessible, nullptr);
        text = accessible->textInterface();
        editable = accessible->editableTextInterface();
        ASSERT_NE(text, nullptr);
        ASSERT_NE(editable, nullptr);
        // heard is cleared after the handler goes in, dropping whatever an earlier test left in
        // the global list.
        previous = QAccessible::installUpdateHandler(listen);
        heard.clear();
    }

    // Restores the handler saved in SetUp, so later events reach whatever handled them before.
    void TearDown() override { QAccessible::installUpdateHandler(previous); }

    // Calls textAtOffset, textBeforeOffset or textAfterOffset through a member pointer and packs
    // the returned text with the start and end it wrote, so a case table can name the method as
    // data.
    template <typename Ask>
    Found ask(Ask how, int offset, QAccessible::TextBoundaryType boundary) const
    {
        Found found{{}, 0, 0};
        found.text = (text->*how)(offset, boundary, &found.start, &found.end);
        return found;
    }

    TextBox box{nullptr};
    QAccessibleInterface* accessible = nullptr;
    QAccessibleTextInterface* text = nullptr;
    QAccessibleEditableTextInterface* editable = nullptr;
    QAccessible::UpdateHandler previous = nullptr;
};

TEST_F(TextBoxAccessibleTest, ReadsTheTextByCharacterWordAndLine)
{
    // Offsets: the first line is 0 to 9 with its newline, the second 9 to 17, the emoji takes 17
    // and 18 as a surrogate pair, x is 19, and the text ends at 20.
    setText(box, QStringLiteral("12 345,6\nsum 789\n\U0001F600x"));
    EXPECT_EQ(accessible->text(QAccessible::Value), box.text());
    EXPECT_EQ(text->characterCount(), box.text().size());
    EXPECT_EQ(text->text(3, 8), QStringLiteral("345,6"));

    const auto at = &QAccessibleTextInterface::textAtOffset;
    const auto before = &QAccessibleTextInterface::textBeforeOffset;
    const auto after = &QAccessibleTextInterface::textAfterOffset;
    using B = QAccessible::TextBoundaryType;
    struct Case {
        const char* name;
        QString (QAccessibleTextInterface::*how)(int, B, int*, int*) const;
        int offset;
        B boundary;
        Found expected;
    };
    // Ranges are half-open. The word after offset 10, inside "sum", is the space at 12 to 13, so a
    // space counts as a word; offset 21 is past the end and gives empty text at -1, -1.
    const Case cases[] = {
        {"line at a middle offset", at, 12, QAccessible::LineBoundary, {QStringLiteral("sum 789\n"), 9, 17}},
        {"line at its start", at, 9, QAccessible::LineBoundary, {QStringLiteral("sum 789\n"), 9, 17}},
        {"line before", before, 12, QAccessible::LineBoundary, {QStringLiteral("12 345,6\n"), 0, 9}},
        {"no line before the first", before, 3, QAccessible::LineBoundary, {{}, -1, -1}},
        {"line after", after, 12, QAccessible::LineBoundary, {QStringLiteral("\U0001F600x"), 17, 20}},
        {"the last line at the end", at, 20, QAccessible::LineBoundary, {QStringLiteral("\U0001F600x"), 17, 20}},
        {"word at", at, 14, QAccessible::WordBoundary, {QStringLiteral("789"), 13, 16}},
        {"word after", after, 10, QAccessible::WordBoundary, {QStringLiteral(" "), 12, 13}},
        {"word on the line before", at, 4, QAccessible::WordBoundary, {QStringLiteral("345,6"), 3, 8}},
        {"a surrogate pair is one character",
         at,
         17,
         QAccessible::CharBoundary,
         {QStringLiteral("\U0001F600"), 17, 19}},
        {"character after a pair", after, 17, QAccessible::CharBoundary, {QStringLiteral("x"), 19, 20}},
        {"character before", before, 19, QAccessible::CharBoundary, {QStringLiteral("\U0001F600"), 17, 19}},
        {"the whole text", at, 5, QAccessible::NoBoundary, {box.text(), 0, 20}},
        {"past the end", at, 21, QAccessible::WordBoundary, {{}, -1, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ask(c.how, c.offset, c.boundary), c.expected);
    }
}

// A character is never half a surrogate pair, whatever grapheme breaks the
// platform's finder reports (Qt 6.4 breaks at every code unit of a family
// emoji next to Thai): every span asked for by character, at every offset,
// starts and ends between whole characters and reads as the text there.
TEST_F(TextBoxAccessibleTest, NeverSplitsASurrogatePairByCharacter)
{
    // A right-to-left mark, a newline, a man, woman and girl joined by zero-width joiners, two
    // Thai characters and a lone emoji: several surrogate pairs beside characters that grapheme
    // finding treats unusually.
    const QString mixed = QStringLiteral("\u200F\n\U0001F468\u200D\U0001F469\u200D\U0001F467\u0E01\u0E33\U0001F600");
    setText(box, mixed);
    // True only when position falls between the high and low halves of one pair; the two ends of
    // the text can never split one.
    const auto splits = [&](int position) {
        return position > 0 && position < mixed.size() && mixed[position - 1].isHighSurrogate() &&
            mixed[position].isLowSurrogate();
    };
    for (const auto how : {&QAccessibleTextInterface::textAtOffset, &QAccessibleTextInterface::textBeforeOffset,
                           &QAccessibleTextInterface::textAfterOffset}) {
        // The offset runs up to mixed.size() inclusive, so the end of the text is asked about too.
        for (int offset = 0; offset <= mixed.size(); ++offset) {
            SCOPED_TRACE(offset);
            const Found found = ask(how, offset, QAccessible::CharBoundary);
            // A negative start means no span exists there, such as before the first character, so
            // there is nothing to check.
            if (found.start < 0)
                continue;
            EXPECT_FALSE(splits(found.start)) << found.start;
            EXPECT_FALSE(splits(found.end)) << found.end;
            // The text returned must be exactly the slice that its own range names.
            EXPECT_EQ(found.text, mixed.sliced(found.start, found.end - found.start));
        }
    }
    // Offset 2 is the man's high surrogate, right after the mark and the newline; the span must
    // hold both halves, so it reaches at least 4.
    const Found first = ask(&QAccessibleTextInterface::textAtOffset, 2, QAccessible::CharBoundary);
    EXPECT_GE(first.end, 4); // the man, whole
    EXPECT_TRUE(first.text.startsWith(QStringLiteral("\U0001F468")));
}

TEST_F(TextBoxAccessibleTest, ReadsAWordFarAlongALongLine)
{
    QString line;
    while (line.size() < 30000)
        line += QStringLiteral("1,234.5 total ");
    setText(box, QStringLiteral("head\n") + line);
    // The 5 skips "head\n"; the search starts at 20000 so the word lies far along the line, and +2
    // lands inside "total" rather than on its edge.
    const int offset = 5 + 20000 + static_cast<int>(line.sliced(20000).indexOf(QStringLiteral("total"))) + 2;
    int start = 0;
    int end = 0;
    EXPECT_EQ(text->textAtOffset(offset, QAccessible::WordBoundary, &start, &end), QStringLiteral("total"));
    EXPECT_EQ(end - start, 5);
    // The line has no newline, so all of it, over 30000 characters, comes back as one line.
    EXPECT_EQ(text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end), line);
}

TEST_F(TextBoxAccessibleTest, CaretSelectionAndWhereCharactersAre)
{
    setText(box, QStringLiteral("12 345\n678"));
    box.setSelection(1, 5);
    // setSelection(1, 5) leaves the caret at its second argument, 5.
    EXPECT_EQ(text->cursorPosition(), 5);
    ASSERT_EQ(text->selectionCount(), 1);
    int start = 0;
    int end = 0;
    text->selection(0, &start, &end);
    EXPECT_EQ(std::pair(start, end), std::pair(1, 5));

    // Offsets 7 to 9 in "12 345\n678" are "67", on the second line.
    text->setSelection(0, 7, 9);
    EXPECT_EQ(box.selectedText(), QStringLiteral("67"));
    text->removeSelection(0);
    EXPECT_EQ(text->selectionCount(), 0);
    text->setCursorPosition(2);
    EXPECT_EQ(box.cursorPosition(), 2);

    // Each character's rectangle finds that character again, on both lines.
    for (const int offset : {0, 3, 5, 7, 9}) {
        SCOPED_TRACE(offset);
        const QRect rect = text->characterRect(offset);
        ASSERT_FALSE(rect.isEmpty());
        // A point a quarter width left of the centre lies in the character's left half, which is
        // expected to map back to its own offset.
        EXPECT_EQ(text->offsetAtPoint(rect.center() - QPoint(rect.width() / 4, 0)), offset);
    }
    // Offset 7 begins the second line, so its rectangle lies wholly below that of offset 0.
    EXPECT_GT(text->characterRect(7).top(), text->characterRect(0).bottom());
    // A point above and left of the viewport lies over no character and gives -1.
    EXPECT_EQ(text->offsetAtPoint(box.viewport()->mapToGlobal(QPoint(-20, -20))), -1);
}

// Edits from the keyboard and from the tool itself are heard as what they
// removed and inserted where, and the caret and selection as they move.
TEST_F(TextBoxAccessibleTest, TellsWhatEachEditAndMoveChanged)
{
#ifdef VORLIND_HAVE_PLATFORM_ACCESSIBILITY
    // As a screen reader would: with no platform listening, Qt sends no events.
    QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    ASSERT_NE(platform, nullptr);
    // The guard switches it off again even when a failed assertion leaves the test early.
    platform->setActive(true);
    const auto switchOff = qScopeGuard([platform] { platform->setActive(false); });
#else
    GTEST_SKIP() << "switching accessibility on headless needs Qt's private headers";
#endif
    using E = QAccessible::Event;
    // Typing "12", then Backspace, then Shift+Left selects the remaining "1" from 0 to 1. The
    // paste replaces it with the clipboard text, its CRLF turned into one newline, leaving the
    // caret at 3. Undo brings back "1", selected, with the caret at 0.
    QTest::keyClicks(&box, QStringLiteral("12"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Left, Qt::ShiftModifier);
    QApplication::clipboard()->setText(QStringLiteral("9\r\n8"));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    const std::vector<Heard> expected{
        {E::TextInserted, 0, {}, QStringLiteral("1")},
        {E::TextCaretMoved, 1, {}, {}},
        {E::TextInserted, 1, {}, QStringLiteral("2")},
        {E::TextCaretMoved, 2, {}, {}},
        {E::TextRemoved, 1, QStringLiteral("2"), {}},
        {E::TextCaretMoved, 1, {}, {}},
        {E::TextSelectionChanged, 0, QStringLiteral("1"), {}},
        {E::TextCaretMoved, 0, {}, {}},
        {E::TextUpdated, 0, QStringLiteral("1"), QStringLiteral("9\n8")},
        {E::TextSelectionChanged, 3, QStringLiteral("3"), {}},
        {E::TextCaretMoved, 3, {}, {}},
        {E::TextUpdated, 0, QStringLiteral("9\n8"), QStringLiteral("1")}, // undo, found by comparing
        {E::TextSelectionChanged, 0, QStringLiteral("1"), {}},
        {E::TextCaretMoved, 0, {}, {}},
    };
    EXPECT_EQ(heard, expected);

    heard.clear();
    // Insert gives "1ab" with the caret at 3; replacing 0 to 2 swaps "1a" for "x", giving "xb";
    // deleting 1 to 2 removes "b".
    editable->insertText(1, QStringLiteral("ab"));
    editable->replaceText(0, 2, QStringLiteral("x"));
    editable->deleteText(1, 2);
    EXPECT_EQ(box.text(), QStringLiteral("x"));
    const std::vector<Heard> edits{
        {E::TextInserted, 1, {}, QStringLiteral("ab")},
        {E::TextSelectionChanged, 3, QStringLiteral("3"), {}},
        {E::TextCaretMoved, 3, {}, {}},
        {E::TextUpdated, 0, QStringLiteral("1a"), QStringLiteral("x")},
        {E::TextCaretMoved, 1, {}, {}},
        {E::TextRemoved, 1, QStringLiteral("b"), {}},
    };
    EXPECT_EQ(heard, edits);
    // Each was a step of its own.
    box.undo();
    box.undo();
    EXPECT_EQ(box.text(), QStringLiteral("1ab"));
    box.undo();
    EXPECT_EQ(box.text(), QStringLiteral("1"));
}

// A column chosen and ended is heard as the selection changing: at the
// cell the cursor is in (the column's cells are then asked for one by
// one), and back to the bare cursor when a key ends it.
TEST_F(TextBoxAccessibleTest, TellsOfAColumnChosenAndEnded)
{
#ifdef VORLIND_HAVE_PLATFORM_ACCESSIBILITY
    QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    ASSERT_NE(platform, nullptr);
    platform->setActive(true);
    const auto switchOff = qScopeGuard([platform] { platform->setActive(false); });
#else
    GTEST_SKIP() << "switching accessibility on headless needs Qt's private headers";
#endif
    using E = QAccessible::Event;
    // Offsets: a 0, tab 1, b 2, newline 3, "1" at 4, tab 5, "22" at 6 and 7, newline 8; the caret
    // at 7 sits inside the second row's second cell.
    setText(box, QStringLiteral("a\tb\n1\t22\n"));
    box.setSelection(7, 7); // in "22"
    heard.clear();
    QTest::keyClick(&box, Qt::Key_C, Qt::AltModifier);
    // The one event reports the cell the cursor is in, 6 to 8, while selectionCount then gives two
    // spans, one for each row's cell in that column.
    EXPECT_EQ(heard, (std::vector<Heard>{{E::TextSelectionChanged, 6, QStringLiteral("8"), {}}}));
    EXPECT_EQ(text->selectionCount(), 2);
    heard.clear();
    // Left ends the column: the selection collapses to 6 to 6 and the caret is reported at 6.
    QTest::keyClick(&box, Qt::Key_Left);
    EXPECT_EQ(
        heard,
        (std::vector<Heard>{{E::TextSelectionChanged, 6, QStringLiteral("6"), {}}, {E::TextCaretMoved, 6, {}, {}}}));
    EXPECT_EQ(text->selectionCount(), 0);
}

} // namespace
} // namespace vorlind::textbox
