#pragma once

#include "window/textbox/text_model.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QElapsedTimer>
#include <QHash>
#include <QKeySequence>
#include <QTextLayout>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QDrag;
class QMimeData;
class QPainter;

namespace vorlind::textbox {

// A multi-line text box: no wrapping, both scroll bars always shown, and Tab
// moves on to the next control rather than typing a tab.
//
// The text lives in a TextModel (one QString and where each line starts), and
// only the lines in view are laid out and drawn, so pasting megabytes of
// short lines takes a moment rather than seconds, and text() hands the text
// over in place. Keys, mouse, clipboard, context menu and undo behave as in
// any text box.
//
// The widget is one class written in several files, one for each concern:
// text_box.cpp (commands and keeping the view in step), text_box_geometry.cpp
// (positions and pixels), text_box_keys.cpp (keys and input methods),
// text_box_mouse.cpp, text_box_paint.cpp, text_box_clipboard.cpp (clipboard
// and drag and drop) and text_box_accessible.cpp (what assistive tools see).
class TextBox : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent);
    ~TextBox() override;

    // The whole text, "\n" between lines, without a copy.
    [[nodiscard]] const QString& text() const noexcept { return model_.text(); }
    [[nodiscard]] QString toPlainText() const { return model_.text(); }
    void setPlainText(const QString& text);
    void clear() { setPlainText(QString()); }
    // Empties the box as one edit that Undo brings back (Reset).
    void deleteAll();

    [[nodiscard]] qsizetype lineCount() const noexcept { return model_.lineCount(); }
    [[nodiscard]] qsizetype cursorPosition() const noexcept { return model_.cursor(); }
    [[nodiscard]] QString selectedText() const { return model_.selectedText(); }
    [[nodiscard]] bool hasSelection() const noexcept { return model_.hasSelection(); }
    // Where the selection starts and ends (both the cursor without one), and
    // the line (from 0) a position is on.
    [[nodiscard]] qsizetype selectionStart() const noexcept { return model_.selectionStart(); }
    [[nodiscard]] qsizetype selectionEnd() const noexcept { return model_.selectionEnd(); }
    [[nodiscard]] qsizetype lineOf(qsizetype position) const { return model_.lineOf(position); }
    // Counts the edits to the text: the same revision, the same text.
    [[nodiscard]] quint64 revision() const noexcept { return model_.revision(); }
    // Selects from anchor to cursor (the cursor where the caret shows).
    void setSelection(qsizetype anchor, qsizetype cursor);
    // The first line in view.
    [[nodiscard]] qsizetype firstVisibleLine() const;
    // Replaces [from, to) with text as one edit that undoes, the cursor after it.
    void replace(qsizetype from, qsizetype to, const QString& text);
    // Replaces the whole text as one edit that undoes, taking `text` over
    // without a copy when nothing else holds it (a file just read).
    void replaceAll(QString text);

    // The editing commands, as on the context menu.
    void undo();
    void redo();
    void cut();
    void copy() const;
    void paste();
    void deleteSelection();
    void selectAll();

    [[nodiscard]] QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // The platform's drag loop, from a drag of the selection until its drop.
    virtual Qt::DropAction runDrag(QDrag& drag);

