#pragma once

#include "analysis/leading_digit_tally.h"

#include <QString>
#include <QStringList>

namespace vorlind {

class ColumnScan;
class PiecewiseScan;

// The leading digits of a file that need never sit in memory whole, for the
// command line: read in pieces of a fixed size, whatever the file's size,
// standard input included. UTF-8, Windows-1252 and anything without a UTF-16
// byte-order mark are scanned as bytes, as read: every digit is ASCII there,
// and every byte outside ASCII separates numbers just as the character it
// belongs to does once decoded, so the count is the one the window gives.
// UTF-16 is decoded a piece at a time; comma-separated files go through the
// CSV reader a piece at a time. A number cut by a piece boundary counts once.

// How many bytes are read at a time: small enough to stay in the cache.
inline constexpr qsizetype TallyPieceBytes = qsizetype{256} << 10;

// Adds the numbers of the file at `path` ("-": standard input) to `scan`;
// gives an empty string, or the message naming the path and why it cannot be
// read. A number does not run on from one file into the next.
[[nodiscard]] QString tallyFileInPieces(const QString& path, PiecewiseScan& scan);
// The same read, every column's leading digits (as cells, a CSV file too).
[[nodiscard]] QString tallyFileInPieces(const QString& path, ColumnScan& scan);

// All the files together, stopping at the first that cannot be read.
struct FilesTally {
    LeadingDigitTally tally;
    QString error; // empty when every file was read
};
[[nodiscard]] FilesTally tallyFilesInPieces(const QStringList& paths);

} // namespace vorlind
