#pragma once

#include "window/textbox/text_model.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QHash>
#include <QKeySequence>

#include <memory>
#include <vector>

class QPainter;
class QTextLayout;

namespace vorlind::textbox {

// The model has lived in the forms namespace; the text box names it here.
using forms::TextModel;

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

    [[nodiscard]] qsizetype lineCount() const noexcept { return model_.lineCount(); }
    [[nodiscard]] qsizetype cursorPosition() const noexcept { return model_.cursor(); }
    [[nodiscard]] QString selectedText() const { return model_.selectedText(); }
    // Selects from anchor to cursor (the cursor where the caret shows).
    void setSelection(qsizetype anchor, qsizetype cursor);
    // The first line in view.
    [[nodiscard]] qsizetype firstVisibleLine() const;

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
    void dropEvent(QDropEvent* event) override;

private:
    // A short line's layout, made when first needed and kept until the text
    // or the font changes. Long lines are never laid out whole: see xAt().
    QTextLayout& layout(qsizetype line) const;
    // Where a column of a line is, from the line's left, and the column
    // nearest an x. A long line adds up its characters' advances instead,
    // with the x of every so many characters kept, and lays out only the
    // part in view when it is drawn.
    [[nodiscard]] qreal xAt(qsizetype line, qsizetype column) const;
    [[nodiscard]] qsizetype columnAt(qsizetype line, qreal x) const;
    [[nodiscard]] const std::vector<qreal>& chunkEdges(qsizetype line) const;
    [[nodiscard]] qreal advance(QStringView text) const;
    [[nodiscard]] qreal advanceAt(QStringView text, qsizetype index, qsizetype& units) const;
    void drawLine(QPainter& painter, qsizetype line, QPointF origin, const QRect& area, qreal& widest) const;
    [[nodiscard]] int lineHeight() const;
    [[nodiscard]] int visibleLines() const; // whole lines that fit in view
    [[nodiscard]] qreal xOf(qsizetype position) const; // from the text's left edge
    [[nodiscard]] qsizetype positionAt(QPoint viewportPoint) const;
    [[nodiscard]] QRect cursorRect() const; // in the viewport

    // After the text changes: forget layouts, size the scroll bars, bring the
    // cursor into view, repaint.
    void textChanged();
    void updateScrollBars();
    void ensureCursorVisible();
    void cursorMoved(); // repaint, cursor shown at once, kept in view
    void moveCursor(qsizetype position, bool select);
    // Where a cursor move (a MoveTo... key) takes the cursor from where it is.
    [[nodiscard]] qsizetype moveTarget(QKeySequence::StandardKey move) const;
    void moveVertically(qsizetype lines, bool select);
    void restartBlinking();
    [[nodiscard]] bool handlesShortcut(const QKeyEvent* event) const;

    TextModel model_;
    mutable QHash<qsizetype, std::shared_ptr<QTextLayout>> layouts_;
    mutable QHash<qsizetype, std::vector<qreal>> chunkEdges_;
    mutable std::vector<qreal> asciiAdvances_;      // by code, filled when first needed
    mutable QHash<char32_t, qreal> otherAdvances_; // the rest, as they come
    qreal textWidth_ = 0;   // the widest line known, for the horizontal range
    qreal desiredX_ = -1;   // where up and down aim, kept across short lines
    QBasicTimer blink_;
    bool cursorShown_ = true;
    bool selectingByMouse_ = false;
    QBasicTimer dragScroll_; // while a drag is held beyond an edge
    QPoint dragPoint_;       // where the drag is, in the viewport
};

} // namespace vorlind::textbox
