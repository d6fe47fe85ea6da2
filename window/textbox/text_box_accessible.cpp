#include "window/textbox/text_box_accessible.h"

#include "window/textbox/text_box.h"
#include "window/textbox/text_box_lines.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

namespace vorlind::textbox {

using namespace lines;

namespace {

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

// Whether a position falls between the halves of a surrogate pair.
[[nodiscard]] bool splitsPair(QStringView text, qsizetype position)
{
    return position > 0 && position < text.size() && text[position - 1].isHighSurrogate() &&
        text[position].isLowSurrogate();
}

// A boundary where an item (a character, a word, a sentence) starts or
// ends, rather than one inside a run of spaces or punctuation, and never one
// inside a surrogate pair (Qt 6.4 puts grapheme breaks there next to Thai).
[[nodiscard]] bool atItemEdge(const QTextBoundaryFinder& finder, QStringView text)
{
    return (finder.boundaryReasons() & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem)) != 0 &&
        !splitsPair(text, finder.position());
}

qsizetype backToItemEdge(QTextBoundaryFinder& finder, QStringView text)
{
    while (finder.position() > 0 && !atItemEdge(finder, text))
        finder.toPreviousBoundary();
    return std::max<qsizetype>(0, finder.position());
}

qsizetype onToItemEdge(QTextBoundaryFinder& finder, QStringView text)
{
    do {
        if (finder.toNextBoundary() < 0)
            return text.size();
    } while (finder.position() < text.size() && !atItemEdge(finder, text));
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
        span.start = backToItemEdge(finder, text);
        span.end = onToItemEdge(finder, text);
    } else if (side == TextSide::Before) {
        span.end = backToItemEdge(finder, text);
        do
            finder.toPreviousBoundary();
        while (finder.position() > 0 && !atItemEdge(finder, text));
        span.start = std::max<qsizetype>(0, finder.position());
    } else {
        span.start = onToItemEdge(finder, text);
        span.end = onToItemEdge(finder, text);
    }
    return span;
}

} // namespace

TextBoxAccessible::TextBoxAccessible(TextBox* box) : QAccessibleWidget(box, QAccessible::EditableText)
{
}

TextBox& TextBoxAccessible::box() const
{
    return *static_cast<TextBox*>(widget());
}

const TextModel& TextBoxAccessible::model() const
{
    return box().model();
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

// Every answer below but the whole text is read from the lines asked
// about, never by closing the model's gap: an assistive tool asks after every
// key, and closing the gap would move the text from the key to the end.

QString TextBoxAccessible::text(int startOffset, int endOffset) const
{
    if (startOffset <= 0 && endOffset >= box().characterCount())
        return box().text(); // shared, not copied
    return box().textRange(startOffset, endOffset);
}

int TextBoxAccessible::characterCount() const
{
    return clampToInt(box().characterCount());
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
    const TextModel& model = this->model();
    const qsizetype size = model.size();
    *startOffset = *endOffset = -1;
    const qsizetype at = offset == -2 ? model.cursor() : offset == -1 ? size : offset;
    if (at < 0 || at > size)
        return {};

    Span span;
    switch (boundary) {
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary: {
        // A line with the "\n" that ends it.
        const qsizetype line = model.lineOf(at) + (side == TextSide::Before ? -1 : side == TextSide::After ? 1 : 0);
        if (line < 0 || line >= model.lineCount())
            return {};
        span = {model.lineStart(line), line + 1 < model.lineCount() ? model.lineStart(line + 1) : size};
        break;
    }
    case QAccessible::NoBoundary:
        if (side != TextSide::At)
            return {};
        if (size == 0)
            return {};
        *startOffset = 0;
        *endOffset = clampToInt(size);
        return box().text(); // all of it, asked for
    case QAccessible::CharBoundary:
    case QAccessible::WordBoundary:
    case QAccessible::SentenceBoundary: {
        // Characters, words and sentences never reach across a line feed,
        // so the finder needs only the lines either side, and no more of a
        // long one than Reach.
        const qsizetype line = model.lineOf(at);
        qsizetype from = std::max(model.lineStart(std::max<qsizetype>(0, line - 1)), at - Reach);
        qsizetype to = std::min(line + 2 < model.lineCount() ? model.lineStart(line + 2) : size, at + Reach);
        if (from > 0 && model.at(from).isLowSurrogate())
            ++from;
        if (to < size && model.at(to).isLowSurrogate())
            ++to;
        const auto type = boundary == QAccessible::CharBoundary ? QTextBoundaryFinder::Grapheme
            : boundary == QAccessible::WordBoundary             ? QTextBoundaryFinder::Word
                                                                : QTextBoundaryFinder::Sentence;
        const QString around = box().textRange(from, to);
        span = itemSpan(around, at - from, type, side);
        span.start += from;
        span.end += from;
        break;
    }
    }
    if (span.start < 0 || span.end <= span.start)
        return {};
    *startOffset = clampToInt(span.start);
    *endOffset = clampToInt(span.end);
    return box().textRange(span.start, span.end);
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
    return clampToInt(static_cast<qsizetype>(box().selectionRanges().size()));
}

void TextBoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    const std::vector<TextRange>& ranges = box().selectionRanges();
    if (selectionIndex < 0 || static_cast<std::size_t>(selectionIndex) >= ranges.size())
        return;
    *startOffset = clampToInt(startOf(ranges[static_cast<std::size_t>(selectionIndex)]));
    *endOffset = clampToInt(endOf(ranges[static_cast<std::size_t>(selectionIndex)]));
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
    if (selectionIndex >= 0 && selectionIndex < selectionCount())
        box().setSelection(box().cursorPosition(), box().cursorPosition());
}

// Where characters are.

QRect TextBoxAccessible::characterRect(int offset) const
{
    const QRect inViewport = box().characterRect(offset);
    return inViewport.isNull() ? inViewport : inViewport.translated(box().viewport()->mapToGlobal(QPoint(0, 0)));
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
    box().scrollTo(endIndex);
    box().scrollTo(startIndex);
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

} // namespace vorlind::textbox
