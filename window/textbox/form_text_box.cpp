/*
 * Shows and edits a plain text held in model_ inside a scroll area whose vertical scroll bar
 * counts whole lines and whose horizontal one counts pixels. Edits change model_ and then call
 * textChanged. That call drops the cached layouts and chunk edges, sets the width range from the
 * longest line, updates the scroll bars and, through cursorMoved, scrolls the cursor into view,
 * restarts its blink and repaints. Lines up to LongLine characters use cached QTextLayouts. Longer
 * ones are measured by summed per-character advances, and only the stretch in view is laid out at
 * paint time. Painting widens textWidth_ when a drawn line turns out wider than assumed.
 */
#include "window/textbox/form_text_box.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace vorlind::forms {

namespace {

// Space between the frame and the text, as in other text boxes.
constexpr int Margin = 4;

// Lines up to this long are laid out whole. Longer ones are measured a
// character at a time, their x kept every LongLine characters, and only the
// part in view is laid out: shaping megabytes of one line takes seconds.
constexpr qsizetype LongLine = 4096;

// How often a drag held past an edge scrolls on, in milliseconds.
constexpr int DragScrollInterval = 50;

// Laid-out lines kept at most; more than a few screens' worth is clutter.
constexpr qsizetype LayoutCacheLimit = 1024;

// Narrows a size to an int for Qt calls, clamped to 0..INT_MAX: -5 gives 0 and three billion gives
// INT_MAX.
[[nodiscard]] int clampToInt(qsizetype value) noexcept
{
    return static_cast<int>(std::clamp<qsizetype>(value, 0, INT_MAX));
}

// One line of text laid out unwrapped, at 0,0.
void layOut(QTextLayout& layout)
{
    // NoWrap keeps the whole text in the single line made below, which every caller reaches as
    // lineAt(0).
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
}

// Text a key may type: printable characters, nothing that moves or controls.
[[nodiscard]] bool isTypable(const QString& text) noexcept
{
    // Empty text is refused. A lone surrogate half is not printable on its own, so surrogates are
    // let through to keep characters outside the BMP typable. Control characters such as a
    // backspace's or escape's text are refused.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.isPrint() || c.isSurrogate();
    });
}

// Shift and the keypad flag do not count, so Shift+letter still types and a keypad digit still
// reaches the text.
[[nodiscard]] bool hasCommandModifier(const QKeyEvent* event) noexcept
{
    return (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0;
}

// Redo: the platform's keys, and Ctrl+Y everywhere (some desktops leave it out).
[[nodiscard]] bool isRedo(const QKeyEvent* event) noexcept
{
    // The keypad flag is masked out before comparing. Ctrl+Shift+Y or Ctrl+Alt+Y does not match
    // here unless the platform's Redo sequence is that one.
    return event->matches(QKeySequence::Redo) ||
           (event->key() == Qt::Key_Y && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier);
}

// The standard keys the box acts on, so that no window shortcut takes them.
constexpr std::array StandardKeys{
    QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Cut, QKeySequence::Copy, QKeySequence::Paste,
    QKeySequence::SelectAll, QKeySequence::Delete, QKeySequence::DeleteStartOfWord, QKeySequence::DeleteEndOfWord,
    QKeySequence::MoveToNextChar, QKeySequence::MoveToPreviousChar, QKeySequence::MoveToNextWord,
    QKeySequence::MoveToPreviousWord, QKeySequence::MoveToNextLine, QKeySequence::MoveToPreviousLine,
    QKeySequence::MoveToNextPage, QKeySequence::MoveToPreviousPage, QKeySequence::MoveToStartOfLine,
    QKeySequence::MoveToEndOfLine, QKeySequence::MoveToStartOfDocument, QKeySequence::MoveToEndOfDocument,
    QKeySequence::SelectNextChar, QKeySequence::SelectPreviousChar, QKeySequence::SelectNextWord,
    QKeySequence::SelectPreviousWord, QKeySequence::SelectNextLine, QKeySequence::SelectPreviousLine,
    QKeySequence::SelectNextPage, QKeySequence::SelectPreviousPage, QKeySequence::SelectStartOfLine,
    QKeySequence::SelectEndOfLine, QKeySequence::SelectStartOfDocument, QKeySequence::SelectEndOfDocument,
};

// To assistive tools the box is an editable, multi-line text.
class TextBoxAccessible : public QAccessibleWidget {
public:
    // Reports the widget under the EditableText role; the flags are added in state below.
    explicit TextBoxAccessible(QWidget* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

    // Starts from the widget's own state, then marks it editable, multi-line and holding
    // selectable text.
    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = true;
        state.multiLine = true;
        state.selectableText = true;
        return state;
    }
};

// Qt asks each installed factory for an object's interface. Returning nullptr for every other
// object leaves it to the other factories and the defaults. Only an object whose class name is
// exactly FormTextBox's is matched.
QAccessibleInterface* textBoxAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(FormTextBox::staticMetaObject.className()) && object->isWidgetType())
        return new TextBoxAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

