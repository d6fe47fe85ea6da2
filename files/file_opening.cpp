/*
 * Opens a path or standard input for reading and builds the translated messages that say why a
 * path cannot be read. It also tells binary content by NUL bytes and CSV files by name or type.
 * Every message names the path through displayName, so standard input appears in words rather than
 * as a dash.
 */
#include "files/file_opening.h"

#include "files/text_decoding.h"

#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

#include <cstdio>

namespace vorlind {

QString FileOpening::displayName(const QString& path)
{
    return path == QStringLiteral("-") ? tr("standard input") : path;
}

QString FileOpening::open(QFile& file, const QString& path)
{
    // Standard input is opened over the C stream, so the existence and folder checks below never
    // apply to it.
    if (path == QStringLiteral("-")) {
        if (file.open(stdin, QIODevice::ReadOnly | QIODevice::Unbuffered))
            return {};
        return readFailedMessage(path, file.errorString());
    }
    const QFileInfo info(path);
    // Checked before opening, so a missing path or a folder gets its own words rather than the
    // system's error string.
    if (!info.exists())
        return tr("Cannot read %1: there is no such file.").arg(path);
    if (info.isDir())
        return tr("Cannot read %1: it is a folder, not a file.").arg(path);
    file.setFileName(path);
    if (file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    // Only a permission failure gets its own words; any other failure falls back to Qt's error
    // string.
    if (file.error() == QFileDevice::PermissionsError)
        return tr("Cannot read %1: permission denied.").arg(path);
    return readFailedMessage(path, file.errorString());
}

QString FileOpening::notTextMessage(const QString& path)
{
    return tr("Cannot read %1: it is not a text file (it holds NUL bytes).").arg(displayName(path));
}

QString FileOpening::tooLargeMessage(const QString& path)
{
    return tr("Cannot read %1: it is larger than the memory can hold.").arg(displayName(path));
}

QString FileOpening::readFailedMessage(const QString& path, const QString& reason)
{
    return tr("Cannot read %1: %2.").arg(displayName(path), reason);
}

bool looksBinary(QByteArrayView firstBytes) noexcept
{
    const ByteOrderMark mark = byteOrderMark(firstBytes);
    if (mark.encoding == TextEncoding::Utf16LittleEndian || mark.encoding == TextEncoding::Utf16BigEndian)
        return false;
    // Only the first TextSniffLength bytes are searched; a shorter view is searched whole.
    return firstBytes.first(std::min(firstBytes.size(), TextSniffLength)).contains('\0');
}

bool isCsvFile(const QString& path)
{
    if (path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        return true;
    // Standard input has no name for the type database to go by, so it is read as cells only when
    // the script asks for it.
    if (path == QStringLiteral("-"))
        return false;
    return QMimeDatabase().mimeTypeForFile(path).inherits(QStringLiteral("text/csv"));
}

} // namespace vorlind