private:
    friend class TextBoxAccessible;

    // Edits, each through edit(): [from, to) is the range it replaces.
    void edit(qsizetype from, qsizetype to, const std::function<void()>& change);
    void editSomewhere(const std::function<void()>& change); // undo, redo: the range found after
    void insertText(const QString& text, TextModel::EditKind kind = TextModel::EditKind::Other);
    void deleteBackward();
    void deleteForward();
    void deleteTo(qsizetype position);

    // Dragging the selection out of the box or within it.
    void dragSelection();
    void moveSelectionTo(qsizetype position); // one edit that undoes

    // What assistive tools are told: the text removed and inserted at a
    // position, and the cursor and selection when they move.
    [[nodiscard]] static bool announcesText(qsizetype length);
    void announceTextChange(qsizetype position, const QString& removed, qsizetype insertedLength);
    void announceCursor();

    // A short line's layout, made when first needed and kept until the text
    // or the font changes.
    QTextLayout& layout(qsizetype line) const;
    // Where a column of a line is, from the line's left, and the column
    // nearest an x; a long line's from the piece of it there.
    [[nodiscard]] qreal xAt(qsizetype line, qsizetype column) const;
    [[nodiscard]] qsizetype columnAt(qsizetype line, qreal x) const;
    [[nodiscard]] qreal advance(QStringView text) const;
    [[nodiscard]] qreal advanceAt(QStringView text, qsizetype index, qsizetype& units) const;

    // Long lines (text_box_long_lines.cpp): the advances added up at each
    // chunk's start, the line's direction, and pieces laid out on their own.
    // A chunk never splits a surrogate pair, and an edit within the line
    // re-measures only the chunks it touches and moves the rest along.
    struct LongLineMeasure {
        std::vector<qsizetype> starts; // the column of each chunk's start, and the line's length last
        std::vector<qreal> edges;      // x of each chunk's start in reading order, and the width last
        Qt::LayoutDirection direction;
    };
    [[nodiscard]] const LongLineMeasure& longLine(qsizetype line) const;
    // Adds chunks over [from, to) of a line, the first at x; gives the x at `to`.
    qreal measureChunks(qsizetype lineStart, qsizetype from, qsizetype to, qreal x, LongLineMeasure& into) const;
    // After the model's last change, if it kept within one line: false when
    // the measures cannot be patched and must be made again.
    [[nodiscard]] bool patchLongLines();
    [[nodiscard]] qreal logicalX(qsizetype line, qsizetype column) const; // advances before it
    [[nodiscard]] qsizetype logicalColumnAt(qsizetype line, qreal advanceSum) const;
    [[nodiscard]] qsizetype pieceOf(qsizetype line, qsizetype column) const;
    [[nodiscard]] std::pair<qsizetype, qsizetype> pieceSpan(qsizetype line, qsizetype piece) const;
    [[nodiscard]] qreal pieceLeft(qsizetype line, qsizetype piece) const;
    QTextLayout& pieceLayout(qsizetype line, qsizetype piece) const;

    void drawLine(QPainter& painter, qsizetype line, QPointF origin, const QRect& area, qreal& widest) const;
    // A stretch [from, to) of a line laid out on its own, at its origin.
    void drawStretch(QPainter& painter, qsizetype line, QTextLayout& laidOut, QPointF origin, qsizetype from,
                     qsizetype to) const;
    [[nodiscard]] int lineHeight() const;
    [[nodiscard]] int visibleLines() const; // whole lines that fit in view
    [[nodiscard]] qreal xOf(qsizetype position) const; // from the text's left edge
    [[nodiscard]] qsizetype positionAt(QPoint viewportPoint) const;
    [[nodiscard]] QRect caretRect(qsizetype position) const; // a caret there, in the viewport
    [[nodiscard]] QRect cursorRect() const; // the caret, in the viewport

    // What an input method is composing, shown at the cursor until it commits.
    void commitPreedit();
    [[nodiscard]] qsizetype surroundingStart() const; // where the text shown to it starts
    [[nodiscard]] qreal preeditCursorX() const;       // its cursor, from the box's cursor

    // After the text changes: forget layouts, size the scroll bars, bring the
    // cursor into view, repaint.
    void textChanged();
    void updateScrollBars();
    void ensureVisible(qsizetype position); // scrolls to it
    void cursorMoved(); // repaint, cursor shown at once, kept in view
    void moveCursor(qsizetype position, bool select);
    // Where a cursor move (a MoveTo... key) takes the cursor from where it is.
    [[nodiscard]] qsizetype moveTarget(QKeySequence::StandardKey move) const;
    void moveVertically(qsizetype lines, bool select);
    void restartBlinking();
    // From idle time, a piece at a time: the model's gap brought to the
    // cursor, so that the first key far from the last edit costs little.
    void prepareCursorEditWhenIdle();
    [[nodiscard]] bool handlesShortcut(const QKeyEvent* event) const;

    TextModel model_;
    mutable QHash<qsizetype, std::shared_ptr<QTextLayout>> layouts_;
    mutable QHash<qsizetype, LongLineMeasure> longLines_;
    mutable QHash<std::pair<qsizetype, qsizetype>, std::shared_ptr<QTextLayout>> pieces_;
    mutable std::vector<qreal> asciiAdvances_;      // by code, filled when first needed
    mutable QHash<char32_t, qreal> otherAdvances_; // the rest, as they come
    quint64 seenRevision_ = 0; // the model's revision the measures above are of
    QBasicTimer gapMove_;      // while the model's gap is on its way to the cursor
    qreal textWidth_ = 0;   // the widest line known, for the horizontal range
    qreal desiredX_ = -1;   // where up and down aim, kept across short lines
    QBasicTimer blink_;
    bool cursorShown_ = true;
    bool selectingByMouse_ = false;
    QBasicTimer dragScroll_; // while a drag is held beyond an edge
    QPoint dragPoint_;       // where the drag is, in the viewport
    bool pressedOnSelection_ = false; // until the mouse moves (a drag) or is released (a click)
    QPoint pressPoint_;
    const QMimeData* outgoing_ = nullptr; // what the selection's drag carries, while it runs
    bool droppedHere_ = false;            // it ended in this box
    qsizetype dropCaret_ = -1; // where a drag over the box would drop
    QElapsedTimer doubleClicked_; // a click soon after takes the line
    QPoint doubleClickPoint_;
    QString preedit_;
    int preeditCursor_ = 0; // within preedit_; -1 when the input method hides it
    QList<QTextLayout::FormatRange> preeditFormats_;
    qsizetype announcedCursor_ = 0;
    qsizetype announcedSelectionStart_ = 0;
    qsizetype announcedSelectionEnd_ = 0;
};

} // namespace vorlind::textbox