FormTextBox::FormTextBox(QWidget* parent) : QAbstractScrollArea(parent)
{
    // A function-local static runs its initialiser once per process, so the factory is installed
    // once however many boxes are made.
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(textBoxAccessible);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    // Without this flag the widget receives no inputMethodEvent and no inputMethodQuery.
    setAttribute(Qt::WA_InputMethodEnabled);
    setAcceptDrops(true);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    // Drops land on the viewport, so it accepts them as well as the scroll area.
    viewport()->setAcceptDrops(true);
    // Sets textWidth_, the scroll bar ranges and the blink for the text the model starts with.
    textChanged();
}

FormTextBox::~FormTextBox() = default;

// Both scroll bars go back to the start before textChanged, so ensureCursorVisible scrolls from
// the top of the new text.
void FormTextBox::setPlainText(const QString& text)
{
    model_.setText(text);
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    textChanged();
}

// The first call puts both ends at anchor and the second extends to cursor. Clearing desiredX_
// makes the next up or down move measure x afresh.
void FormTextBox::setSelection(qsizetype anchor, qsizetype cursor)
{
    model_.setCursor(anchor);
    model_.setCursor(cursor, true);
    desiredX_ = -1;
    cursorMoved();
}

// The vertical scroll bar's value is a line number, not pixels; updateScrollBars sets its range in
// lines.
qsizetype FormTextBox::firstVisibleLine() const
{
    return verticalScrollBar()->value();
}

// Editing commands.

void FormTextBox::undo()
{
    model_.undo();
    textChanged();
}

void FormTextBox::redo()
{
    model_.redo();
    textChanged();
}

// copy runs before deleteForward, which would take the selected text away. Like deleteSelection,
// it calls deleteForward only with a selection present.
void FormTextBox::cut()
{
    if (!model_.hasSelection())
        return;
    copy();
    model_.deleteForward();
    textChanged();
}

void FormTextBox::copy() const
{
    if (model_.hasSelection())
        QApplication::clipboard()->setText(model_.selectedText());
}

// An empty clipboard, or one with no text, leaves both text and view as they are.
void FormTextBox::paste()
{
    const QString pasted = QApplication::clipboard()->text();
    if (pasted.isEmpty())
        return;
    model_.insert(pasted);
    textChanged();
}

void FormTextBox::deleteSelection()
{
    if (!model_.hasSelection())
        return;
    model_.deleteForward();
    textChanged();
}

void FormTextBox::deleteAll()
{
    model_.deleteAll();
    textChanged();
}

void FormTextBox::selectAll()
{
    model_.selectAll();
    cursorMoved();
}

// Lines, positions and pixels.

QTextLayout& FormTextBox::layout(qsizetype line) const
{
    // Cached per line number. A reference handed out earlier dies when the cache is cleared here
    // or in textChanged, so callers use it before asking for another line.
    if (const auto found = layouts_.constFind(line); found != layouts_.cend())
        return **found;
    if (layouts_.size() >= LayoutCacheLimit)
        layouts_.clear();
    // The cache is dropped whole at the limit rather than one entry at a time. The next lines
    // drawn rebuild it.
    auto made = std::make_shared<QTextLayout>(model_.lineText(line).toString(), font());
    layOut(*made);
    return *layouts_.insert(line, std::move(made)).value();
}

// Gives the width of the character at index and sets units to how many UTF-16 units it spans. That
// is 2 for a valid surrogate pair, and 1 otherwise, including a lone surrogate. The 128 ASCII
// widths are measured once per font into a table, and other characters are cached by code point.
// For example, U+1F600 written as a pair sets units to 2 and is measured once, then read from
// otherAdvances_.
qreal FormTextBox::advanceAt(QStringView text, qsizetype index, qsizetype& units) const
{
    if (asciiAdvances_.empty()) {
        const QFontMetricsF metrics(font());
        for (char16_t c = 0; c < 128; ++c)
            asciiAdvances_.push_back(metrics.horizontalAdvance(QChar(c)));
    }
    const QChar c = text[index];
    units = 1;
    if (c.unicode() < 128)
        return asciiAdvances_[c.unicode()];
    if (c.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate())
        units = 2;
    const char32_t code = units == 2 ? QChar::surrogateToUcs4(c, text[index + 1]) : c.unicode();
    if (const auto found = otherAdvances_.constFind(code); found != otherAdvances_.cend())
        return *found;
    const qreal width = QFontMetricsF(font()).horizontalAdvance(text.sliced(index, units).toString());
    otherAdvances_.insert(code, width);
    return width;
}

