#pragma once

#include "analysis/text_range.h"
#include "textmodel/text_model.h"
#include "window/textbox/line_layouts.h"
#include "window/textbox/text_change_announcer.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QTextLayout>

#include <functional>
#include <vector>

class QAction;
class QDrag;
class QMimeData;

namespace vorlind::textbox {

// A multi-line text box: no wrapping, both scroll bars always shown, and Tab
// moves on to the next control rather than typing a tab.
//
// The text lives in a TextModel (one QString and where each line starts);
// LineLayouts lays out only the lines asked about, TextPainter draws those in
// view, and TextBoxAccessible shows the box to assistive tools through the
// public functions below. Pasting megabytes of short lines takes a moment
// rather than seconds. Keys, mouse, clipboard, context menu and undo behave as
// in any text box; the widget's own actions (the window's commands on the
// text) follow the editing commands in its context menu.
//
// The selection is one range, or a column: the same tab-separated cell of
// every line that has it (Select Column, Alt+C), never both. Anything that
// moves the cursor or edits ends a column as it ends any selection.
class TextBox : public QAbstractScrollArea {
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent);
    ~TextBox() override;

    // The text. The model is read-only here: edits go through the box.
    [[nodiscard]] const TextModel& model() const noexcept { return model_; }
    [[nodiscard]] qsizetype characterCount() const noexcept { return model_.size(); }
    [[nodiscard]] qsizetype lineCount() const noexcept { return model_.lineCount(); }
    // The whole text, shared rather than copied; see TextModel::text().
    [[nodiscard]] QString text() const { return model_.text(); }
    // A copy of [from, to) (clamped), wherever the last edit was.
    [[nodiscard]] QString textRange(qsizetype from, qsizetype to) const;
    // Counts the edits to the text: the same revision, the same text.
    [[nodiscard]] quint64 revision() const noexcept { return model_.revision(); }
    // Replaces [from, to) with text as one edit that undoes, the cursor after it.
    void replace(qsizetype from, qsizetype to, QString text);
    // Replaces the whole text as one edit that undoes, taking `text` over
    // without a copy when nothing else holds it (a file just read).
    void replaceAll(QString text);
    // The same for a text whose lines were found as it was read: `lines` is
    // its index, and its line ends are "\n" only.
    void replaceAll(QString text, LineIndex lines);
    // Empties the box as one edit that Undo brings back (Reset).
    void deleteAll();

    // The cursor and the selection: its ranges in order (none when empty,
    // one for a plain selection, a column's cells otherwise: one pass over
    // the text, kept until the text or the selection changes, since an
    // assistive tool asks for them one by one), which column (0 the first;
    // -1 for none), and its text, a column's cells one a line.
    [[nodiscard]] qsizetype cursorPosition() const noexcept { return model_.cursor(); }
    [[nodiscard]] bool hasSelection() const noexcept;
    [[nodiscard]] const std::vector<TextRange>& selectionRanges() const;
    [[nodiscard]] qsizetype selectedColumn() const noexcept { return column_; }
    [[nodiscard]] QString selectedText() const;
    void setSelection(qsizetype anchor, qsizetype cursor); // the cursor where the caret shows
    // Where a plain selection starts and ends (both the cursor without one),
    // and the line (from 0) a position is on.
    [[nodiscard]] qsizetype selectionStart() const noexcept { return model_.selectionStart(); }
    [[nodiscard]] qsizetype selectionEnd() const noexcept { return model_.selectionEnd(); }
    [[nodiscard]] qsizetype lineOf(qsizetype position) const { return model_.lineOf(position); }
    // The column of tab-separated cells the cursor is in; on a line with no
    // tab, nothing. Either way the accessible description says which, until
    // the column ends or the cursor moves, and columnTold() carries the words.
    void selectColumn();
    // Column `index` (0 the first) as Select Column takes it from its first
    // cell, the cursor there; false, and nothing changes, when no line has it.
    bool selectColumn(qsizetype index);
    // Words from outside about the selection as it is now (where a found
    // number stands): the box's accessible description until the selection
    // or the text changes, then the column's again if one is selected. The
    // box is the one writer of its description.
    void setSelectionNote(const QString& note);

    // Where things are in the viewport: the first line in view, a
    // character's box, the position nearest a point; and scrolling one into view.
    [[nodiscard]] qsizetype firstVisibleLine() const;
    [[nodiscard]] QRect characterRect(qsizetype position) const;
    [[nodiscard]] qsizetype positionAt(QPoint viewportPoint) const;
    void scrollTo(qsizetype position);

    // The editing commands, as on the context menu.
    void undo();
    void redo();
    void cut();
    void copy() const;
    void paste();
    // The clipboard's text read as a comma-separated file is, pasted over
    // the selection as lines of tab-separated cells: one edit that undoes.
    void pasteAsTable();
    void deleteSelection();
    void selectAll();

