#pragma once

#include "analysis/text_range.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace vorlind {

// A column of a table pasted as text: lines of cells split by tabs. Lines
// end in "\n" or "\r\n" (the "\r" belongs to no cell), and the last line
// may have no line end. Cells are counted from 0; a tab at a line's start or
// end makes an empty cell there. Positions are UTF-16 code units, and no
// cell edge can fall inside a surrogate pair (tabs and line ends are ASCII).
using CellRange = TextRange;

// Which cell of its line a position lies in: the tabs between the line's
// start and the position.
[[nodiscard]] std::size_t cellIndexAt(std::u16string_view text, std::size_t position) noexcept;

// Whether the line holding a position has a tab, so has cells at all.
[[nodiscard]] bool lineHasCells(std::u16string_view text, std::size_t position) noexcept;

// Cell `index` of every line that has that many cells, in text order; a line
// with fewer cells adds nothing, an empty cell an empty range. One pass over
// the tabs and line feeds; visiting keeps no list, which for a table of
// millions of lines costs more than the pass (every page of it new memory).
void visitCellColumn(std::u16string_view text, std::size_t index, const std::function<void(CellRange)>& visit);
[[nodiscard]] std::vector<CellRange> cellColumn(std::u16string_view text, std::size_t index);

// Cell `index` of the first line that has it, read line by line only as far
// as that line: a column's first cell, without a pass over the whole table.
[[nodiscard]] std::optional<CellRange> firstCellOf(std::u16string_view text, std::size_t index);

} // namespace vorlind