// The sum of unshaped per-character widths, with no kerning or ligatures. Long lines measured this
// way may come out a little different from a QTextLayout of the same text.
qreal FormTextBox::advance(QStringView text) const
{
    qreal sum = 0;
    qsizetype units = 1;
    for (qsizetype i = 0; i < text.size(); i += units)
        sum += advanceAt(text, i, units);
    return sum;
}

// edges[k] is the x where column k*LongLine begins, and the last entry is the line's width. A
// 10000-character line gives four entries: 0, then the width of 0..4096, then that of 0..8192,
// then the width of the whole line. These entries are kept until the next textChanged.
const std::vector<qreal>& FormTextBox::chunkEdges(qsizetype line) const
{
    if (const auto found = chunkEdges_.constFind(line); found != chunkEdges_.cend())
        return *found;
    const QStringView text = model_.lineText(line);
    std::vector<qreal> edges{0};
    for (qsizetype start = 0; start < text.size(); start += LongLine)
        edges.push_back(edges.back() + advance(text.sliced(start, std::min(LongLine, text.size() - start))));
    return *chunkEdges_.insert(line, std::move(edges));
}

// For a long line, the x of the chunk's start plus the advance of the characters before column
// within that chunk. Column 5000 uses edges[1] plus the advance of 904 characters. A column at the
// exact end of a line whose length is a multiple of LongLine lands on the last edge with an empty
// slice.
qreal FormTextBox::xAt(qsizetype line, qsizetype column) const
{
    if (model_.lineLength(line) <= LongLine)
        return layout(line).lineAt(0).cursorToX(clampToInt(column));
    const qsizetype chunk = column / LongLine;
    return chunkEdges(line)[static_cast<std::size_t>(chunk)] +
           advance(model_.lineText(line).sliced(chunk * LongLine, column - chunk * LongLine));
}

// upper_bound picks the last chunk starting at or left of x. The clamp sends a negative x to the
// first chunk and an x past the end to the last. Within the chunk, a character is chosen once x is
// left of its middle, so a click on its right half lands after it. An x past the line's end
// returns its length.
qsizetype FormTextBox::columnAt(qsizetype line, qreal x) const
{
    if (model_.lineLength(line) <= LongLine)
        return layout(line).lineAt(0).xToCursor(x);
    const std::vector<qreal>& edges = chunkEdges(line);
    const auto chunk = std::clamp<std::ptrdiff_t>(std::upper_bound(edges.begin(), edges.end(), x) - edges.begin() - 1,
                                                   0, static_cast<std::ptrdiff_t>(edges.size()) - 2);
    const QStringView text = model_.lineText(line);
    qsizetype column = chunk * LongLine;
    qreal left = edges[static_cast<std::size_t>(chunk)];
    qsizetype units = 1;
    for (; column < text.size(); column += units) {
        const qreal width = advanceAt(text, column, units);
        if (x < left + width / 2)
            return column;
        left += width;
    }
    return text.size();
}

// At least 1, so the divisions by it in positionAt, visibleLines and paintEvent never divide by
// zero.
int FormTextBox::lineHeight() const
{
    return std::max(1, fontMetrics().lineSpacing());
}

// Whole lines that fit below the top margin, at least one. A 300-pixel viewport with 16-pixel
// lines gives (300-4)/16 = 18.
int FormTextBox::visibleLines() const
{
    return std::max(1, (viewport()->height() - Margin) / lineHeight());
}

qreal FormTextBox::xOf(qsizetype position) const
{
    const qsizetype line = model_.lineOf(position);
    return xAt(line, position - model_.lineStart(line));
}

// Integer division truncates toward zero, so negative y is floored by hand. With 16-pixel lines, y
// = -1 and y = -16 give row -1, and y = -17 gives row -2. The clamp then maps points above or
// below the text to the first or last line. x adds the horizontal scroll so it is measured from
// the line's left.
qsizetype FormTextBox::positionAt(QPoint viewportPoint) const
{
    const int y = viewportPoint.y() - Margin;
    const qsizetype row = y < 0 ? -1 - (-1 - y) / lineHeight() : y / lineHeight();
    const qsizetype line = std::clamp<qsizetype>(firstVisibleLine() + row, 0, model_.lineCount() - 1);
    const qreal x = viewportPoint.x() - Margin + horizontalScrollBar()->value();
    return model_.lineStart(line) + columnAt(line, x);
}

