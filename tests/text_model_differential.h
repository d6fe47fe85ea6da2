#pragma once

// Edits read from bytes, done both to TextModel and to the plain reference
// in tests/reference/, with everything the model answers compared after
// each one. The unit tests feed it seeded random bytes; the fuzzer feeds it
// what libFuzzer finds.

#include "tests/reference/reference_text.h"
#include "textmodel/text_model.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

namespace vorlind::modelcheck {

class EditBytes {
public:
    EditBytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    [[nodiscard]] bool done() const { return at_ >= size_; }
    std::uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

namespace differential {

using reference::ReferenceText;

// Line feeds, carriage returns, both halves of a surrogate pair (which meet
// as pairs and are also left alone), letters, digits and separators. The
// only letters past ASCII are the ones listed, so a word is easy to tell.
constexpr char16_t Alphabet[] = {u'a', u'1', u'_', u' ', u'\n', u'\r', 0xD83D, 0xDE00, 0xE9, u'.', u'x', u'9'};

inline bool isWordUnit(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_' || c == 0xE9;
}

inline std::u16string piece(EditBytes& bytes)
{
    const std::uint8_t length = bytes.next();
    std::u16string text;
    if (length >= 240) { // many lines at once, to cross blocks of the line index
        const std::u16string line = length % 2 == 0 ? u"12\n" : u"\U0001F600\r\n";
        for (int i = bytes.next() % 64; i >= 0; --i)
            text += line;
        return text;
    }
    for (int i = length % 9; i > 0; --i)
        text += Alphabet[bytes.next() % std::size(Alphabet)];
    return text;
}

// A position from before the start to past the end.
inline long long position(EditBytes& bytes, std::size_t size)
{
    const unsigned raw = bytes.next() | unsigned{bytes.next()} << 8U;
    return static_cast<long long>(raw % (size + 3)) - 1;
}

inline std::size_t loneHalves(const std::u16string& text)
{
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool high = text[i] >= 0xD800 && text[i] < 0xDC00;
        const bool low = text[i] >= 0xDC00 && text[i] < 0xE000;
        const bool pairedHigh = high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000;
        const bool pairedLow = low && i > 0 && text[i - 1] >= 0xD800 && text[i - 1] < 0xDC00;
        count += (high && !pairedHigh) || (low && !pairedLow) ? 1 : 0;
    }
    return count;
}

inline std::u16string toU16(QStringView text)
{
    return text.toString().toStdU16String();
}

// What the model answers, against the reference; empty when all agree. The
// characters are read through lines and at() first, so that reads across the
// gap are checked before text() closes it.
inline std::string compare(const textbox::TextModel& model, const ReferenceText& plain, bool whole)
{
    const std::u16string& text = plain.text();
    if (static_cast<std::size_t>(model.size()) != text.size())
        return "size";
    if (static_cast<std::size_t>(model.cursor()) != plain.state().cursor ||
        static_cast<std::size_t>(model.anchor()) != plain.state().anchor)
        return "cursor or anchor";
    if (model.canUndo() != plain.canUndo() || model.canRedo() != plain.canRedo())
        return "undo or redo offered";
    if (toU16(model.selectedText()) != plain.selectedText())
        return "selected text";
    const std::vector<std::size_t> starts = plain.lineStarts();
    if (static_cast<std::size_t>(model.lineCount()) != starts.size())
        return "line count";
    for (std::size_t line = 0; line < starts.size(); ++line) {
        const auto l = static_cast<qsizetype>(line);
        const std::size_t end = line + 1 < starts.size() ? starts[line + 1] - 1 : text.size();
        if (static_cast<std::size_t>(model.lineStart(l)) != starts[line] ||
            static_cast<std::size_t>(model.lineEnd(l)) != end)
            return "line " + std::to_string(line) + " start or end";
        if (model.lineOf(static_cast<qsizetype>(starts[line])) != l || model.lineOf(static_cast<qsizetype>(end)) != l)
            return "line of a position on line " + std::to_string(line);
        if (toU16(model.lineText(l)) != text.substr(starts[line], end - starts[line]))
            return "text of line " + std::to_string(line);
    }
    if (static_cast<std::size_t>(model.longestLine()) != plain.longestLine())
        return "longest line";
    for (std::size_t i = 0; i < text.size(); i += 7)
        if (model.at(static_cast<qsizetype>(i)).unicode() != text[i])
            return "character " + std::to_string(i);
    if (whole && model.text().toStdU16String() != text)
        return "whole text";
    return {};
}

} // namespace differential

// Runs the edits the bytes spell out; empty when the model agreed with the
// reference all the way, else which edit and what differed.
inline std::string runEdits(const std::uint8_t* data, std::size_t size, qsizetype blockLines)
{
    using differential::ReferenceText;
    using Kind = textbox::TextModel::EditKind;
    EditBytes bytes(data, size);
    textbox::TextModel model(blockLines);
    ReferenceText plain;
    std::u16string clipboard;

    for (int step = 0; !bytes.done() && step < 4000; ++step) {
        const std::uint8_t op = bytes.next() % 20;
        const std::size_t loneBefore = differential::loneHalves(plain.text());
        const bool removes = op >= 2 && op <= 5;
        const bool shift = (op & 1U) != 0;
        const std::size_t cursor = plain.state().cursor;
        switch (op) {
        case 0:
        case 1: {
            const std::u16string typed = differential::piece(bytes);
            const Kind kind = op == 0 ? Kind::Typing : Kind::Other;
            model.insert(QString::fromStdU16String(typed), kind);
            plain.insert(typed, op == 0 ? ReferenceText::Kind::Typing : ReferenceText::Kind::Other);
            break;
        }
        case 2:
            model.deleteBackward();
            plain.deleteBackward();
            break;
        case 3:
            model.deleteForward();
            plain.deleteForward();
            break;
        case 4: {
            const long long to = differential::position(bytes, plain.text().size());
            model.deleteTo(static_cast<qsizetype>(to));
            plain.deleteTo(to);
            break;
        }
        case 5: // cut
            clipboard = plain.selectedText();
            if (!clipboard.empty()) {
                model.deleteForward();
                plain.deleteForward();
            }
            break;
        case 6:
        case 7: {
            const long long to = differential::position(bytes, plain.text().size());
            model.setCursor(static_cast<qsizetype>(to), shift);
            plain.setCursor(to, shift);
            break;
        }
        case 8:
        case 9: { // a character left or right, with or without Shift
            const bool right = (bytes.next() & 1U) != 0;
            const qsizetype to = right ? model.nextPosition(model.cursor()) : model.previousPosition(model.cursor());
            if (static_cast<std::size_t>(to) != (right ? plain.next(cursor) : plain.previous(cursor)))
                return "step " + std::to_string(step) + ": character move";
            model.setCursor(to, shift);
            plain.setCursor(static_cast<long long>(to), shift);
            break;
        }
        case 10:
        case 11: { // a word left or right
            const bool right = (bytes.next() & 1U) != 0;
            const std::u16string& t = plain.text();
            std::size_t p = cursor;
            if (right) {
                while (p < t.size() && differential::isWordUnit(t[p]))
                    ++p;
                while (p < t.size() && !differential::isWordUnit(t[p]))
                    ++p;
            } else {
                while (p > 0 && !differential::isWordUnit(t[p - 1]))
                    --p;
                while (p > 0 && differential::isWordUnit(t[p - 1]))
                    --p;
            }
            const qsizetype to = right ? model.nextWordStart(model.cursor()) : model.previousWordStart(model.cursor());
            if (static_cast<std::size_t>(to) != p)
                return "step " + std::to_string(step) + ": word move";
            model.setCursor(to, shift);
            plain.setCursor(static_cast<long long>(p), shift);
            break;
        }
        case 12:
        case 13: { // to the start or end of the line, or of the text
            const std::uint8_t where = bytes.next() % 4;
            const qsizetype line = model.lineOf(model.cursor());
            const qsizetype to = where == 0 ? model.lineStart(line)
                : where == 1                ? model.lineEnd(line)
                : where == 2                ? 0
                                            : model.size();
            model.setCursor(to, shift);
            plain.setCursor(static_cast<long long>(to), shift);
            break;
        }
        case 14:
            model.selectAll();
            plain.selectAll();
            break;
        case 15: // paste
            model.insert(QString::fromStdU16String(clipboard));
            plain.insert(clipboard, ReferenceText::Kind::Other);
            break;
        case 16:
            model.undo();
            plain.undo();
            break;
        case 17:
            model.redo();
            plain.redo();
            break;
        case 18: {
            const std::uint8_t how = bytes.next() % 3;
            if (how == 0) {
                const std::u16string text = differential::piece(bytes);
                model.setText(QString::fromStdU16String(text));
                plain.setText(text);
            } else if (how == 1) {
                model.setText(model.text()); // the text handed its own characters
                plain.setText(std::u16string(plain.text()));
            } else {
                model.deleteAll();
                plain.deleteAll();
            }
            break;
        }
        default: // copy, and idle time bringing the gap toward the cursor
            clipboard = plain.selectedText();
            model.prepareCursorEdit(1 + bytes.next() % 8);
            break;
        }
        if (const std::string differs = differential::compare(model, plain, step % 16 == 0); !differs.empty())
            return "step " + std::to_string(step) + " (edit " + std::to_string(op) + "): " + differs;
        if ((removes || (op >= 6 && op <= 14)) && differential::loneHalves(plain.text()) > loneBefore)
            return "step " + std::to_string(step) + " (edit " + std::to_string(op) + "): a surrogate pair split";
    }
    if (differential::compare(model, plain, true) != std::string())
        return "at the end";
    return {};
}

} // namespace vorlind::modelcheck
