#include "window/textbox/text_box.h"

#include "window/textbox/text_box_accessible.h"
#include "window/textbox/text_box_lines.h"
#include "window/textbox/text_painter.h"

#include "analysis/find/cell_column.h"
#include "textmodel/utf16_view.h"

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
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
    layouts_.setFont(font());

    // Alt+C is the same key in every language: it is no translated access
    // key, and the window's captions keep their access keys off C.
    auto* selectColumnAction = new QAction(tr("Select &Column"), this);
    selectColumnAction->setShortcut(QKeySequence(Qt::ALT | Qt::Key_C));
    selectColumnAction->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(selectColumnAction, &QAction::triggered, this, [this] { selectColumn(); });
    addAction(selectColumnAction);
    afterTextChange();
}

TextBox::~TextBox() = default;

void TextBox::setPlainText(const QString& text)
{
    // The text replaced is held (shared, not copied) only for a listening
    // assistive tool, as every other edit does: otherwise the old and new
    // texts would both be alive until the announcement.
    const bool heard = TextChangeAnnouncer::tells(std::max(model_.size(), text.size()));
    const QString before = heard ? model_.text() : QString();
    column_ = NoColumn;
    model_.setText(QString(text)); // a copy that shares: the text may be the box's own
    if (heard)
        announcer_.textChanged(model_, 0, before, model_.size());
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    afterTextChange();
}

QString TextBox::textRange(qsizetype from, qsizetype to) const
{
    from = std::clamp<qsizetype>(from, 0, model_.size());
    to = std::clamp<qsizetype>(to, from, model_.size());
    return model_.copy(from, to);
}

void TextBox::replace(qsizetype from, qsizetype to, QString text)
{
    from = std::clamp<qsizetype>(from, 0, model_.size());
    to = std::clamp<qsizetype>(to, from, model_.size());
    model_.setCursor(from);
    model_.setCursor(to, true);
    insertText(std::move(text));
}

void TextBox::replaceAll(QString text)
{
    model_.selectAll();
    edit(0, model_.size(), [&] { model_.insert(std::move(text)); });
}

void TextBox::replaceAll(QString text, LineIndex lines)
{
    model_.selectAll();
    edit(0, model_.size(), [&] { model_.replaceAll(std::move(text), std::move(lines)); });
}

void TextBox::setSelection(qsizetype anchor, qsizetype cursor)
{
    column_ = NoColumn;
    model_.setCursor(anchor);
    model_.setCursor(cursor, true);
    desiredX_ = -1;
    cursorMoved();
}

qsizetype TextBox::firstVisibleLine() const
{
    return verticalScrollBar()->value();
}

// The selection: the model's one range, or a column's cells.

bool TextBox::hasSelection() const noexcept
{
    return column_ != NoColumn || model_.hasSelection();
}

const std::vector<TextRange>& TextBox::selectionRanges() const
{
    const qsizetype from = column_ == NoColumn ? model_.selectionStart() : 0;
    const qsizetype to = column_ == NoColumn ? model_.selectionEnd() : 0;
    if (kept_.revision != model_.revision() || kept_.column != column_ || kept_.from != from || kept_.to != to) {
        kept_ = KeptRanges{model_.revision(), column_, from, to, {}};
        if (column_ != NoColumn)
            kept_.ranges = columnCells(0, model_.lineCount() - 1);
        else if (from != to)
            kept_.ranges = {rangeOf(from, to)};
    }
    return kept_.ranges;
}

std::vector<TextRange> TextBox::columnCells(qsizetype firstLine, qsizetype lastLine) const
{
    const qsizetype from = model_.lineStart(firstLine);
    const QStringView lines = model_.view(from, model_.lineEnd(lastLine));
    std::vector<TextRange> cells;
    cells.reserve(static_cast<std::size_t>(lastLine - firstLine + 1));
    const auto offset = static_cast<std::size_t>(from);
    visitCellColumn(utf16View(lines), static_cast<std::size_t>(column_), [&](CellRange cell) {
        cells.push_back({offset + cell.begin, offset + cell.end});
    });
    return cells;
}

QString TextBox::selectedText() const
{
    if (column_ == NoColumn)
        return model_.selectedText();
    const QStringView text = model_.view(0, model_.size());
    QString cells;
    visitCellColumn(utf16View(text), static_cast<std::size_t>(column_), [&](CellRange cell) {
        cells += text.sliced(static_cast<qsizetype>(cell.begin), static_cast<qsizetype>(cell.end - cell.begin));
        cells += u'\n';
    });
    return cells;
}

