#include "analysis/comma_separated_look.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace vorlind {

namespace {

template <typename Unit>
[[nodiscard]] constexpr bool isDigit(Unit c) noexcept
{
    return c >= Unit('0') && c <= Unit('9');
}

// A comma with digits on both sides that no thousands separator could be:
// the digits after it are not a group of exactly three.
template <typename Unit>
[[nodiscard]] bool partsDigits(std::basic_string_view<Unit> text, std::size_t comma) noexcept
{
    if (comma == 0 || comma + 1 >= text.size() || !isDigit(text[comma - 1]) || !isDigit(text[comma + 1]))
        return false;
    std::size_t digits = 0;
    for (std::size_t i = comma + 1; i < text.size() && isDigit(text[i]); ++i)
        ++digits;
    return digits != 3;
}

// What one record holds outside quotes.
struct Record {
    std::size_t commas = 0;
    std::size_t semicolons = 0;
    bool tab = false;
    bool commaPartsDigits = false;
    bool wordWithTwoCommas = false;
    bool blank = true;

    [[nodiscard]] bool joinsCells() const noexcept { return !tab && commaPartsDigits && wordWithTwoCommas; }
};

template <typename Unit>
[[nodiscard]] bool looksComma(std::basic_string_view<Unit> text) noexcept
{
    enum class State { CellStart, Unquoted, Quoted, QuoteInQuoted };
    const std::size_t end = std::min(text.size(), SampledUnits);
    State state = State::CellStart;
    Record record;
    std::size_t commasInWord = 0;
    // Each record that is not blank votes with its count of commas when it
    // joins cells, else with 0.
    std::array<std::size_t, SampledRecords> votes{};
    std::size_t records = 0;
    bool semicolonFile = false; // its commas are decimal commas

    const auto finish = [&] {
        if (record.blank)
            return;
        if (records == 0 && record.semicolons > record.commas)
            semicolonFile = true;
        votes[records++] = record.commas >= 2 && record.joinsCells() ? record.commas : 0;
    };

    std::size_t i = 0;
    for (; i < end && records < SampledRecords && !semicolonFile; ++i) {
        const Unit c = text[i];
        if (state == State::Quoted) {
            if (c == Unit('"'))
                state = State::QuoteInQuoted;
            record.blank = false;
            continue;
        }
        if (state == State::QuoteInQuoted) {
            if (c == Unit('"')) {
                state = State::Quoted;
                continue;
            }
            state = State::Unquoted;
        }
        if (c == Unit('\n') || c == Unit('\r')) {
            finish();
            record = Record{};
            commasInWord = 0;
            state = State::CellStart;
            continue;
        }
        if (c != Unit(' '))
            record.blank = false;
        if (c == Unit(',')) {
            ++record.commas;
            record.commaPartsDigits = record.commaPartsDigits || partsDigits(text, i);
            record.wordWithTwoCommas = record.wordWithTwoCommas || ++commasInWord >= 2;
            state = State::CellStart;
        } else if (c == Unit('"') && state == State::CellStart) {
            state = State::Quoted;
        } else {
            if (c == Unit(' '))
                commasInWord = 0;
            else if (c == Unit('\t'))
                record.tab = true;
            else if (c == Unit(';'))
                ++record.semicolons;
            state = State::Unquoted;
        }
    }
    // The text's last record counts when read to its end; one cut by the
    // sample's bounds does not.
    if (i == text.size() && records < SampledRecords)
        finish();
    if (records == 0 || semicolonFile)
        return false;
    const auto cast = votes.begin() + static_cast<std::ptrdiff_t>(records);
    for (auto vote = votes.begin(); vote != cast; ++vote) {
        if (*vote != 0 && 2 * static_cast<std::size_t>(std::count(votes.begin(), cast, *vote)) > records)
            return true;
    }
    return false;
}

} // namespace

bool looksCommaSeparated(std::string_view text) noexcept
{
    return looksComma(text);
}

bool looksCommaSeparated(std::u16string_view text) noexcept
{
    return looksComma(text);
}

} // namespace vorlind