// Gives the cursor's one-pixel-wide box in viewport coordinates. It is used to repaint the blink
// and to answer input method queries.
QRect FormTextBox::cursorRect() const
{
    const qsizetype line = model_.lineOf(model_.cursor());
    const qsizetype row = line - firstVisibleLine();
    const int x = Margin + static_cast<int>(std::floor(xOf(model_.cursor()))) - horizontalScrollBar()->value();
    // A cursor out of view is kept just above or below it.
    const int shownRow = static_cast<int>(std::clamp<qsizetype>(row, -1, visibleLines() + 1));
    return {x, Margin + shownRow * lineHeight(), 1, lineHeight()};
}

// Keeping the view in step.

void FormTextBox::textChanged()
{
    // Line numbers and their text may all have shifted, so every per-line layout and measure is
    // dropped.
    layouts_.clear();
    chunkEdges_.clear();
    // The horizontal range starts from the longest line by characters; lines
    // drawn wider than that widen it as they come into view.
    const qsizetype longest = model_.longestLine();
    textWidth_ = model_.lineLength(longest) <= LongLine
                     ? QFontMetricsF(font()).horizontalAdvance(model_.lineText(longest).toString())
                     : chunkEdges(longest).back();
    // An edit forgets the x that up and down were holding to.
    desiredX_ = -1;
    // Ranges come before cursorMoved: a scroll bar clamps setValue to its range, so the old range
    // could stop the view reaching the cursor.
    updateScrollBars();
    cursorMoved();
}

void FormTextBox::updateScrollBars()
{
    const int visible = visibleLines();
    QScrollBar* vertical = verticalScrollBar();
    // The last line can at most sit at the bottom row. 100 lines with 18 visible give 0..82, and
    // 10 lines give a negative count that clampToInt turns into 0..0.
    vertical->setRange(0, clampToInt(model_.lineCount() - visible));
    vertical->setPageStep(visible);
    vertical->setSingleStep(1);

    const int width = viewport()->width();
    // Capping the width at INT_MAX/2 keeps adding the margins and the cursor's pixel from
    // overflowing int.
    const int contentWidth = static_cast<int>(std::min<qreal>(std::ceil(textWidth_), INT_MAX / 2)) + 2 * Margin + 1;
    QScrollBar* horizontal = horizontalScrollBar();
    horizontal->setRange(0, std::max(0, contentWidth - width));
    horizontal->setPageStep(width);
    horizontal->setSingleStep(std::max(1, fontMetrics().averageCharWidth()));
}

void FormTextBox::ensureCursorVisible()
{
    const qsizetype line = model_.lineOf(model_.cursor());
    const qsizetype visible = visibleLines();
    QScrollBar* vertical = verticalScrollBar();
    if (line < vertical->value())
        vertical->setValue(clampToInt(line));
    else if (line >= vertical->value() + visible)
        vertical->setValue(clampToInt(line - visible + 1));

    const qreal x = xOf(model_.cursor());
    // A cursor x past the known width first widens the range. Otherwise the setValue below would
    // be clamped to the old range.
    if (x > textWidth_) {
        textWidth_ = x;
        updateScrollBars();
    }
    QScrollBar* horizontal = horizontalScrollBar();
    // The pixels that show text: the viewport less both margins and the cursor's pixel.
    const int room = viewport()->width() - 2 * Margin - 1;
    if (x < horizontal->value())
        horizontal->setValue(static_cast<int>(std::floor(x)));
    else if (x > horizontal->value() + room)
        horizontal->setValue(static_cast<int>(std::ceil(x)) - room);
}

// Every cursor or text change ends here: scroll to the cursor, show it solid, repaint.
void FormTextBox::cursorMoved()
{
    ensureCursorVisible();
    restartBlinking();
    viewport()->update();
}

void FormTextBox::moveCursor(qsizetype position, bool select)
{
    model_.setCursor(position, select);
    // Any move other than up or down forgets the x held by moveVertically.
    desiredX_ = -1;
    cursorMoved();
}

// desiredX_ is measured on the first up or down and kept over the next ones. The cursor can pass
// through a short line and come back to its column: from x=200, down onto a five-character line
// lands at its end, and the next down returns near x=200. Moving past the first or last line goes
// to the text's start or end.
void FormTextBox::moveVertically(qsizetype lines, bool select)
{
    if (desiredX_ < 0)
        desiredX_ = xOf(model_.cursor());
    const qsizetype from = model_.lineOf(model_.cursor());
    const qsizetype to = from + lines;
    qsizetype position = 0;
    if (to < 0)
        position = 0; // up from the first line: to the start
    else if (to >= model_.lineCount())
        position = model_.size(); // down from the last line: to the end
    else
        position = model_.lineStart(to) + columnAt(to, desiredX_);
    model_.setCursor(position, select);
    cursorMoved();
}

