/*
 * Converts tab-separated text to delimited rows: lines are split at tabs and each cell is written
 * through appendCell, which quotes only when it must.
 */
#include "report/table_csv.h"

namespace vorlind {

namespace {

void appendCell(std::string& csv, std::string_view cell, char delimiter)
{
    // Written bare when it holds no delimiter, quote, CR or LF; otherwise quoted with inner quotes
    // doubled, so a"b becomes "a""b".
    if (cell.find_first_of(std::string{delimiter, '"', '\r', '\n'}) == std::string_view::npos) {
        csv += cell;
        return;
    }
    csv += '"';
    for (const char c : cell) {
        if (c == '"')
            csv += '"';
        csv += c;
    }
    csv += '"';
}

} // namespace

std::string csvFromTabSeparated(std::string_view table, char delimiter)
{
    std::string csv;
    csv.reserve(table.size() + table.size() / 8);
    while (!table.empty()) {
        const std::size_t lineEnd = table.find('\n');
        std::string_view line = table.substr(0, lineEnd);
        // A last line without '\n' still becomes a row; a trailing '\n' adds no empty row, and
        // empty input gives empty output.
        table.remove_prefix(lineEnd == std::string_view::npos ? table.size() : lineEnd + 1);
        // A line with n tabs gives n+1 cells, empty ones kept: "1\t\t2" with ',' gives "1,,2".
        for (bool first = true;; first = false) {
            if (!first)
                csv += delimiter;
            const std::size_t tab = line.find('\t');
            appendCell(csv, line.substr(0, tab), delimiter);
            if (tab == std::string_view::npos)
                break;
            line.remove_prefix(tab + 1);
        }
        csv += "\r\n";
    }
    return csv;
}

} // namespace vorlind
