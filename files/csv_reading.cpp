/*
 * Decides for each file whether it is read as cells and with which delimiter, and turns a
 * delimiter a script names into its character.
 */
#include "files/csv_reading.h"

#include "files/file_opening.h"

namespace vorlind {

CsvChoice csvChoiceFor(const QString& path, const CsvReading& reading)
{
    const bool tabSeparated = path.endsWith(QStringLiteral(".tsv"), Qt::CaseInsensitive) ||
        path.endsWith(QStringLiteral(".tab"), Qt::CaseInsensitive);
    // With neither --csv nor --delimiter, only a .tsv, .tab or CSV-typed file is read as cells;
    // anything else gives the default choice of plain text.
    if (!reading.everyFile && reading.delimiter == 0 && !tabSeparated && !isCsvFile(path))
        return {};
    // A named delimiter wins over the file's name, so a.tsv with --delimiter ';' splits at
    // semicolons; otherwise .tsv and .tab get tabs and the rest 0, to be guessed.
    if (reading.delimiter != 0)
        return {true, reading.delimiter};
    return {true, tabSeparated ? u'\t' : char16_t{0}};
}

std::optional<char16_t> delimiterNamed(QStringView name) noexcept
{
    if (name == u"," || name == u";" || name == u"\t")
        return name.front().unicode();
    if (name.compare(u"tab", Qt::CaseInsensitive) == 0)
        return u'\t';
    return std::nullopt;
}

} // namespace vorlind
