#include "window/textbox/text_box.h"

#include "window/textbox/text_box_accessible.h"
#include "window/textbox/text_box_lines.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace vorlind::textbox {

using namespace lines;

TextBox::TextBox(QWidget* parent) : QAbstractScrollArea(parent)
{
    installAccessibleFactory();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAcceptDrops(true);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    viewport()->setAcceptDrops(true);
    textChanged();
}

TextBox::~TextBox() = default;

void TextBox::setPlainText(const QString& text)
{
    // The text replaced is held (shared, not copied) only for a listening
    // assistive tool, as every other edit does: otherwise the old and new
    // texts would both be alive until the announcement.
    const bool heard = announcesText(std::max(model_.size(), text.size()));
    const QString before = heard ? model_.text() : QString();
    model_.setText(QString(text)); // a copy that shares: the text may be the box's own
    if (heard)
        announceTextChange(0, before, model_.size());
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    textChanged();
}

void TextBox::replace(qsizetype from, qsizetype to, const QString& text)
{
    from = std::clamp<qsizetype>(from, 0, model_.size());
    to = std::clamp<qsizetype>(to, from, model_.size());
    model_.setCursor(from);
    model_.setCursor(to, true);
    insertText(text);
}

void TextBox::replaceAll(QString text)
{
    model_.selectAll();
    edit(0, model_.size(), [&] { model_.insert(std::move(text)); });
}

void TextBox::setSelection(qsizetype anchor, qsizetype cursor)
{
    model_.setCursor(anchor);
    model_.setCursor(cursor, true);
    desiredX_ = -1;
    cursorMoved();
}

qsizetype TextBox::firstVisibleLine() const
{
    return verticalScrollBar()->value();
}

// Editing commands.

void TextBox::undo()
{
    editSomewhere([this] { model_.undo(); });
}

void TextBox::redo()
{
    editSomewhere([this] { model_.redo(); });
}

void TextBox::deleteSelection()
{
    if (model_.hasSelection())
        deleteForward();
}

// Edits. Each says what range it replaces before it happens, which is all
// an assistive tool needs to hear what changed: the text removed is taken
// from before, the text inserted is found after.

void TextBox::edit(qsizetype from, qsizetype to, const std::function<void()>& change)
{
    const qsizetype sizeBefore = model_.size();
    const bool heard = announcesText(to - from);
    const QString removed = heard ? model_.view(from, to).toString() : QString();
    change();
    const qsizetype inserted = model_.size() - sizeBefore + (to - from);
    if (heard && announcesText(inserted))
        announceTextChange(from, removed, inserted);
    textChanged();
}

void TextBox::editSomewhere(const std::function<void()>& change)
{
    // Undo and redo know their range only inside the model, which says
    // what its last change did (the text removed shared, not copied).
    const quint64 revision = model_.revision();
    change();
    if (model_.revision() != revision) {
        const TextModel::Change& done = model_.lastChange();
        if (announcesText(std::max(done.removedLength, done.insertedLength)))
            announceTextChange(done.position, done.removed, done.insertedLength);
    }
    textChanged();
}

void TextBox::deleteAll()
{
    editSomewhere([this] { model_.deleteAll(); }); // the text removed is heard without a copy
}

void TextBox::insertText(const QString& text, TextModel::EditKind kind)
{
    edit(model_.selectionStart(), model_.selectionEnd(), [&] { model_.insert(text, kind); });
}

void TextBox::deleteBackward()
{
    if (model_.hasSelection())
        edit(model_.selectionStart(), model_.selectionEnd(), [this] { model_.deleteBackward(); });
    else
        edit(model_.previousPosition(model_.cursor()), model_.cursor(), [this] { model_.deleteBackward(); });
}

void TextBox::deleteForward()
{
    if (model_.hasSelection())
        edit(model_.selectionStart(), model_.selectionEnd(), [this] { model_.deleteForward(); });
    else
        edit(model_.cursor(), model_.nextPosition(model_.cursor()), [this] { model_.deleteForward(); });
}

void TextBox::deleteTo(qsizetype position)
{
    const qsizetype from = model_.hasSelection() ? model_.selectionStart() : std::min(position, model_.cursor());
    const qsizetype to = model_.hasSelection() ? model_.selectionEnd() : std::max(position, model_.cursor());
    edit(from, to, [&] { model_.deleteTo(position); });
}

void TextBox::selectAll()
{
    model_.selectAll();
    cursorMoved();
}

// Keeping the view in step.

