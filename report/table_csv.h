#pragma once

#include <string>
#include <string_view>

namespace vorlind {

// The copied table (tab-separated, one row a line) as comma-separated values
// for a file: the same cells written the same way, joined by `delimiter`,
// each row ended with CR LF. A cell that holds the delimiter, a quote or a
// line break is quoted, its quotes doubled, so that a number written with a
// decimal comma stays one cell.
[[nodiscard]] std::string csvFromTabSeparated(std::string_view table, char delimiter);

} // namespace vorlind