// The cursor is shown at once. It then toggles every half flash time, so it is on for half the
// period and off for the other half. A flash time under 2, such as 0 for no blinking, or a lack of
// focus stops the timer and leaves the cursor as it is.
void FormTextBox::restartBlinking()
{
    cursorShown_ = true;
    const int flashTime = QApplication::cursorFlashTime();
    if (hasFocus() && flashTime >= 2)
        blink_.start(flashTime / 2, this);
    else
        blink_.stop();
}

// Events.

bool FormTextBox::event(QEvent* event)
{
    // Keys the box acts on are its own, before any shortcut of the window;
    // others (Alt+G and the like) go on to the shortcuts.
    if (event->type() == QEvent::ShortcutOverride) {
        // Accepting a ShortcutOverride makes Qt deliver the key to keyPressEvent instead of firing
        // a matching window shortcut.
        auto* key = static_cast<QKeyEvent*>(event);
        if (handlesShortcut(key)) {
            key->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

// The standard keys and Redo are claimed first, even with Ctrl. Any other key with Ctrl, Alt or
// Meta is left to the window. Backspace, Return, Enter and keys that type text are claimed. Escape
// is not claimed, but keyPressEvent takes it if it arrives.
bool FormTextBox::handlesShortcut(const QKeyEvent* event) const
{
    if (std::any_of(StandardKeys.begin(), StandardKeys.end(),
                    [event](QKeySequence::StandardKey key) { return event->matches(key); }) ||
        isRedo(event))
        return true;
    if (hasCommandModifier(event))
        return false;
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return isTypable(event->text());
    }
}

// Gives the position each of the eight plain moves in keyPressEvent's table leads to. Any other
// key gives the cursor itself, which leaves it where it is.
qsizetype FormTextBox::moveTarget(QKeySequence::StandardKey move) const
{
    const qsizetype cursor = model_.cursor();
    switch (move) {
    case QKeySequence::MoveToNextChar:
        return model_.nextPosition(cursor);
    case QKeySequence::MoveToPreviousChar:
        return model_.previousPosition(cursor);
    case QKeySequence::MoveToNextWord:
        return model_.nextWordStart(cursor);
    case QKeySequence::MoveToPreviousWord:
        return model_.previousWordStart(cursor);
    case QKeySequence::MoveToStartOfLine:
        return model_.lineStart(model_.lineOf(cursor));
    case QKeySequence::MoveToEndOfLine:
        return model_.lineEnd(model_.lineOf(cursor));
    case QKeySequence::MoveToStartOfDocument:
        return 0;
    case QKeySequence::MoveToEndOfDocument:
        return model_.size();
    default:
        return cursor;
    }
}

void FormTextBox::keyPressEvent(QKeyEvent* event)
{
    // Taken before anything changes. The word deletions below measure from it.
    const qsizetype cursor = model_.cursor();

    // Moves: the plain key moves the cursor, with Shift it extends the
    // selection. Left and right on a selection go to its ends. The target is
    // worked out only for the key pressed: a word move may scan far.
    struct Move {
        QKeySequence::StandardKey move;
        QKeySequence::StandardKey select;
    };
    constexpr std::array moves{
        Move{QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar},
        Move{QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar},
        Move{QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord},
        Move{QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord},
        Move{QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine},
        Move{QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine},
        Move{QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument},
        Move{QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument},
    };
    // For each row the Shift form is tried first. The chosen target is the same as the plain
    // move's, but it extends the selection from the anchor instead of dropping it.
    for (const Move& move : moves) {
        if (event->matches(move.select)) {
            moveCursor(moveTarget(move.move), true);
            return;
        }
        if (event->matches(move.move)) {
            qsizetype to = 0;
            if (model_.hasSelection() && move.move == QKeySequence::MoveToNextChar)
                to = model_.selectionEnd();
            else if (model_.hasSelection() && move.move == QKeySequence::MoveToPreviousChar)
                to = model_.selectionStart();
            else
                to = moveTarget(move.move);
            moveCursor(to, false);
            return;
        }
    }

    const qsizetype page = visibleLines();
    if (event->matches(QKeySequence::MoveToNextLine) || event->matches(QKeySequence::SelectNextLine)) {
        moveVertically(1, event->matches(QKeySequence::SelectNextLine));
    } else if (event->matches(QKeySequence::MoveToPreviousLine) || event->matches(QKeySequence::SelectPreviousLine)) {
        moveVertically(-1, event->matches(QKeySequence::SelectPreviousLine));
    } else if (event->matches(QKeySequence::MoveToNextPage) || event->matches(QKeySequence::SelectNextPage)) {
        verticalScrollBar()->setValue(clampToInt(verticalScrollBar()->value() + page));
        moveVertically(page, event->matches(QKeySequence::SelectNextPage));
    } else if (event->matches(QKeySequence::MoveToPreviousPage) ||
               event->matches(QKeySequence::SelectPreviousPage)) {
        verticalScrollBar()->setValue(clampToInt(verticalScrollBar()->value() - page));
        moveVertically(-page, event->matches(QKeySequence::SelectPreviousPage));
    } else if (event->matches(QKeySequence::Undo)) {
        undo();
    } else if (isRedo(event)) {
        redo();
    } else if (event->matches(QKeySequence::Cut)) {
        cut();
    } else if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::Paste)) {
        paste();
    } else if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (event->matches(QKeySequence::Delete)) {
        model_.deleteForward();
        textChanged();
    } else if (event->matches(QKeySequence::DeleteStartOfWord)) {
        model_.deleteTo(model_.previousWordStart(cursor));
        textChanged();
    } else if (event->matches(QKeySequence::DeleteEndOfWord)) {
        model_.deleteTo(model_.nextWordStart(cursor));
        textChanged();
    } else if (hasCommandModifier(event)) {
        event->ignore(); // Alt+G and the like are the window's
    } else if (event->key() == Qt::Key_Backspace) {
        model_.deleteBackward();
        textChanged();
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Return and Enter both insert a plain line feed, as a typing edit.
        model_.insert(QStringLiteral("\n"), TextModel::EditKind::Typing);
        textChanged();
    } else if (event->key() == Qt::Key_Escape) {
        // Accepting keeps Escape from reaching the parent.
        event->accept(); // nothing to cancel, and no button to press
    } else if (isTypable(event->text())) {
        model_.insert(event->text(), TextModel::EditKind::Typing);
        textChanged();
    } else {
        event->ignore();
    }
}

