#pragma once

#include "analysis/digit_tests/digits_tally.h"
#include "analysis/digit_tests/duplicated_numbers.h"
#include "files/csv_reading.h"

#include <QString>
#include <QStringList>

namespace vorlind {

// The digit tests and the duplicated numbers of files read in pieces, for the
// command line, as tallyFilesInPieces reads them for the leading digit: all
// the files together, stopping at the first that cannot be read (`error`
// names it; empty when every file was read).

struct FilesDigits {
    DigitsTally tally;
    QString error;
};
[[nodiscard]] FilesDigits tallyDigitsInPieces(const QStringList& paths, const CsvReading& csv = {});

struct FilesDuplicates {
    Duplicates duplicates;
    QString error;
};
[[nodiscard]] FilesDuplicates duplicatesInPieces(const QStringList& paths, const CsvReading& csv = {});

} // namespace vorlind