    [[nodiscard]] QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    void textChanged();
    void selectionChanged();
    void cursorPositionChanged();
    // What Select Column did, in words ("Column 2 selected: 40 cells", "No
    // column selected: the line has no tab"), for the window to show beside
    // the cursor; the accessible description says the same.
    void columnTold(const QString& words);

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
    // A text set with no undo step, the cursor and view at its start: how
    // tests and benchmarks begin (tests/support/text_box_set_up.h).
    friend struct TextBoxSetUp;
    void setPlainText(const QString& text);

    // Edits, each through edit(): [from, to) is the range it replaces.
    void edit(qsizetype from, qsizetype to, const std::function<void()>& change);
    void editSomewhere(const std::function<void()>& change); // undo, redo: the range found after
    // The text goes in at the selection, taken over by the model rather than
    // copied when it replaces the whole text (a big paste into an empty box).
    void insertText(QString text, TextModel::EditKind kind = TextModel::EditKind::Other);
    void deleteBackward();
    void deleteForward();
    void deleteTo(qsizetype position);
    // Ends a column's selection, if one is there: true if it did.
    bool endColumn();
    // The cell of the selected column on the cursor's line.
    [[nodiscard]] TextRange cursorCell() const;

    // Dragging the selection out of the box or within it.
    void dragSelection();
    void moveSelectionTo(qsizetype position); // one edit that undoes

    [[nodiscard]] int lineHeight() const;
    [[nodiscard]] int visibleLines() const;                  // whole lines that fit in view
    [[nodiscard]] qreal xOf(qsizetype position) const;       // from the text's left edge
    [[nodiscard]] QRect caretRect(qsizetype position) const; // a caret there, in the viewport
    [[nodiscard]] QRect cursorRect() const;                  // the caret, in the viewport

    // What an input method is composing, shown at the cursor until it commits.
    void commitPreedit();
    [[nodiscard]] qsizetype surroundingStart() const; // where the text shown to it starts
    [[nodiscard]] qreal preeditCursorX() const;       // its cursor, from the box's cursor

    // After the text changes: forget layouts, size the scroll bars, bring the
    // cursor into view, repaint, tell who listens.
    void afterTextChange();
    void updateScrollBars();
    void cursorMoved(); // repaint, cursor shown at once, kept in view, told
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
    LineLayouts layouts_{model_};
    TextChangeAnnouncer announcer_{this};
    // Which cell's column is selected (the model's selection then empty):
    // kept as the column's number, not its cells, so that selecting a column
    // of millions of lines costs one pass and no list. Ended by anything that
    // moves the cursor or edits.
    static constexpr qsizetype NoColumn = -1;
    qsizetype column_ = NoColumn;
    qsizetype columnCursor_ = 0; // where the cursor was when the column was chosen
    // The selection's ranges as last asked for, and what they were for.
    struct KeptRanges {
        quint64 revision = 0;
        qsizetype column = NoColumn;
        qsizetype from = 0;
        qsizetype to = 0;
        std::vector<TextRange> ranges;
    };
    mutable KeptRanges kept_;
    // The cells in view, or every cell (when asked for the ranges), of the
    // column selected: one pass each, through the core's column reading.
    [[nodiscard]] std::vector<TextRange> columnCells(qsizetype firstLine, qsizetype lastLine) const;
    // What the signals last told, so that each is sent only on a change.
    qsizetype toldCursor_ = 0;
    TextRange toldSelection_;
    bool toldColumn_ = false;
    // The accessible description: a note on the selection, else the column's.
    void describeSelection();
    QString selectionNote_;
    QString columnNote_;  // which column Select Column chose, or why none
    QBasicTimer gapMove_; // while the model's gap is on its way to the cursor
    qreal textWidth_ = 0; // the widest line known, for the horizontal range
    qreal desiredX_ = -1; // where up and down aim, kept across short lines
    QBasicTimer blink_;
    bool cursorShown_ = true;
    bool selectingByMouse_ = false;
    QBasicTimer dragScroll_;          // while a drag is held beyond an edge
    QPoint dragPoint_;                // where the drag is, in the viewport
    bool pressedOnSelection_ = false; // until the mouse moves (a drag) or is released (a click)
    QPoint pressPoint_;
    const QMimeData* outgoing_ = nullptr; // what the selection's drag carries, while it runs
    bool droppedHere_ = false;            // it ended in this box
    qsizetype dropCaret_ = -1;            // where a drag over the box would drop
    QElapsedTimer doubleClicked_;         // a click soon after takes the line
    QPoint doubleClickPoint_;
    QString preedit_;
    int preeditCursor_ = 0; // within preedit_; -1 when the input method hides it
    QList<QTextLayout::FormatRange> preeditFormats_;
};

} // namespace vorlind::textbox
