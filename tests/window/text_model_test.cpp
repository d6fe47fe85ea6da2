#include "textmodel/text_model.h"

#include "tests/text_model_differential.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace vorlind::textbox {
namespace {

// Where each line starts, counted afresh from the text.
std::vector<qsizetype> lineStartsOf(const QString& text)
{
    std::vector<qsizetype> starts{0};
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == u'\n')
            starts.push_back(i + 1);
    return starts;
}

std::vector<qsizetype> lineStartsOf(const TextModel& model)
{
    std::vector<qsizetype> starts;
    for (qsizetype line = 0; line < model.lineCount(); ++line)
        starts.push_back(model.lineStart(line));
    return starts;
}

qsizetype longestLineOf(const QString& text)
{
    const std::vector<qsizetype> starts = lineStartsOf(text);
    qsizetype longest = 0;
    qsizetype longestLength = -1;
    for (std::size_t line = 0; line < starts.size(); ++line) {
        const qsizetype end = line + 1 < starts.size() ? starts[line + 1] - 1 : text.size();
        if (end - starts[line] > longestLength) {
            longestLength = end - starts[line];
            longest = static_cast<qsizetype>(line);
        }
    }
    return longest;
}

// One edit: the text before, the selection, what is typed or pasted over it.
struct InsertCase {
    const char* name;
    QString before;
    qsizetype anchor;
    qsizetype cursor;
    QString inserted;
    QString after;
    qsizetype cursorAfter;
};

TEST(TextModel, InsertReplacesTheSelectionAndKeepsTheLineIndex)
{
    const InsertCase cases[] = {
        {"into_nothing", "", 0, 0, "12", "12", 2},
        {"line_into_nothing", "", 0, 0, "1\n2\n", "1\n2\n", 4},
        {"at_start", "34", 0, 0, "12", "1234", 2},
        {"at_end_after_newline", "1\n", 2, 2, "2", "1\n2", 3},
        {"newline_splits_a_line", "1234", 2, 2, "\n", "12\n34", 3},
        {"selection_replaced", "12 old 34", 3, 6, "5", "12 5 34", 4},
        {"backward_selection_replaced", "12 old 34", 6, 3, "5", "12 5 34", 4},
        {"selection_over_lines_joins_them", "1\n2\n3\n4", 1, 5, "-", "1-\n4", 2},
        {"selection_over_lines_with_lines_in", "1\n2\n3\n4", 2, 5, "a\nb\nc\nd", "1\na\nb\nc\nd\n4", 9},
        {"whole_text", "1\n2", 0, 3, "x\ny\nz", "x\ny\nz", 5},
        {"crlf_made_newline", "ab", 1, 1, "1\r\n2\r\n", "a1\n2\nb", 5},
        {"lone_cr_made_newline", "", 0, 0, "1\r2\r\r3", "1\n2\n\n3", 6},
        {"empty_over_selection_deletes", "1\n22\n3", 2, 5, "", "1\n3", 2},
    };
    for (const InsertCase& c : cases) {
        SCOPED_TRACE(c.name);
        TextModel model;
        model.setText(c.before);
        model.setCursor(c.anchor);
        model.setCursor(c.cursor, true);
        model.insert(c.inserted);
        EXPECT_EQ(model.text(), c.after);
        EXPECT_EQ(lineStartsOf(model), lineStartsOf(c.after));
        EXPECT_EQ(model.cursor(), c.cursorAfter);
        EXPECT_FALSE(model.hasSelection());
        EXPECT_EQ(model.longestLine(), longestLineOf(c.after));

        model.undo();
        EXPECT_EQ(model.text(), c.before);
        EXPECT_EQ(lineStartsOf(model), lineStartsOf(c.before));
        EXPECT_EQ(model.anchor(), c.anchor);
        EXPECT_EQ(model.cursor(), c.cursor);

        model.redo();
        EXPECT_EQ(model.text(), c.after);
        EXPECT_EQ(lineStartsOf(model), lineStartsOf(c.after));
        EXPECT_EQ(model.cursor(), c.cursorAfter);
    }
}

