#pragma once

#include <cstddef>
#include <string_view>

namespace vorlind {

// Whether a text looks like comma-separated values pasted as they are, so that
// the scan, for which a comma joins digits, reads cells as one number:
// `2024,17,5` is one number leading with 2, where the cells hold three.
//
// It does when most of the records read hold the same number, two or more, of
// commas outside quotes, and in each of them a comma stands between two
// digits where it cannot be a thousands separator (the digits after it are
// not a group of exactly three). Records are read as a comma-separated file
// is: a quote opens a quoted cell at a cell's start, and a quoted cell may
// hold commas and line breaks. It does not when the first record's delimiter
// is a semicolon or a tab (a semicolon file writes decimal commas), when a
// record holds a tab outside quotes (a table whose cells hold commas), for
// commas with a space beside them (prose, or cells the scan already parts),
// or when no word of a record holds two commas (decimal commas between
// spaces, `1,5 2,5 3,5`).
//
// Cheap on any size: it reads at most the first SampledRecords records and
// the first SampledUnits characters, whichever ends first, and stops there.
// A text whose head is prose and tail a table is not seen as one.
inline constexpr std::size_t SampledRecords = 200;
inline constexpr std::size_t SampledUnits = std::size_t{1} << 16;

[[nodiscard]] bool looksCommaSeparated(std::string_view text) noexcept;
[[nodiscard]] bool looksCommaSeparated(std::u16string_view text) noexcept;

} // namespace vorlind