void TextBox::selectColumn()
{
    const QStringView text = model_.view(0, model_.size());
    const auto cursor = static_cast<std::size_t>(model_.cursor());
    const qsizetype column =
        lineHasCells(utf16View(text), cursor) ? static_cast<qsizetype>(cellIndexAt(utf16View(text), cursor)) : NoColumn;
    model_.setCursor(model_.cursor()); // a plain selection gives way to the column
    const bool columnBefore = column_ != NoColumn;
    column_ = column;
    columnCursor_ = model_.cursor();
    cursorMoved(); // tells of a column begun or ended, and forgets what was said before
    if (columnBefore && column_ != NoColumn) {
        announcer_.columnSelected(model_.cursor(), cursorCell());
        emit selectionChanged(); // one column for another
    }
    // Which column, or why there is none: said while the column lasts, or
    // until the cursor moves on. The cells counted are those kept as the
    // selection's ranges, found in the one pass over the text.
    const QString words = column_ == NoColumn
        ? tr("No column selected: the line has no tab")
        : tr("Column %1 selected: %n cell(s)", nullptr, clampToInt(static_cast<qsizetype>(selectionRanges().size())))
              .arg(column_ + 1);
    columnNote_ = words;
    describeSelection();
    emit columnTold(words);
}

bool TextBox::selectColumn(qsizetype index)
{
    const std::optional<CellRange> first =
        firstCellOf(utf16View(model_.view(0, model_.size())), static_cast<std::size_t>(index));
    if (!first)
        return false;
    setSelection(startOf(*first), startOf(*first));
    selectColumn();
    return true;
}

TextRange TextBox::cursorCell() const
{
    const qsizetype line = model_.lineOf(model_.cursor());
    const std::vector<TextRange> cells = columnCells(line, line);
    return cells.empty() ? rangeOf(model_.cursor(), model_.cursor()) : cells.front();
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
    if (hasSelection())
        deleteForward(); // as the Delete key: a column only ends
}

// Edits. Each says what range it replaces before it happens, which is all
// an assistive tool needs to hear what changed: the text removed is taken
// from before, the text inserted is found after.

void TextBox::edit(qsizetype from, qsizetype to, const std::function<void()>& change)
{
    column_ = NoColumn;
    const qsizetype sizeBefore = model_.size();
    const bool heard = TextChangeAnnouncer::tells(to - from);
    const QString removed = heard ? model_.copy(from, to) : QString();
    change();
    const qsizetype inserted = model_.size() - sizeBefore + (to - from);
    if (heard && TextChangeAnnouncer::tells(inserted))
        announcer_.textChanged(model_, from, removed, inserted);
    afterTextChange();
}

void TextBox::editSomewhere(const std::function<void()>& change)
{
    // Undo and redo know their range only inside the model, which says
    // what its last change did (the text removed shared, not copied).
    column_ = NoColumn;
    const quint64 revision = model_.revision();
    change();
    if (model_.revision() != revision) {
        const TextModel::Change& done = model_.lastChange();
        if (TextChangeAnnouncer::tells(std::max(done.removedLength, done.insertedLength)))
            announcer_.textChanged(model_, done.position, done.removed, done.insertedLength);
    }
    afterTextChange();
}

void TextBox::deleteAll()
{
    editSomewhere([this] { model_.deleteAll(); }); // the text removed is heard without a copy
}

void TextBox::insertText(QString text, TextModel::EditKind kind)
{
    edit(model_.selectionStart(), model_.selectionEnd(), [&] { model_.insert(std::move(text), kind); });
}

// A column's cells are never deleted by a key: the key ends the column,
// and the text stays as it is.

bool TextBox::endColumn()
{
    if (column_ == NoColumn)
        return false;
    column_ = NoColumn;
    cursorMoved();
    return true;
}

void TextBox::deleteBackward()
{
    if (endColumn())
        return;
    if (model_.hasSelection())
        edit(model_.selectionStart(), model_.selectionEnd(), [this] { model_.deleteBackward(); });
    else
        edit(model_.previousPosition(model_.cursor()), model_.cursor(), [this] { model_.deleteBackward(); });
}

void TextBox::deleteForward()
{
    if (endColumn())
        return;
    if (model_.hasSelection())
        edit(model_.selectionStart(), model_.selectionEnd(), [this] { model_.deleteForward(); });
    else
        edit(model_.cursor(), model_.nextPosition(model_.cursor()), [this] { model_.deleteForward(); });
}