TEST(TextModel, SetTextMakesLineEndsNewlinesAndForgetsTheHistory)
{
    TextModel model;
    model.insert(QStringLiteral("typed"));
    model.setText(QStringLiteral("1\r\n22\r333\n"));
    EXPECT_EQ(model.text(), QStringLiteral("1\n22\n333\n"));
    EXPECT_EQ(lineStartsOf(model), (std::vector<qsizetype>{0, 2, 5, 9}));
    EXPECT_EQ(model.cursor(), 0);
    EXPECT_FALSE(model.canUndo());
    EXPECT_EQ(model.longestLine(), 2);
}

// Positions to lines and back, at every line's start and end, and past both
// ends of the text.
TEST(TextModel, PositionsMapToLinesAndColumns)
{
    TextModel model;
    model.setText(QStringLiteral("12\n\n345\n"));
    struct Row {
        qsizetype position;
        qsizetype line;
    };
    for (const Row row : {Row{0, 0}, Row{2, 0}, Row{3, 1}, Row{4, 2}, Row{7, 2}, Row{8, 3}})
        EXPECT_EQ(model.lineOf(row.position), row.line) << row.position;
    EXPECT_EQ(model.lineCount(), 4);
    EXPECT_EQ(model.lineEnd(0), 2);
    EXPECT_EQ(model.lineLength(1), 0);
    EXPECT_EQ(model.lineText(2), QStringLiteral("345"));
    EXPECT_EQ(model.lineLength(3), 0);

    model.setCursor(-5);
    EXPECT_EQ(model.cursor(), 0);
    model.setCursor(99);
    EXPECT_EQ(model.cursor(), 8);
}

