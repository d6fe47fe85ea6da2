#pragma once

#include <QByteArrayView>
#include <QCoreApplication>
#include <QString>

class QFile;

namespace vorlind {

// Opening a file to read its text, and saying in words why it cannot be read.
// Every message names the path and the reason; the window shows it in a
// message box, the command line on standard error.
class FileOpening {
    Q_DECLARE_TR_FUNCTIONS(FileOpening)

public:
    // Opens `path` for reading, unbuffered; "-" is standard input. Gives an
    // empty string when it is open, else why not: no such file, a folder,
    // no permission or another error of the system.
    [[nodiscard]] static QString open(QFile& file, const QString& path);

    // How a path is named in messages ("-" is standard input).
    [[nodiscard]] static QString displayName(const QString& path);

    [[nodiscard]] static QString notTextMessage(const QString& path);
    [[nodiscard]] static QString tooLargeMessage(const QString& path);
    [[nodiscard]] static QString readFailedMessage(const QString& path, const QString& reason);
};

// How many bytes at the start of a file are looked at for NUL bytes.
inline constexpr qsizetype TextSniffLength = 64 * 1024;

// Text never holds a NUL byte, so one in the first bytes (without a UTF-16
// byte-order mark, where NULs are half of every ASCII character) says the
// file is something else: a picture, an archive, a spreadsheet's own format.
[[nodiscard]] bool looksBinary(QByteArrayView firstBytes) noexcept;

// Whether a file is read as comma-separated values: named *.csv in any case,
// or typed text/csv by its name or content.
[[nodiscard]] bool isCsvFile(const QString& path);

} // namespace vorlind