void FormTextBox::inputMethodEvent(QInputMethodEvent* event)
{
    // Only what an input method commits: its text in progress is not shown.
    if (event->replacementLength() > 0) {
        // replacementStart counts from the cursor. The span to replace is selected so that the
        // insert below writes the committed text over it.
        const qsizetype from = model_.cursor() + event->replacementStart();
        model_.setCursor(from);
        model_.setCursor(from + event->replacementLength(), true);
    }
    // With neither a commit nor a span to replace, the event changes nothing and no textChanged
    // runs.
    if (!event->commitString().isEmpty() || event->replacementLength() > 0) {
        model_.insert(event->commitString(), TextModel::EditKind::Typing);
        textChanged();
    }
    event->accept();
}

QVariant FormTextBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // Positions are given within the cursor's line, because that line is the surrounding text.
    const qsizetype lineStart = model_.lineStart(model_.lineOf(model_.cursor()));
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImHints:
        return static_cast<int>(Qt::ImhMultiLine);
    case Qt::ImCursorRectangle:
        // Input methods expect widget coordinates, and the viewport sits inside the frame, offset
        // by its position.
        return cursorRect().translated(viewport()->pos());
    case Qt::ImFont:
        return font();
    case Qt::ImCursorPosition:
        return clampToInt(model_.cursor() - lineStart);
    case Qt::ImAnchorPosition:
        // An anchor on an earlier line gives a negative offset, which is reported as 0.
        return clampToInt(model_.anchor() - lineStart);
    case Qt::ImSurroundingText:
        return model_.lineText(model_.lineOf(model_.cursor())).toString();
    case Qt::ImCurrentSelection:
        return model_.selectedText();
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

void FormTextBox::mousePressEvent(QMouseEvent* event)
{
    // Gives the text position under the press; both branches below use it.
    const qsizetype position = positionAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton) {
        selectingByMouse_ = true;
        // Shift+click extends the selection from the anchor; a plain click collapses it to the
        // click.
        moveCursor(position, (event->modifiers() & Qt::ShiftModifier) != 0);
    } else if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
        const QString selection = QApplication::clipboard()->text(QClipboard::Selection);
        if (!selection.isEmpty()) {
            model_.setCursor(position);
            model_.insert(selection);
            textChanged();
        }
    }
}

void FormTextBox::mouseMoveEvent(QMouseEvent* event)
{
    // Only a drag that began with a left press in this box selects.
    if (!selectingByMouse_ || (event->buttons() & Qt::LeftButton) == 0)
        return;
    // Kept for the drag-scroll timer, which keeps selecting toward this point while the mouse is
    // still.
    dragPoint_ = event->position().toPoint();
    moveCursor(positionAt(dragPoint_), true);
    // Held beyond an edge, the selection goes on growing and the text scrolling.
    if (viewport()->rect().contains(dragPoint_))
        dragScroll_.stop();
    else if (!dragScroll_.isActive())
        dragScroll_.start(DragScrollInterval, this);
}

