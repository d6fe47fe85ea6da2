#pragma once

#include <cstddef>

namespace vorlind {

// A stretch [begin, end) of a text, in characters: bytes of a
// std::string_view, code units of a std::u16string_view. What the user chose
// to analyse is a list of them in text order, none overlapping the next: one
// for a plain selection, one a cell for a column.
struct TextRange {
    std::size_t begin = 0;
    std::size_t end = 0;

    friend constexpr bool operator==(const TextRange&, const TextRange&) = default;
};

} // namespace vorlind