void TextBox::textChanged()
{
    layouts_.clear();
    pieces_.clear();
    // A key on a line of megabytes patches its measure: measuring it all
    // again would cost the whole line on every key.
    if (!patchLongLines())
        longLines_.clear();
    seenRevision_ = model_.revision();
    // The horizontal range starts from the longest line by characters; lines
    // drawn wider than that widen it as they come into view.
    const qsizetype longest = model_.longestLine();
    textWidth_ = model_.lineLength(longest) <= LongLine
                     ? QFontMetricsF(font()).horizontalAdvance(model_.lineText(longest).toString())
                     : longLine(longest).edges.back();
    desiredX_ = -1;
    updateScrollBars();
    cursorMoved();
}

void TextBox::updateScrollBars()
{
    const int visible = visibleLines();
    QScrollBar* vertical = verticalScrollBar();
    vertical->setRange(0, clampToInt(model_.lineCount() - visible));
    vertical->setPageStep(visible);
    vertical->setSingleStep(1);

    const int width = viewport()->width();
    const int contentWidth = static_cast<int>(std::min<qreal>(std::ceil(textWidth_), INT_MAX / 2)) + 2 * Margin + 1;
    QScrollBar* horizontal = horizontalScrollBar();
    horizontal->setRange(0, std::max(0, contentWidth - width));
    horizontal->setPageStep(width);
    horizontal->setSingleStep(std::max(1, fontMetrics().averageCharWidth()));
}

void TextBox::ensureVisible(qsizetype position)
{
    const qsizetype line = model_.lineOf(position);
    const qsizetype visible = visibleLines();
    QScrollBar* vertical = verticalScrollBar();
    if (line < vertical->value())
        vertical->setValue(clampToInt(line));
    else if (line >= vertical->value() + visible)
        vertical->setValue(clampToInt(line - visible + 1));

    const qreal x = xOf(position);
    if (x > textWidth_) {
        textWidth_ = x;
        updateScrollBars();
    }
    QScrollBar* horizontal = horizontalScrollBar();
    const int room = viewport()->width() - 2 * Margin - 1;
    if (x < horizontal->value())
        horizontal->setValue(static_cast<int>(std::floor(x)));
    else if (x > horizontal->value() + room)
        horizontal->setValue(static_cast<int>(std::ceil(x)) - room);
}

void TextBox::cursorMoved()
{
    prepareCursorEditWhenIdle();
    ensureVisible(model_.cursor());
    restartBlinking();
    viewport()->update();
    announceCursor();
}

void TextBox::moveCursor(qsizetype position, bool select)
{
    model_.setCursor(position, select);
    desiredX_ = -1;
    cursorMoved();
}

void TextBox::prepareCursorEditWhenIdle()
{
    // Never at once: moving the gap now would pull the text from under
    // whoever holds a view of it (the finder moves the cursor while it
    // reads the text in place).
    if (!gapMove_.isActive())
        gapMove_.start(0, this);
}

void TextBox::restartBlinking()
{
    cursorShown_ = true;
    const int flashTime = QApplication::cursorFlashTime();
    if (hasFocus() && flashTime >= 2)
        blink_.start(flashTime / 2, this);
    else
        blink_.stop();
}

// Events.

bool TextBox::event(QEvent* event)
{
    // Keys the box acts on are its own, before any shortcut of the window;
    // others (Alt+G and the like) go on to the shortcuts.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (handlesShortcut(key)) {
            key->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void TextBox::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    restartBlinking();
    viewport()->update();
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    blink_.stop();
    dragScroll_.stop();
    selectingByMouse_ = false;
    viewport()->update();
}

void TextBox::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == blink_.timerId()) {
        cursorShown_ = !cursorShown_;
        viewport()->update(cursorRect().adjusted(-1, 0, 1, 0));
    } else if (event->timerId() == gapMove_.timerId()) {
        // A few megabytes a time, so that a key pressed meanwhile waits
        // no longer than a frame.
        if (model_.prepareCursorEdit(qsizetype{16} << 20))
            gapMove_.stop();
    } else if (event->timerId() == dragScroll_.timerId()) {
        if (selectingByMouse_)
            moveCursor(positionAt(dragPoint_), true); // a line or a little across past the edge
        else
            dragScroll_.stop();
    } else {
        QAbstractScrollArea::timerEvent(event);
    }
}

void TextBox::scrollContentsBy(int, int)
{
    viewport()->update();
}

void TextBox::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void TextBox::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        asciiAdvances_.clear();
        otherAdvances_.clear();
        longLines_.clear(); // measured in the old font
        textChanged();
    }
}

} // namespace vorlind::textbox