TEST(TextModel, DeletesTakeTheSelectionOrOneCharacterAndSurrogatePairsWhole)
{
    const QString smile = QString::fromUtf16(u"a\U0001F600b");
    struct Row {
        const char* name;
        QString before;
        qsizetype anchor;
        qsizetype cursor;
        bool backward;
        QString after;
    };
    const Row rows[] = {
        {"backspace_joins_lines", "1\n2", 2, 2, true, "12"},
        {"delete_joins_lines", "1\n2", 1, 1, false, "12"},
        {"backspace_at_start_does_nothing", "12", 0, 0, true, "12"},
        {"delete_at_end_does_nothing", "12", 2, 2, false, "12"},
        {"backspace_takes_selection", "1234", 3, 1, true, "14"},
        {"delete_takes_selection", "1\n2\n3", 2, 4, false, "1\n3"},
        {"backspace_takes_a_surrogate_pair", smile, 3, 3, true, "ab"},
        {"delete_takes_a_surrogate_pair", smile, 1, 1, false, "ab"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TextModel model;
        model.setText(row.before);
        model.setCursor(row.anchor);
        model.setCursor(row.cursor, true);
        if (row.backward)
            model.deleteBackward();
        else
            model.deleteForward();
        EXPECT_EQ(model.text(), row.after);
        EXPECT_EQ(lineStartsOf(model), lineStartsOf(row.after));
        EXPECT_EQ(model.canUndo(), row.after != row.before);
    }
}

// Typing that goes on where it left off is one undo step; a move, a newline
// or another kind of edit starts the next one. An edit after undoing drops
// what could have been redone.
TEST(TextModel, TypingRunsUndoAsOneStep)
{
    TextModel model;
    for (const char* typed : {"1", "2", "3"})
        model.insert(QString::fromLatin1(typed), TextModel::EditKind::Typing);
    model.insert(QStringLiteral("\n"), TextModel::EditKind::Typing);
    model.insert(QStringLiteral("4"), TextModel::EditKind::Typing);
    model.setCursor(1);
    model.insert(QStringLiteral("x"), TextModel::EditKind::Typing);
    model.insert(QStringLiteral("y"), TextModel::EditKind::Typing);
    ASSERT_EQ(model.text(), QStringLiteral("1xy23\n4"));

    for (const char* before : {"123\n4", "123\n", "123", ""}) {
        model.undo();
        EXPECT_EQ(model.text(), QString::fromLatin1(before));
    }
    EXPECT_FALSE(model.canUndo());
    model.undo(); // nothing left: no change
    EXPECT_EQ(model.text(), QString());

    model.redo();
    model.redo();
    EXPECT_EQ(model.text(), QStringLiteral("123\n"));
    EXPECT_TRUE(model.canRedo());
    model.insert(QStringLiteral("9"), TextModel::EditKind::Typing);
    EXPECT_FALSE(model.canRedo());
    EXPECT_EQ(model.text(), QStringLiteral("123\n9"));
    model.undo();
    EXPECT_EQ(model.text(), QStringLiteral("123\n"));
}

// A high half typed before a lone low half makes a pair, and the cursor goes
// before it, away from where the typing ended: the next key is a step of its
// own, so Undo takes back just that key (a step is one stretch of text).
TEST(TextModel, TypingBeforeAPairItMadeIsAStepOfItsOwn)
{
    TextModel model;
    model.setText(QString(QChar(0xDE00)) + u'\n');
    model.insert(QString(QChar(0xD83D)), TextModel::EditKind::Typing);
    ASSERT_EQ(model.cursor(), 0);
    model.insert(QStringLiteral("__"), TextModel::EditKind::Typing);
    model.undo();
    EXPECT_EQ(model.text(), QString(QChar(0xD83D)) + QChar(0xDE00) + u'\n');
    model.undo();
    EXPECT_EQ(model.text(), QString(QChar(0xDE00)) + u'\n');
}

TEST(TextModel, WordsAreLettersDigitsAndUnderscores)
{
    TextModel model;
    model.setText(QStringLiteral("ab 12,5  x_y\nz"));
    EXPECT_EQ(model.nextWordStart(0), 3);
    EXPECT_EQ(model.nextWordStart(3), 6);
    EXPECT_EQ(model.nextWordStart(7), 9);
    EXPECT_EQ(model.nextWordStart(9), 13);
    EXPECT_EQ(model.previousWordStart(13), 9);
    EXPECT_EQ(model.previousWordStart(9), 6);
    EXPECT_EQ(model.previousWordStart(2), 0);
    EXPECT_EQ(model.wordAt(10), (std::pair<qsizetype, qsizetype>{9, 12}));
    EXPECT_EQ(model.wordAt(12), (std::pair<qsizetype, qsizetype>{9, 12})); // just past it
    EXPECT_EQ(model.wordAt(8), (std::pair<qsizetype, qsizetype>{8, 8}));   // between words
}

// Seeded random edits, each checked against the text counted afresh: the
// line index, the longest line, and the history all the way back and forth.
TEST(TextModel, RandomEditsKeepTheIndexAndUndoAllTheWay)
{
    std::mt19937 random(20240131);
    const QString pieces[] = {"", "1", "\n", "12\n34", "\n\n", "1,234.56\n", "long line of text", "\r\n7\r"};
    TextModel model;
    std::vector<QString> states{model.text()};
    for (int step = 0; step < 400; ++step) {
        const auto size = static_cast<unsigned>(model.size());
        model.setCursor(static_cast<qsizetype>(random() % (size + 1)));
        model.setCursor(static_cast<qsizetype>(random() % (size + 1)), true);
        const unsigned what = random() % 4;
        if (what == 0)
            model.deleteBackward();
        else if (what == 1)
            model.deleteForward();
        else
            model.insert(pieces[random() % std::size(pieces)]);
        ASSERT_EQ(lineStartsOf(model), lineStartsOf(model.text())) << step;
        ASSERT_EQ(model.lineLength(model.longestLine()), model.lineLength(longestLineOf(model.text()))) << step;
        if (model.text() != states.back())
            states.push_back(model.text());
    }
    // An edit can leave the text as it was (a "1" pasted over a "1"), so
    // the texts seen undoing are compared with repeats taken out.
    std::vector<QString> undone{model.text()};
    while (model.canUndo()) {
        model.undo();
        ASSERT_EQ(lineStartsOf(model), lineStartsOf(model.text()));
        if (model.text() != undone.back())
            undone.push_back(model.text());
    }
    EXPECT_EQ(std::vector<QString>(undone.rbegin(), undone.rend()), states);
    while (model.canRedo())
        model.redo();
    EXPECT_EQ(model.text(), states.back());
}

// Seeded random edits of every kind, the same against the plain reference;
// small blocks in the line index put block edges under short texts.
TEST(TextModel, AgreesWithThePlainReferenceOverRandomEdits)
{
    std::mt19937 random(11);
    for (const qsizetype blockLines : {qsizetype{2}, qsizetype{5}, LineIndex::DefaultBlockLines}) {
        for (int run = 0; run < 60; ++run) {
            std::vector<std::uint8_t> bytes(1500);
            for (std::uint8_t& byte : bytes)
                byte = static_cast<std::uint8_t>(random());
            ASSERT_EQ(modelcheck::runEdits(bytes.data(), bytes.size(), blockLines), std::string())
                << "block of " << blockLines << ", run " << run;
        }
    }
}

// The text handed back as the new text: the argument is the very text
// being replaced.
TEST(TextModel, SettingTheTextToItselfKeepsIt)
{
    TextModel model;
    model.setText(QStringLiteral("12\n345"));
    model.setCursor(4);
    model.insert(QStringLiteral("x")); // the gap now sits inside the text
    model.setText(model.text());
    EXPECT_EQ(model.text(), QStringLiteral("12\n3x45"));
    EXPECT_EQ(model.lineCount(), 2);
    model.insert(model.text());
    EXPECT_EQ(model.text(), QStringLiteral("12\n3x4512\n3x45"));
}

// No position the model takes splits a surrogate pair, wherever it falls
// (here on both sides of column 4,096 of a long line, where the box cuts
// long lines into chunks), so no delete can leave half a character.
TEST(TextModel, NoPositionSplitsASurrogatePair)
{
    const QString smile = QString::fromUtf16(u"\U0001F600");
    QString line;
    while (line.size() < 4100)
        line += (line.size() % 5 == 0 ? smile : QStringLiteral("7"));
    const QString text = QStringLiteral("12\n") + line + QStringLiteral("\n3");
    const qsizetype lineStart = 3;
    for (qsizetype column = 4090; column <= 4100; ++column) {
        for (const bool backward : {true, false}) {
            SCOPED_TRACE(::testing::Message() << "column " << column << (backward ? " backspace" : " delete"));
            TextModel model;
            model.setText(text);
            model.setCursor(lineStart + column);
            EXPECT_FALSE(model.at(model.cursor()).isLowSurrogate());
            if (backward)
                model.deleteBackward();
            else
                model.deleteForward();
            model.setCursor(lineStart + column + 1, true);
            model.deleteTo(lineStart + column - 1);
            EXPECT_EQ(modelcheck::differential::loneHalves(model.text().toStdU16String()), 0U);
        }
    }
}

// Reset empties the box as one step and undo brings back every character;
// a big text emptied so stays undoable past the typing that follows, though
// the history bound is counted from the text.
TEST(TextModel, EmptyingTheTextIsOneStepThatUndoes)
{
    TextModel model;
    const QString text = QString::fromUtf16(u"1,5\r\n\U0001F600 22\n");
    model.setText(text);
    model.setCursor(2);
    model.deleteAll();
    EXPECT_EQ(model.size(), 0);
    EXPECT_EQ(model.lineCount(), 1);
    model.undo();
    EXPECT_EQ(model.text(), TextModel::withNewlines(text));
    EXPECT_EQ(model.cursor(), 2);
    model.redo();
    EXPECT_EQ(model.size(), 0);

    const QString big(40'000'000, u'9'); // 80 MB, past the history's floor
    model.setText(big);
    model.deleteAll();
    model.insert(QStringLiteral("x"), TextModel::EditKind::Typing);
    model.undo();
    model.undo();
    EXPECT_EQ(model.size(), big.size());
    EXPECT_TRUE(model.text() == big);
}

// A text whose lines were found before it came (a file, as it was read)
// replaces the whole text with that index as one step: the lines are the
// text's, typing after it moves them, and undo and redo go both ways.
TEST(TextModel, AWholeTextWithItsLinesFoundIsOneStepThatUndoes)
{
    TextModel model(4); // small blocks, so the index taken holds several
    model.setText(QStringLiteral("old\r\ntext"));
    const QString opened = QStringLiteral("1,5\n\n22 333\n4\n55555\n6\n7\n8\n9\n");
    LineIndex lines;
    lines.reset(opened);
    model.replaceAll(opened, std::move(lines));
    EXPECT_EQ(model.text(), opened);
    EXPECT_EQ(lineStartsOf(model), lineStartsOf(opened));
    EXPECT_EQ(model.longestLine(), longestLineOf(opened));
    EXPECT_EQ(model.cursor(), opened.size());

    model.setCursor(0);
    model.insert(QStringLiteral("0\n"));
    EXPECT_EQ(lineStartsOf(model), lineStartsOf(model.text()));
    model.undo();
    model.undo();
    EXPECT_EQ(model.text(), QStringLiteral("old\ntext"));
    EXPECT_EQ(lineStartsOf(model), lineStartsOf(model.text()));
    model.redo();
    EXPECT_EQ(model.text(), opened);
    EXPECT_EQ(lineStartsOf(model), lineStartsOf(opened));
}

// The history keeps only what is out of the text: a paste into an empty box
// costs it nothing, and when steps pile up past the bound the oldest go.
TEST(TextModel, HistoryHoldsOnlyWhatLeftTheTextWithinItsBound)
{
    TextModel model;
    model.insert(QString(1'000'000, u'5'));
    EXPECT_LT(model.historyBytes(), 1000);
    model.insert(QStringLiteral("6"), TextModel::EditKind::Typing);
    EXPECT_LT(model.historyBytes(), 1000);

    const qsizetype size = 10'000'000; // 20 MB a text: the 64 MB floor holds three
    model.setText(QString(size, u'0'));
    for (const char16_t digit : {u'1', u'2', u'3', u'4', u'5'}) {
        model.selectAll();
        model.insert(QString(size, digit));
        EXPECT_LE(model.historyBytes(), model.historyLimit());
    }
    int steps = 0;
    while (model.canUndo()) {
        model.undo();
        ++steps;
    }
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(model.at(0), u'2');
    while (model.canRedo())
        model.redo();
    EXPECT_EQ(model.at(size - 1), u'5');
}

// A view that keeps measures of lines learns what each change did.
TEST(TextModel, TellsWhatTheLastChangeDid)
{
    TextModel model;
    model.setText(QStringLiteral("12\n345"));
    const quint64 start = model.revision();
    model.setCursor(4);
    model.setCursor(6, true);
    model.insert(QStringLiteral("xyz"), TextModel::EditKind::Typing);
    const auto seen = [&] {
        const TextModel::Change& c = model.lastChange();
        return std::tuple(c.position, c.removedLength, c.insertedLength, c.removed);
    };
    EXPECT_EQ(seen(), std::tuple(qsizetype{4}, qsizetype{2}, qsizetype{3}, QStringLiteral("45")));
    model.undo();
    EXPECT_EQ(seen(), std::tuple(qsizetype{4}, qsizetype{3}, qsizetype{2}, QStringLiteral("xyz")));
    model.setCursor(0); // a move changes nothing
    EXPECT_EQ(model.revision(), start + 2);
    model.redo();
    EXPECT_EQ(seen(), std::tuple(qsizetype{4}, qsizetype{2}, qsizetype{3}, QStringLiteral("45")));
    model.setText(QString(100, u'7'));
    EXPECT_EQ(seen(), std::tuple(qsizetype{0}, qsizetype{7}, qsizetype{100}, QString())); // a new text
    model.deleteAll();
    EXPECT_EQ(seen(), std::tuple(qsizetype{0}, qsizetype{100}, qsizetype{0}, QString(100, u'7')));
    EXPECT_EQ(model.revision(), start + 5);
}

} // namespace
} // namespace vorlind::textbox
