/*
 * Models an undoable text box in the plainest way: a UTF-16 string, a cursor and an anchor whose
 * span is the selection, and a list of before/after snapshots. Every change goes through edit,
 * which replaces a span, puts the cursor after the inserted text, and records a step. Undo and
 * redo move done_ through steps_, and a new edit drops the undone steps. Consecutive typing merges
 * into one step until a line feed, a cursor move, a selection, an undo or a redo. Positions are
 * kept off the middle of a surrogate pair.
 */
#pragma once

// The plain form of the text box's model, kept only as the tests' oracle: the
// text in one std::u16string, lines found by looking, and undo as whole-text
// snapshots before and after each step. Nothing here is clever enough to
// share a fault with TextModel.

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace vorlind::reference {

class ReferenceText {
public:
    // Only Typing edits can merge into the previous step.
    enum class Kind { Typing, Other };

    // Offsets in code units; the anchor is the fixed end of the selection and the cursor the
    // moving one.
    struct State {
        std::u16string text;
        std::size_t cursor = 0;
        std::size_t anchor = 0;
    };

    [[nodiscard]] const State& state() const { return now_; }
    [[nodiscard]] const std::u16string& text() const { return now_.text; }
    // done_ counts applied steps; the steps from done_ on are the ones redo can reapply.
    [[nodiscard]] bool canUndo() const { return done_ > 0; }
    [[nodiscard]] bool canRedo() const { return done_ < steps_.size(); }
    [[nodiscard]] std::size_t selectionStart() const { return std::min(now_.cursor, now_.anchor); }
    [[nodiscard]] std::size_t selectionEnd() const { return std::max(now_.cursor, now_.anchor); }
    [[nodiscard]] std::u16string selectedText() const
    {
        return now_.text.substr(selectionStart(), selectionEnd() - selectionStart());
    }

    // Both "\r\n" and a lone "\r" become one "\n": "a\r\r\nb" gives "a\n\nb".
    static std::u16string withNewlines(std::u16string text)
    {
        std::u16string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == u'\r') {
                out += u'\n';
                if (i + 1 < text.size() && text[i + 1] == u'\n')
                    ++i;
            } else {
                out += text[i];
            }
        }
        return out;
    }

    // Lines: the starts, found by looking at every character.
    [[nodiscard]] std::vector<std::size_t> lineStarts() const
    {
        std::vector<std::size_t> starts{0};
        for (std::size_t i = 0; i < now_.text.size(); ++i)
            if (now_.text[i] == u'\n')
                starts.push_back(i + 1);
        return starts;
    }
    [[nodiscard]] std::size_t longestLine() const
    {
        const std::vector<std::size_t> starts = lineStarts();
        std::size_t best = 0;
        std::size_t bestLength = 0;
        for (std::size_t line = 0; line < starts.size(); ++line) {
            const std::size_t end = line + 1 < starts.size() ? starts[line + 1] - 1 : now_.text.size();
            if (line == 0 || end - starts[line] > bestLength) {
                best = line;
                bestLength = end - starts[line];
            }
        }
        return best;
    }

    // A position inside a surrogate pair belongs before it.
    [[nodiscard]] bool splitsPair(std::size_t p) const
    {
        return p > 0 && p < now_.text.size() && isHigh(now_.text[p - 1]) && isLow(now_.text[p]);
    }
    [[nodiscard]] std::size_t next(std::size_t p) const
    {
        if (p >= now_.text.size())
            return now_.text.size();
        // At a high surrogate followed by a low one, p + 1 splits the pair, so the step covers
        // both units.
        return splitsPair(p + 1) ? p + 2 : p + 1;
    }
    [[nodiscard]] std::size_t previous(std::size_t p) const
    {
        if (p == 0)
            return 0;
        // If p - 1 splits a pair, the two units before p are one character and both are stepped
        // over.
        return splitsPair(p - 1) ? p - 2 : p - 1;
    }

    // Clamps to [0, size], moves a position inside a pair to before it, and ends any open typing
    // step.
    void setCursor(long long position, bool keepAnchor)
    {
        std::size_t p =
            static_cast<std::size_t>(std::clamp<long long>(position, 0, static_cast<long long>(now_.text.size())));
        if (splitsPair(p))
            --p;
        now_.cursor = p;
        if (!keepAnchor)
            now_.anchor = p;
        typingOpen_ = false;
    }
    void selectAll()
    {
        now_.anchor = 0;
        now_.cursor = now_.text.size();
        typingOpen_ = false;
    }

    // Replaces the text without recording a step, so the new text cannot be undone and all history
    // is dropped.
    void setText(const std::u16string& text)
    {
        now_ = State{withNewlines(text), 0, 0};
        steps_.clear();
        done_ = 0;
        typingOpen_ = false;
    }
    void insert(const std::u16string& text, Kind kind)
    {
        edit(selectionStart(), selectionEnd(), withNewlines(text), kind);
    }
    void deleteBackward()
    {
        if (selectionStart() != selectionEnd())
            edit(selectionStart(), selectionEnd(), {}, Kind::Other);
        else if (now_.cursor > 0)
            edit(previous(now_.cursor), now_.cursor, {}, Kind::Other);
    }
    void deleteForward()
    {
        if (selectionStart() != selectionEnd())
            edit(selectionStart(), selectionEnd(), {}, Kind::Other);
        else if (now_.cursor < now_.text.size())
            edit(now_.cursor, next(now_.cursor), {}, Kind::Other);
    }
    // With a selection, the selection is deleted and position is ignored; otherwise the span is
    // widened outward so no pair is cut.
    void deleteTo(long long position)
    {
        if (selectionStart() != selectionEnd()) {
            edit(selectionStart(), selectionEnd(), {}, Kind::Other);
            return;
        }
        const auto p =
            static_cast<std::size_t>(std::clamp<long long>(position, 0, static_cast<long long>(now_.text.size())));
        std::size_t from = std::min(p, now_.cursor);
        std::size_t to = std::max(p, now_.cursor);
        if (splitsPair(from))
            --from;
        if (splitsPair(to))
            ++to;
        edit(from, to, {}, Kind::Other);
    }
    void deleteAll() { edit(0, now_.text.size(), {}, Kind::Other); }

    void undo()
    {
        if (done_ == 0)
            return;
        // The snapshot restores the cursor and anchor along with the text.
        now_ = steps_[--done_].before;
        typingOpen_ = false;
    }
    void redo()
    {
        if (done_ == steps_.size())
            return;
        now_ = steps_[done_++].after;
        typingOpen_ = false;
    }

