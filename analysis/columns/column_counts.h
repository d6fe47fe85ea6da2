#pragma once

// What the column scan keeps while it reads, and its plain loop. Internal to
// the core: the public entry is column_scan.h.

#include "analysis/digit_array.h"
#include "analysis/scan/plain_scan.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vorlind::detail {

// One column's counts, indexed by what its byte is to the pass: 1-9 the
// leading digits, and slots the block loop adds tabs (10) and line feeds (11)
// to without a branch, read by no one.
using ColumnRow = std::array<std::int64_t, 16>;

inline constexpr std::uint8_t TabSlot = 10;
inline constexpr std::uint8_t LineFeedSlot = 11;

inline constexpr auto columnSlotOf = [] {
    std::array<std::uint8_t, 256> table{};
    for (std::uint32_t code = '1'; code <= '9'; ++code)
        table[code] = static_cast<std::uint8_t>(code - '0');
    table['\t'] = TabSlot;
    table['\n'] = LineFeedSlot;
    return table;
}();

// Where the pass stands: the counts of every column met so far (a line has
// at least its first cell), the cell it is in, and whether a number is open.
struct ColumnState {
    std::vector<ColumnRow> rows = std::vector<ColumnRow>(1);
    std::size_t column = 0;
    bool insideNumber = false;

    // Rows up to `column`, for the cell a tab has just opened.
    void reach(std::size_t cell)
    {
        if (cell >= rows.size())
            rows.resize(cell + 1);
    }
};

// The plain loop, a unit at a time: the number scan's rules (plain_scan.h),
// where a tab also ends a number and moves to the next cell, and a line feed
// goes back to the first. The block loop begins and ends with it.
template <typename Unit>
void scanColumnsPlain(const Unit* p, const Unit* end, ColumnState& state)
{
    std::size_t column = state.column;
    bool inside = state.insideNumber;
    for (; p != end; ++p) {
        const std::uint32_t code = byteOf(unitAt(p, 0));
        if (code == '\t') {
            state.reach(++column);
            inside = false;
            continue;
        }
        if (code == '\n') {
            column = 0;
            inside = false;
            continue;
        }
        const auto role = static_cast<CharRole>(byteRoles[code]);
        if (role == CharRole::Digit && !inside)
            ++state.rows[column][code - '0'];
        inside = role == CharRole::Digit || (role == CharRole::Transparent && inside);
    }
    state.column = column;
    state.insideNumber = inside;
}

// The whole range through 64-unit blocks with AVX2 (column_blocks_avx2.cpp).
void scanColumnsAvx2(const char* begin, const char* end, ColumnState& state);
void scanColumnsAvx2(const char16_t* begin, const char16_t* end, ColumnState& state);

// The whole range through 64-unit blocks with AVX-512 (VBMI2 and VPOPCNTDQ
// among them, column_blocks_avx512.cpp), and whether this CPU runs them.
bool columnsAvx512RunHere() noexcept;
void scanColumnsAvx512(const char* begin, const char* end, ColumnState& state);
void scanColumnsAvx512(const char16_t* begin, const char16_t* end, ColumnState& state);

} // namespace vorlind::detail
