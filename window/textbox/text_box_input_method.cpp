#include "window/textbox/text_box.h"

#include "window/textbox/text_box_lines.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QTextCharFormat>

#include <algorithm>
#include <cmath>

namespace vorlind::textbox {

using namespace lines;

namespace {

// How much of the cursor's line an input method is shown either side of
// the cursor: enough for any composition, and a megabyte line is not
// copied on every key.
constexpr qsizetype SurroundingReach = 1024;

} // namespace

// What an input method composes shows at the cursor, in the formats it
// sends, until it commits: the commit is typed as one would type it.
void TextBox::inputMethodEvent(QInputMethodEvent* event)
{
    if (event->replacementLength() > 0) {
        const qsizetype from = std::clamp<qsizetype>(model_.cursor() + event->replacementStart(), 0, model_.size());
        model_.setCursor(from);
        model_.setCursor(std::min(from + event->replacementLength(), model_.size()), true);
    }
    if (!event->commitString().isEmpty() || event->replacementLength() > 0)
        insertText(event->commitString(), TextModel::EditKind::Typing);

    preedit_ = event->preeditString();
    preeditCursor_ = clampToInt(preedit_.size());
    preeditFormats_.clear();
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor) {
            preeditCursor_ = attribute.length > 0 ? std::clamp(attribute.start, 0, clampToInt(preedit_.size())) : -1;
        } else if (attribute.type == QInputMethodEvent::TextFormat) {
            const QTextCharFormat format = attribute.value.value<QTextFormat>().toCharFormat();
            if (format.isValid() && attribute.length > 0)
                preeditFormats_.append({attribute.start, attribute.length, format});
        } else if (attribute.type == QInputMethodEvent::Selection && preedit_.isEmpty() &&
                   event->commitString().isEmpty()) {
            // Offsets within what inputMethodQuery() showed as surrounding text.
            const qsizetype base = surroundingStart();
            setSelection(base + attribute.start, base + attribute.start + attribute.length);
        }
    }
    if (!preedit_.isEmpty() && preeditFormats_.isEmpty()) {
        QTextCharFormat underlined; // an input method that says nothing still shows what is unfinished
        underlined.setFontUnderline(true);
        preeditFormats_.append({0, clampToInt(preedit_.size()), underlined});
    }
    cursorMoved();
    event->accept();
}

void TextBox::commitPreedit()
{
    if (!preedit_.isEmpty())
        QGuiApplication::inputMethod()->commit();
}

qsizetype TextBox::surroundingStart() const
{
    qsizetype start = std::max(model_.lineStart(model_.lineOf(model_.cursor())), model_.cursor() - SurroundingReach);
    if (start > 0 && start < model_.size() && model_.at(start).isLowSurrogate())
        ++start;
    return start;
}

qreal TextBox::preeditCursorX() const
{
    return preedit_.isEmpty() || preeditCursor_ <= 0
        ? 0
        : QFontMetricsF(font()).horizontalAdvance(preedit_.left(preeditCursor_));
}

QVariant TextBox::inputMethodQuery(Qt::InputMethodQuery query) const
{
    // Read through the model's views: the whole text would close the gap
    // where typing goes on, for every query.
    const qsizetype line = model_.lineOf(model_.cursor());
    const qsizetype start = surroundingStart();
    qsizetype end = std::min(model_.lineEnd(line), model_.cursor() + SurroundingReach);
    if (end < model_.size() && end > 0 && model_.at(end).isLowSurrogate())
        ++end;
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImHints:
        return static_cast<int>(Qt::ImhMultiLine);
    case Qt::ImCursorRectangle:
        return cursorRect().translated(viewport()->pos());
    case Qt::ImAnchorRectangle:
        return caretRect(model_.anchor()).translated(viewport()->pos());
    case Qt::ImFont:
        return font();
    case Qt::ImSurroundingText:
        return model_.view(start, end).toString();
    case Qt::ImCursorPosition:
        return clampToInt(model_.cursor() - start);
    case Qt::ImAnchorPosition:
        return clampToInt(std::clamp(model_.anchor(), start, end) - start);
    case Qt::ImAbsolutePosition:
        return clampToInt(model_.cursor());
    case Qt::ImTextBeforeCursor:
        return model_.view(start, model_.cursor()).toString();
    case Qt::ImTextAfterCursor:
        return model_.view(model_.cursor(), end).toString();
    case Qt::ImCurrentSelection:
        return model_.selectionEnd() - model_.selectionStart() <= SurroundingReach ? model_.selectedText() : QString();
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

} // namespace vorlind::textbox