private:
    struct Step {
        State before;
        State after;
    };

    static bool isHigh(char16_t c) { return c >= 0xD800 && c < 0xDC00; }
    static bool isLow(char16_t c) { return c >= 0xDC00 && c < 0xE000; }

    // Removing nothing and inserting nothing records no step and leaves typingOpen_ as it was.
    void edit(std::size_t from, std::size_t to, const std::u16string& text, Kind kind)
    {
        if (text.empty() && from == to)
            return;
        const State before = now_;
        now_.text.replace(from, to - from, text);
        now_.cursor = now_.anchor = from + text.size();
        // Deleting x from [high, x, low] gives [high, low] with the cursor at 1, which splits the
        // pair, so the cursor moves to 0.
        const bool halvesMet = splitsPair(now_.cursor);
        if (halvesMet) // halves met across the edit: before the pair
            now_.cursor = now_.anchor = now_.cursor - 1;
        const bool lineFeed = text.find(u'\n') != std::u16string::npos;
        // Drops the steps past done_, so redo is lost after any new edit.
        steps_.resize(done_);
        // Typing straight on from typing is the same step, until a line feed.
        if (typingOpen_ && kind == Kind::Typing && from == to && !lineFeed) {
            // Only the after snapshot grows; before stays as it was at the first keystroke, so one
            // undo removes the whole run.
            steps_.back().after = now_;
        } else {
            steps_.push_back(Step{before, now_});
            ++done_;
        }
        // Typing goes on only from where it ended, not from before a pair.
        typingOpen_ = kind == Kind::Typing && !lineFeed && !halvesMet;
    }

    // done_ never exceeds steps_.size(), and typingOpen_ is true only right after a typing edit
    // that pushed or extended the last step.
    State now_;
    std::vector<Step> steps_;
    std::size_t done_ = 0;
    bool typingOpen_ = false;
};

} // namespace vorlind::reference