void FormTextBox::mouseReleaseEvent(QMouseEvent* event)
{
    // Only the end of the left-button drag matters here.
    if (event->button() != Qt::LeftButton)
        return;
    selectingByMouse_ = false;
    dragScroll_.stop();
    // A finished selection becomes the primary selection where the platform has one, ready for a
    // middle-click paste.
    if (model_.hasSelection() && QApplication::clipboard()->supportsSelection())
        QApplication::clipboard()->setText(model_.selectedText(), QClipboard::Selection);
}

void FormTextBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // wordAt gives the word's bounds around the clicked position. setSelection anchors at its
    // start and puts the cursor at its end.
    const auto [start, end] = model_.wordAt(positionAt(event->position().toPoint()));
    setSelection(start, end);
}

void FormTextBox::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu menu(this);
    // Each entry shows its shortcut after a tab, which QMenu sets out to the right. The action is
    // connected with this as its context.
    const auto add = [&](const QString& caption, QKeySequence::StandardKey key, bool enabled, auto&& act) {
        QAction* action = menu.addAction(caption + u'\t' + QKeySequence(key).toString(QKeySequence::NativeText));
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, act);
    };
    const bool selection = model_.hasSelection();
    add(tr("&Undo"), QKeySequence::Undo, model_.canUndo(), [this] { undo(); });
    add(tr("&Redo"), QKeySequence::Redo, model_.canRedo(), [this] { redo(); });
    menu.addSeparator();
    add(tr("Cu&t"), QKeySequence::Cut, selection, [this] { cut(); });
    add(tr("&Copy"), QKeySequence::Copy, selection, [this] { copy(); });
    // Whether there is text to paste, without fetching megabytes of it.
    const QMimeData* clipboard = QApplication::clipboard()->mimeData();
    add(tr("&Paste"), QKeySequence::Paste, clipboard != nullptr && clipboard->hasText(), [this] { paste(); });
    add(tr("Delete"), QKeySequence::Delete, selection, [this] { deleteSelection(); });
    menu.addSeparator();
    // Enabled only when there is text and it is not all selected already. With 10 characters and
    // 0..10 selected, 10 < 10 is false, so the entry is off.
    add(tr("Select All"), QKeySequence::SelectAll,
        model_.size() > 0 && model_.selectionEnd() - model_.selectionStart() < model_.size(), [this] { selectAll(); });
    // exec blocks until the menu closes, so the menu on the stack outlives its actions' use.
    menu.exec(event->globalPos());
}

void FormTextBox::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    // Starts the blink timer, which cannot run without focus, and repaints so the cursor appears.
    restartBlinking();
    viewport()->update();
}

void FormTextBox::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    blink_.stop();
    // A drag in progress ends with focus, so the timer cannot go on selecting while another widget
    // has the keys.
    dragScroll_.stop();
    selectingByMouse_ = false;
    viewport()->update();
}

void FormTextBox::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == blink_.timerId()) {
        cursorShown_ = !cursorShown_;
        // Only the cursor's box is repainted, widened by a pixel each side, to cover a cursor
        // drawn at a fractional x.
        viewport()->update(cursorRect().adjusted(-1, 0, 1, 0));
    } else if (event->timerId() == dragScroll_.timerId()) {
        // Each tick selects toward dragPoint_ beyond the edge, and ensureCursorVisible scrolls to
        // it. The farther past the edge, the more lines each 50 ms tick moves.
        if (selectingByMouse_)
            moveCursor(positionAt(dragPoint_), true); // a line or a little across past the edge
        else
            dragScroll_.stop();
    } else {
        QAbstractScrollArea::timerEvent(event);
    }
}

// Positions are worked out from the scroll bars' values at paint time, so the whole viewport is
// repainted instead of moving pixels by dx and dy.
void FormTextBox::scrollContentsBy(int, int)
{
    viewport()->update();
}

void FormTextBox::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    // A new height changes the lines in view, and a new width changes the horizontal range.
    updateScrollBars();
}

void FormTextBox::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    // The advance tables hold the old font's widths. textChanged then rebuilds the layouts and
    // textWidth_ with the new one.
    if (event->type() == QEvent::FontChange) {
        asciiAdvances_.clear();
        otherAdvances_.clear();
        textChanged();
    }
}

// Accepting here and in dragMoveEvent lets text be dropped anywhere over the box.
void FormTextBox::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
}

void FormTextBox::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
}

