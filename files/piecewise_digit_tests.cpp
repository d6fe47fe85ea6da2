/*
 * Runs the digit tally or the duplicate count over every given file as one text, read piece by
 * piece.
 */
#include "files/piecewise_digit_tests.h"

#include "files/piecewise_file_tally.h"

namespace vorlind {

namespace {

template <typename Scan>
[[nodiscard]] QString readAll(const QStringList& paths, Scan& scan, const CsvReading& csv)
{
    // A single adapter serves every file, so the scan sees them as one continuous text.
    PiecesTo<Scan> pieces(scan);
    for (const QString& path : paths) {
        if (QString error = readFileInPieces(path, pieces, csv); !error.isEmpty())
            return error;
    }
    // Reached only when every file was read; after an error endText is skipped, yet callers still
    // take what was tallied so far.
    scan.endText();
    return {};
}

} // namespace

FilesDigits tallyDigitsInPieces(const QStringList& paths, const CsvReading& csv)
{
    DigitsScan scan;
    FilesDigits result;
    result.error = readAll(paths, scan, csv);
    result.tally = scan.tally();
    return result;
}

FilesDuplicates duplicatesInPieces(const QStringList& paths, const CsvReading& csv)
{
    DuplicateCount count;
    FilesDuplicates result;
    result.error = readAll(paths, count, csv);
    result.duplicates = {count.duplicates(), count.total()};
    return result;
}

} // namespace vorlind
