#include "window/textbox/text_box_accessible.h"

#include "window/textbox/text_box.h"
#include "window/textbox/text_box_lines.h"

#include <QScrollBar>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace vorlind::textbox {

using namespace lines;

namespace {

// Edits bigger than this (in UTF-16 units) are told to assistive tools only
// while one is listening: telling means copying the text removed.
constexpr qsizetype QuietLimit = qsizetype{1} << 22;

// How far either side of an offset a word or sentence is looked for on a
// long line: further than any word, and the finder's cost stays small.
constexpr qsizetype Reach = 8192;

QAccessibleInterface* makeAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(TextBox::staticMetaObject.className()))
        if (auto* box = qobject_cast<TextBox*>(object))
            return new TextBoxAccessible(box);
    return nullptr;
}

struct Span {
    qsizetype start = -1;
    qsizetype end = -1;
};

// A boundary where an item (a character, a word, a sentence) starts or
// ends, rather than one inside a run of spaces or punctuation.
[[nodiscard]] bool atItemEdge(const QTextBoundaryFinder& finder)
{
    return (finder.boundaryReasons() & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem)) != 0;
}

qsizetype backToItemEdge(QTextBoundaryFinder& finder)
{
    while (finder.position() > 0 && !atItemEdge(finder))
        finder.toPreviousBoundary();
    return std::max<qsizetype>(0, finder.position());
}

qsizetype onToItemEdge(QTextBoundaryFinder& finder, qsizetype length)
{
    do {
        if (finder.toNextBoundary() < 0)
            return length;
    } while (finder.position() < length && !atItemEdge(finder));
    return finder.position();
}

// The item before, at or after an offset of a piece of text, as assistive
// tools count them: "at" runs from the item edge at or before the offset to
// the next one; "before" is the one ending there, "after" the one after it.
Span itemSpan(QStringView text, qsizetype offset, QTextBoundaryFinder::BoundaryType type, TextSide side)
{
    QTextBoundaryFinder finder(type, text);
    finder.setPosition(offset);
    Span span;
    if (side == TextSide::At) {
        span.start = backToItemEdge(finder);
        span.end = onToItemEdge(finder, text.size());
    } else if (side == TextSide::Before) {
        span.end = backToItemEdge(finder);
        do
            finder.toPreviousBoundary();
        while (finder.position() > 0 && !atItemEdge(finder));
        span.start = std::max<qsizetype>(0, finder.position());
    } else {
        span.start = onToItemEdge(finder, text.size());
        span.end = onToItemEdge(finder, text.size());
    }
    return span;
}

} // namespace

TextBoxAccessible::TextBoxAccessible(TextBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

TextBox& TextBoxAccessible::box() const
{
    return *static_cast<TextBox*>(widget());
}

QAccessible::State TextBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

QString TextBoxAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return box().text(); // shared, not copied
    return QAccessibleWidget::text(kind);
}

void* TextBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// Reading.

QString TextBoxAccessible::text(int startOffset, int endOffset) const
{
    const QString& text = box().text();
    const qsizetype start = std::clamp<qsizetype>(startOffset, 0, text.size());
    const qsizetype end = std::clamp<qsizetype>(endOffset, start, text.size());
    if (start == 0 && end == text.size())
        return text;
    return text.sliced(start, end - start);
}

int TextBoxAccessible::characterCount() const
{
    return clampToInt(box().text().size());
}

QString TextBoxAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                            int* endOffset) const
{
    return textBy(TextSide::Before, offset, boundary, startOffset, endOffset);
}

QString TextBoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                        int* endOffset) const
{
    return textBy(TextSide::At, offset, boundary, startOffset, endOffset);
}

QString TextBoxAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                           int* endOffset) const
{
    return textBy(TextSide::After, offset, boundary, startOffset, endOffset);
}

QString TextBoxAccessible::textBy(TextSide side, int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                                  int* endOffset) const
{
    const TextModel& model = box().model_;
    const QString& text = model.text();
    *startOffset = *endOffset = -1;
    qsizetype at = offset == -2 ? model.cursor() : offset == -1 ? text.size() : offset;
    if (at < 0 || at > text.size())
        return {};

    Span span;
    switch (boundary) {
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary: {
        // A line with the "\n" that ends it.
        const qsizetype line = model.lineOf(at) + (side == TextSide::Before ? -1 : side == TextSide::After ? 1 : 0);
        if (line < 0 || line >= model.lineCount())
            return {};
        span = {model.lineStart(line), line + 1 < model.lineCount() ? model.lineStart(line + 1) : text.size()};
        break;
    }
    case QAccessible::NoBoundary:
        if (side != TextSide::At)
            return {};
        span = {0, text.size()};
        break;
    case QAccessible::CharBoundary:
    case QAccessible::WordBoundary:
    case QAccessible::SentenceBoundary: {
        // Characters, words and sentences never reach across a line feed,
        // so the finder needs only the lines either side, and no more of a
        // long one than Reach.
        const qsizetype line = model.lineOf(at);
        qsizetype from = std::max(model.lineStart(std::max<qsizetype>(0, line - 1)), at - Reach);
        qsizetype to = std::min(line + 2 < model.lineCount() ? model.lineStart(line + 2) : text.size(), at + Reach);
        if (from > 0 && text[from].isLowSurrogate())
            ++from;
        if (to < text.size() && text[to].isLowSurrogate())
            ++to;
        const auto type = boundary == QAccessible::CharBoundary   ? QTextBoundaryFinder::Grapheme
                          : boundary == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                                  : QTextBoundaryFinder::Sentence;
        span = itemSpan(QStringView(text).sliced(from, to - from), at - from, type, side);
        span.start += from;
        span.end += from;
        break;
    }
    }
    if (span.start < 0 || span.end <= span.start)
        return {};
    *startOffset = clampToInt(span.start);
    *endOffset = clampToInt(span.end);
    return text.sliced(span.start, span.end - span.start);
}