void FormTextBox::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasText())
        return;
    // The text goes in at the drop point, not at the cursor. The source keeps its text, since the
    // proposed action is accepted as it is.
    model_.setCursor(positionAt(event->position().toPoint()));
    model_.insert(event->mimeData()->text());
    textChanged();
    event->acceptProposedAction();
    // Focus follows the drop, so the cursor shows and keys come here.
    setFocus();
}

void FormTextBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    const QRect area = event->rect();
    const int height = lineHeight();
    const qsizetype first = firstVisibleLine();
    const qsizetype top = first + std::max(0, (area.top() - Margin) / height);
    const qsizetype bottom = std::min(model_.lineCount() - 1, first + std::max(0, area.bottom() - Margin) / height);
    // Negative once scrolled right: text left of the view is drawn out of sight.
    const qreal left = Margin - horizontalScrollBar()->value();

    qreal widest = 0;
    for (qsizetype line = top; line <= bottom; ++line)
        drawLine(painter, line, QPointF(left, Margin + static_cast<qreal>((line - first) * height)), area, widest);

    // A drawn line wider than the assumed width widens the range. This covers short lines that
    // shaping makes wider than the longest one by characters.
    if (widest > textWidth_) {
        textWidth_ = widest;
        updateScrollBars();
    }
}

// A line at its origin (the left of the text, the top of the line): the
// text, the selection over it, the cursor. A long line lays out only the
// stretch between the area's edges, placed where its first character falls.
void FormTextBox::drawLine(QPainter& painter, qsizetype line, QPointF origin, const QRect& area, qreal& widest) const
{
    const QPalette& colours = palette();
    const qsizetype start = model_.lineStart(line);
    const qsizetype length = model_.lineLength(line);

    qsizetype from = 0;
    qsizetype to = length;
    std::unique_ptr<QTextLayout> stretch;
    QTextLayout* laidOut = nullptr;
    qreal lineWidth = 0;
    if (length <= LongLine) {
        laidOut = &layout(line);
        lineWidth = laidOut->lineAt(0).naturalTextWidth();
    } else {
        const QStringView text = model_.lineText(line);
        from = std::max<qsizetype>(0, columnAt(line, area.left() - origin.x()) - 2);
        to = std::min(length, columnAt(line, area.right() + 1 - origin.x()) + 2);
        if (from > 0 && text[from].isLowSurrogate())
            --from;
        if (to < length && text[to].isLowSurrogate())
            ++to;
        stretch = std::make_unique<QTextLayout>(text.sliced(from, to - from).toString(), font());
        layOut(*stretch);
        laidOut = stretch.get();
        // The line's full width, not the stretch's, is what goes into the scroll range.
        lineWidth = chunkEdges(line).back();
        // Moves the origin to where the stretch's first character falls within the whole line.
        origin.rx() += xAt(line, from);
    }
    widest = std::max(widest, lineWidth);

    // The selection, in the part drawn; taking the line's end, it takes a
    // space's width past the text too.
    const qsizetype selectionStart = model_.selectionStart() - start;
    // Both ends are relative to the line's start and may lie before it or past its end. They are
    // cut to the stretch and rebased to its start. With a line starting at 100, a selection
    // 90..105 and from 0, the range becomes 0..5.
    const qsizetype selectionEnd = model_.selectionEnd() - start;
    QList<QTextLayout::FormatRange> selections;
    if (selectionStart < to && selectionEnd > from) {
        QTextCharFormat selected;
        selected.setBackground(colours.brush(QPalette::Highlight));
        selected.setForeground(colours.brush(QPalette::HighlightedText));
        const qsizetype first = std::max(selectionStart, from) - from;
        const qsizetype last = std::min(selectionEnd, to) - from;
        selections.append({clampToInt(first), clampToInt(last - first), selected});
    }
    // A selection that runs on past the line's end covers the line break, shown as a space's width
    // of highlight after the text.
    if (selectionStart <= length && selectionEnd > length) {
        const qreal end = origin.x() + (length <= LongLine ? lineWidth : xAt(line, length) - xAt(line, from));
        painter.fillRect(QRectF(end, origin.y(), QFontMetricsF(font()).horizontalAdvance(u' '), lineHeight()),
                         colours.brush(QPalette::Highlight));
    }
    laidOut->draw(&painter, origin, selections);

    const qsizetype cursor = model_.cursor() - start;
    // Drawn only with focus, during the blink's on half, on the cursor's own line and inside the
    // stretch. The column is made relative to the stretch's start.
    if (hasFocus() && cursorShown_ && cursor >= from && cursor <= to && model_.lineOf(model_.cursor()) == line)
        laidOut->drawCursor(&painter, origin, clampToInt(cursor - from), 1);
}

} // namespace vorlind::forms
