#pragma once

// Comma-separated values (RFC 4180) as lines of tab-separated cells, the shape
// the text box shows and the number scan reads: each record becomes one line,
// its cells joined by tabs, quotes removed. So `"1,234.50"` stays one number
// and `2024,17.5` becomes two.
//
// Plain C++ over any code unit type: bytes for UTF-8 and Windows-1252 (every
// character that matters here is ASCII, and no byte of a multi-byte UTF-8
// character is), UTF-16 code units for UTF-16. Usable in pieces: the reader
// carries where it stands (inside quotes, after a closing quote, after a
// carriage return) from one piece to the next.
//
// Read leniently, as spreadsheets do, so no character is ever lost:
// - a quote opens a quoted cell only at the start of a cell; elsewhere it is
//   an ordinary character; a doubled quote inside quotes is one quote, and
//   what follows a closing quote up to the delimiter stays in the cell;
// - a line end is LF, CR LF or a lone CR, and becomes one LF; the last
//   record's missing line end is not added;
// - a tab inside a cell becomes a space, and so does a line break inside a
//   quoted cell (CR LF as one space), so one record stays one line and
//   cells stay apart only where the file parts them;
// - a quoted cell left open at the end runs to the end.
// Every input code unit gives at most one output code unit, so the reader can
// write over its own input.

#include <cstddef>

namespace vorlind {

// The delimiter of `,` `;` and tab that the first record holds most of outside
// quotes; a comma when there is a tie or none. Reads up to the first record's
// end, or to `end` when the record runs past it.
template <typename Char>
[[nodiscard]] Char detectCsvDelimiter(const Char* begin, const Char* end) noexcept
{
    std::size_t commas = 0, semicolons = 0, tabs = 0;
    bool quoted = false;
    for (const Char* c = begin; c != end; ++c) {
        if (*c == Char('"'))
            quoted = !quoted; // a doubled quote toggles twice
        else if (quoted)
            continue;
        else if (*c == Char('\n') || *c == Char('\r'))
            break;
        else if (*c == Char(','))
            ++commas;
        else if (*c == Char(';'))
            ++semicolons;
        else if (*c == Char('\t'))
            ++tabs;
    }
    if (semicolons > commas && semicolons >= tabs)
        return Char(';');
    if (tabs > commas && tabs > semicolons)
        return Char('\t');
    return Char(',');
}

template <typename Char>
class CsvToTabs {
public:
    explicit CsvToTabs(Char delimiter) noexcept : delimiter_(delimiter) {}

    // Converts [in, end) and writes the result from `out` on, which may be
    // `in` itself; gives the end of what was written.
    Char* convert(const Char* in, const Char* end, Char* out) noexcept
    {
        for (; in != end; ++in) {
            const Char c = *in;
            if (afterCarriageReturn_) {
                afterCarriageReturn_ = false;
                if (c == Char('\n'))
                    continue; // the LF of a CR LF already written
            }
            if (state_ == State::Quoted) {
                if (c == Char('"'))
                    state_ = State::QuoteInQuoted;
                else
                    *out++ = insideCell(c);
                continue;
            }
            if (state_ == State::QuoteInQuoted) {
                if (c == Char('"')) {
                    *out++ = Char('"'); // a doubled quote
                    state_ = State::Quoted;
                    continue;
                }
                state_ = State::Unquoted; // closed; the rest of the cell follows
            }
            if (c == delimiter_) {
                *out++ = Char('\t');
                state_ = State::CellStart;
            } else if (c == Char('\n') || c == Char('\r')) {
                *out++ = Char('\n');
                afterCarriageReturn_ = c == Char('\r');
                state_ = State::CellStart;
            } else if (c == Char('"') && state_ == State::CellStart) {
                state_ = State::Quoted;
            } else {
                *out++ = c == Char('\t') ? Char(' ') : c;
                state_ = State::Unquoted;
            }
        }
        return out;
    }

private:
    enum class State { CellStart, Unquoted, Quoted, QuoteInQuoted };

    // A character inside quotes: line breaks and tabs become spaces.
    Char insideCell(Char c) noexcept
    {
        if (c == Char('\r')) {
            afterCarriageReturn_ = true;
            return Char(' ');
        }
        if (c == Char('\n') || c == Char('\t'))
            return Char(' ');
        return c;
    }

    Char delimiter_;
    State state_ = State::CellStart;
    bool afterCarriageReturn_ = false;
};

} // namespace vorlind
