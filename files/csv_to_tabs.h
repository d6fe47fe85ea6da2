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
#include <initializer_list>

namespace vorlind {

// The delimiter of `,` `;` and tab, guessed from the first records as a
// spreadsheet's import does: the one that splits the most records into the
// same number of cells (two or more), quotes read as the reader reads them
// (a quote opens a quoted cell only at a cell's start). Lines above the
// table, such as a title, split into one cell by every delimiter and so do
// not vote; a semicolon file's decimal commas split its records into
// differing numbers of cells, or fewer records than the semicolons do.
// A tie goes to the record with more cells, then to the comma, the semicolon
// and the tab in that order; a text that no delimiter splits reads with
// commas. Reads at most CsvGuessRecords records or CsvGuessUnits code units;
// a record cut by that end, or by `end`, counts only when it is the text's
// one record.
inline constexpr std::size_t CsvGuessRecords = 200;
inline constexpr std::size_t CsvGuessUnits = std::size_t{64} << 10;

namespace detail {

// How the records from `begin` split at `delimiter`: how many hold the most
// common number of cells (two or more), and that number.
struct CsvSplit {
    std::size_t records = 0;
    std::size_t cells = 0;
};

template <typename Char>
[[nodiscard]] CsvSplit splitRecords(const Char* begin, const Char* end, Char delimiter) noexcept
{
    std::size_t counts[CsvGuessRecords];
    std::size_t recordCount = 0; // of two cells or more, in counts
    std::size_t lines = 0;       // every record read
    std::size_t cells = 1;
    enum class State { CellStart, Unquoted, Quoted, QuoteInQuoted } state = State::CellStart;
    if (static_cast<std::size_t>(end - begin) > CsvGuessUnits)
        end = begin + CsvGuessUnits;
    for (const Char* c = begin; c != end && lines < CsvGuessRecords; ++c) {
        if (state == State::Quoted) {
            if (*c == Char('"'))
                state = State::QuoteInQuoted;
            continue;
        }
        if (state == State::QuoteInQuoted && *c == Char('"')) {
            state = State::Quoted; // a doubled quote
            continue;
        }
        if (*c == delimiter) {
            ++cells;
            state = State::CellStart;
        } else if (*c == Char('\n') || *c == Char('\r')) {
            if (cells > 1) // a CR LF's empty record, like any one-cell line, does not vote
                counts[recordCount++] = cells;
            cells = 1;
            ++lines;
            state = State::CellStart;
        } else if (*c == Char('"') && state == State::CellStart) {
            state = State::Quoted;
        } else {
            state = State::Unquoted;
        }
    }
    if (lines == 0 && cells > 1)
        counts[recordCount++] = cells; // the text's one record, with no line end
    CsvSplit best;
    for (std::size_t i = 0; i < recordCount; ++i) {
        std::size_t same = 0;
        for (std::size_t j = 0; j < recordCount; ++j)
            same += counts[j] == counts[i] ? 1 : 0;
        if (same > best.records || (same == best.records && counts[i] > best.cells))
            best = {same, counts[i]};
    }
    return best;
}

} // namespace detail

template <typename Char>
[[nodiscard]] Char detectCsvDelimiter(const Char* begin, const Char* end) noexcept
{
    Char chosen = Char(',');
    detail::CsvSplit best = detail::splitRecords(begin, end, chosen);
    for (const Char delimiter : {Char(';'), Char('\t')}) {
        const detail::CsvSplit split = detail::splitRecords(begin, end, delimiter);
        if (split.records > best.records || (split.records == best.records && split.cells > best.cells)) {
            best = split;
            chosen = delimiter;
        }
    }
    return chosen;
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