QString TextBoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    // One font for the whole text.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    const QFont font = box().font();
    return QStringLiteral("font-family:\"%1\";font-size:%2pt;").arg(font.family()).arg(font.pointSizeF());
}

// The caret and the selection.

int TextBoxAccessible::cursorPosition() const
{
    return clampToInt(box().cursorPosition());
}

void TextBoxAccessible::setCursorPosition(int position)
{
    box().setSelection(position, position);
}

int TextBoxAccessible::selectionCount() const
{
    return box().model_.hasSelection() ? 1 : 0;
}

void TextBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    const TextModel& model = box().model_;
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !model.hasSelection())
        return;
    *startOffset = clampToInt(model.selectionStart());
    *endOffset = clampToInt(model.selectionEnd());
}

void TextBoxAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset); // one selection at most: the new one replaces it
}

void TextBoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        box().setSelection(startOffset, endOffset);
}

void TextBoxAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        box().setSelection(box().cursorPosition(), box().cursorPosition());
}

// Where characters are.

QRect TextBoxAccessible::characterRect(int offset) const
{
    const TextBox& box = this->box();
    const TextModel& model = box.model_;
    if (offset < 0 || offset > model.size())
        return {};
    const qsizetype line = model.lineOf(offset);
    const qsizetype column = offset - model.lineStart(line);
    const qsizetype next = std::min(model.nextPosition(offset), model.lineEnd(line)) - model.lineStart(line);
    const qreal left = box.xAt(line, column);
    const qreal right =
        next > column ? box.xAt(line, next) : left + QFontMetricsF(box.font()).horizontalAdvance(u' ');
    const int x = Margin - box.horizontalScrollBar()->value();
    const int y = Margin + static_cast<int>(line - box.firstVisibleLine()) * box.lineHeight();
    const QRect inViewport(x + static_cast<int>(std::floor(std::min(left, right))), y,
                           std::max(1, static_cast<int>(std::ceil(std::abs(right - left)))), box.lineHeight());
    return inViewport.translated(box.viewport()->mapToGlobal(QPoint(0, 0)));
}

int TextBoxAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint inViewport = box().viewport()->mapFromGlobal(point);
    if (!box().viewport()->rect().contains(inViewport))
        return -1;
    return clampToInt(box().positionAt(inViewport));
}

void TextBoxAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    box().ensureVisible(std::clamp<qsizetype>(endIndex, 0, box().text().size()));
    box().ensureVisible(std::clamp<qsizetype>(startIndex, 0, box().text().size()));
    box().viewport()->update();
}

// Editing: as the keyboard would, one step that undoes each.

void TextBoxAccessible::deleteText(int startOffset, int endOffset)
{
    box().replace(startOffset, endOffset, QString());
}

void TextBoxAccessible::insertText(int offset, const QString& text)
{
    box().replace(offset, offset, text);
}

void TextBoxAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    box().replace(startOffset, endOffset, text);
}

void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(makeAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

// What the box tells assistive tools as the text, cursor and selection change.

bool TextBox::announcesText(qsizetype length)
{
    return length <= QuietLimit || QAccessible::isActive();
}

void TextBox::announceTextChange(qsizetype position, const QString& removed, qsizetype insertedLength)
{
    if (removed.isEmpty() && insertedLength == 0)
        return;
    const QString inserted = position == 0 && insertedLength == model_.size()
                                 ? model_.text()
                                 : model_.view(position, position + insertedLength).toString();
    const int at = clampToInt(position);
    if (removed.isEmpty()) {
        QAccessibleTextInsertEvent event(this, at, inserted);
        QAccessible::updateAccessibility(&event);
    } else if (inserted.isEmpty()) {
        QAccessibleTextRemoveEvent event(this, at, removed);
        QAccessible::updateAccessibility(&event);
    } else {
        QAccessibleTextUpdateEvent event(this, at, removed, inserted);
        QAccessible::updateAccessibility(&event);
    }
}

void TextBox::announceCursor()
{
    const qsizetype start = model_.selectionStart();
    const qsizetype end = model_.selectionEnd();
    // An empty selection moving with the cursor is no news.
    const bool hadSelection = announcedSelectionEnd_ > announcedSelectionStart_;
    if ((start != announcedSelectionStart_ || end != announcedSelectionEnd_) && (hadSelection || end > start)) {
        announcedSelectionStart_ = start;
        announcedSelectionEnd_ = end;
        QAccessibleTextSelectionEvent event(this, clampToInt(start), clampToInt(end));
        event.setCursorPosition(clampToInt(model_.cursor()));
        QAccessible::updateAccessibility(&event);
    } else {
        announcedSelectionStart_ = start;
        announcedSelectionEnd_ = end;
    }
    if (model_.cursor() != announcedCursor_) {
        announcedCursor_ = model_.cursor();
        QAccessibleTextCursorEvent event(this, clampToInt(announcedCursor_));
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace vorlind::textbox
