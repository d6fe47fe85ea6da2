#pragma once

#include <QAccessibleWidget>

namespace vorlind::textbox {

class TextBox;
class TextModel;

// Which item an assistive tool asks for: the one before an offset, at it or after it.
enum class TextSide { Before, At, After };

// What assistive tools see of a text box: an editable, multi-line text they
// can read whole or by character, word, sentence and line around an offset,
// with its caret and selection, and edit as the keyboard would (each change
// one step that undoes). Offsets are UTF-16 positions, as in the text, and a
// span never splits a surrogate pair. It works through the box's public
// functions alone.
//
// Text at an offset is found within the lines around it, never in a copy of
// the whole text, so a reader moving through hundreds of megabytes costs
// what the lines it reads cost.
class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit TextBoxAccessible(TextBox* box);

    [[nodiscard]] QAccessible::State state() const override;
    [[nodiscard]] QString text(QAccessible::Text kind) const override;
    [[nodiscard]] void* interface_cast(QAccessible::InterfaceType type) override;

    // Reading.
    [[nodiscard]] QString text(int startOffset, int endOffset) const override;
    [[nodiscard]] int characterCount() const override;
    [[nodiscard]] QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                           int* endOffset) const override;
    [[nodiscard]] QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                       int* endOffset) const override;
    [[nodiscard]] QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                          int* endOffset) const override;
    [[nodiscard]] QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // The caret and the selection: one range, or a column's cells.
    [[nodiscard]] int cursorPosition() const override;
    void setCursorPosition(int position) override;
    [[nodiscard]] int selectionCount() const override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    void addSelection(int startOffset, int endOffset) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;

    // Where characters are on the screen.
    [[nodiscard]] QRect characterRect(int offset) const override;
    [[nodiscard]] int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;

    // Editing.
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    [[nodiscard]] TextBox& box() const;
    [[nodiscard]] const TextModel& model() const;
    [[nodiscard]] QString textBy(TextSide side, int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                 int* endOffset) const;
};

// Lets Qt make a TextBoxAccessible for every text box; once is enough.
void installAccessibleFactory();

} // namespace vorlind::textbox