void TextBox::deleteTo(qsizetype position)
{
    if (endColumn())
        return;
    const qsizetype from = model_.hasSelection() ? model_.selectionStart() : std::min(position, model_.cursor());
    const qsizetype to = model_.hasSelection() ? model_.selectionEnd() : std::max(position, model_.cursor());
    edit(from, to, [&] { model_.deleteTo(position); });
}

void TextBox::selectAll()
{
    column_ = NoColumn;
    model_.selectAll();
    cursorMoved();
}

// Keeping the view in step.

void TextBox::afterTextChange()
{
    layouts_.textChanged();
    // The horizontal range starts from the longest line by characters; lines
    // drawn wider than that widen it as they come into view.
    const qsizetype longest = model_.longestLine();
    textWidth_ = model_.lineLength(longest) <= LongLine
        ? QFontMetricsF(font()).horizontalAdvance(model_.lineText(longest).toString())
        : layouts_.longLine(longest).edges.back();
    desiredX_ = -1;
    updateScrollBars();
    selectionNote_.clear(); // it told of the text before
    cursorMoved();
    emit textChanged();
}

void TextBox::setSelectionNote(const QString& note)
{
    selectionNote_ = note;
    describeSelection();
}

void TextBox::describeSelection()
{
    const QString& description = selectionNote_.isEmpty() ? columnNote_ : selectionNote_;
    if (accessibleDescription() != description)
        setAccessibleDescription(description);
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

void TextBox::scrollTo(qsizetype position)
{
    position = std::clamp<qsizetype>(position, 0, model_.size());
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
    // A column lasts while the cursor stays where it was chosen, with no
    // plain selection beside it: whatever moved the cursor ends it.
    if (column_ != NoColumn && (model_.hasSelection() || model_.cursor() != columnCursor_))
        column_ = NoColumn;
    prepareCursorEditWhenIdle();
    scrollTo(model_.cursor());
    restartBlinking();
    viewport()->update();
    const qsizetype cursor = model_.cursor();
    const TextRange selection = rangeOf(model_.selectionStart(), model_.selectionEnd());
    const bool inColumn = column_ != NoColumn;
    if (inColumn != toldColumn_)
        announcer_.columnSelected(cursor, inColumn ? cursorCell() : selection);
    announcer_.cursorMoved(cursor, startOf(selection), endOf(selection));
    // Told once each: a move within an empty selection is no selection change.
    const bool selectionMoved = (selection != toldSelection_ &&
                                 (selection.end > selection.begin || toldSelection_.end > toldSelection_.begin)) ||
        inColumn != toldColumn_;
    if (!inColumn)
        columnNote_.clear(); // the column it told of is gone, or the cursor moved on
    if (selectionMoved)
        selectionNote_.clear(); // it told of another selection
    describeSelection();
    toldSelection_ = selection;
    toldColumn_ = inColumn;
    if (selectionMoved)
        emit selectionChanged();
    if (cursor != toldCursor_) {
        toldCursor_ = cursor;
        emit cursorPositionChanged();
    }
}

void TextBox::moveCursor(qsizetype position, bool select)
{
    column_ = NoColumn;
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

void TextBox::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::Text));
    const qsizetype first = firstVisibleLine();
    layouts_.setViewLines(first, first + visibleLines()); // the tab stops follow the columns in view
    // A column's cells only on the lines in view: the column may reach millions.
    const std::vector<TextRange> selection = column_ == NoColumn
        ? selectionRanges()
        : columnCells(first, std::min(model_.lineCount() - 1, first + visibleLines() + 1));
    TextOverlay overlay;
    overlay.selection = selection;
    overlay.preedit = preedit_;
    overlay.preeditCursor = preeditCursor_;
    overlay.preeditFormats = preeditFormats_;
    overlay.caretShown = hasFocus() && cursorShown_;
    overlay.dropCaret = dropCaret_;
    const qreal widest =
        TextPainter(model_, layouts_, palette(), lineHeight())
            .paint(painter, event->rect(), firstVisibleLine(), Margin - horizontalScrollBar()->value(), overlay);
    if (widest > textWidth_) {
        textWidth_ = widest;
        updateScrollBars();
    }
}

void TextBox::scrollContentsBy(int, int)
{
    layouts_.setViewLines(firstVisibleLine(), firstVisibleLine() + visibleLines());
    viewport()->update();
}

void TextBox::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    layouts_.setViewLines(firstVisibleLine(), firstVisibleLine() + visibleLines());
    updateScrollBars();
}

void TextBox::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        layouts_.setFont(font()); // forgets what was measured in the old font
        afterTextChange();
    }
}

} // namespace vorlind::textbox
