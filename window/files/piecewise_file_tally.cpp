#include "window/files/piecewise_file_tally.h"

#include "analysis/columns/column_scan.h"
#include "analysis/scan/piecewise_scan.h"
#include "window/files/csv_to_tabs.h"
#include "window/files/file_opening.h"
#include "window/files/text_decoding.h"

#include <QFile>
#include <QStringDecoder>

#include <cstring>
#include <memory>
#include <optional>
#include <string_view>

namespace vorlind {

namespace {

// UTF-16 from the piece in `bytes` on (its byte-order mark skipped), decoded
// a piece at a time; a code unit or a surrogate pair cut by a piece boundary
// is carried by the decoder.
template <typename Scan>
QString tallyUtf16(QFile& file, const QString& path, bool csv, QStringConverter::Encoding encoding, char* bytes,
                   qsizetype filled, Scan& scan)
{
    QStringDecoder decoder(encoding);
    const auto units = std::make_unique<char16_t[]>(static_cast<std::size_t>(TallyPieceBytes / 2 + 2));
    std::optional<CsvToTabs<char16_t>> reader;
    bool first = true;
    for (;;) {
        char16_t* const begin = units.get();
        char16_t* end = reinterpret_cast<char16_t*>(
            decoder.appendToBuffer(reinterpret_cast<QChar*>(begin), QByteArrayView(bytes, filled)));
        if (csv) {
            if (first)
                reader.emplace(detectCsvDelimiter<char16_t>(begin, end));
            end = reader->convert(begin, end, begin);
        }
        first = false;
        scan.feed(std::u16string_view(begin, static_cast<std::size_t>(end - begin)));
        const qint64 got = file.read(bytes, TallyPieceBytes);
        if (got < 0)
            return FileOpening::readFailedMessage(path, file.errorString());
        if (got == 0)
            return {};
        filled = static_cast<qsizetype>(got);
    }
}

// Any scan with feed() for bytes and UTF-16 and endText(): the leading
// digits of the whole text, or of every column.
template <typename Scan>
QString tallyInPieces(const QString& path, Scan& scan)
{
    QFile file;
    if (const QString problem = FileOpening::open(file, path); !problem.isEmpty())
        return problem;
    const auto buffer = std::make_unique<char[]>(static_cast<std::size_t>(TallyPieceBytes));
    char* const bytes = buffer.get();

    // The first piece holds at least the bytes looked at for NUL, when the
    // file has them: a pipe gives less per read.
    qsizetype filled = 0;
    while (filled < TextSniffLength) {
        const qint64 got = file.read(bytes + filled, TallyPieceBytes - filled);
        if (got < 0)
            return FileOpening::readFailedMessage(path, file.errorString());
        if (got == 0)
            break;
        filled += static_cast<qsizetype>(got);
    }
    const QByteArrayView start(bytes, filled);
    const ByteOrderMark mark = byteOrderMark(start);
    const bool csv = isCsvFile(path);
    scan.endText();
    if (mark.encoding == TextEncoding::Utf16LittleEndian || mark.encoding == TextEncoding::Utf16BigEndian) {
        const auto encoding =
            mark.encoding == TextEncoding::Utf16LittleEndian ? QStringConverter::Utf16LE : QStringConverter::Utf16BE;
        std::memmove(bytes, bytes + mark.length, static_cast<std::size_t>(filled - mark.length));
        return tallyUtf16(file, path, csv, encoding, bytes, filled - mark.length, scan);
    }
    if (looksBinary(start))
        return FileOpening::notTextMessage(path);

    std::optional<CsvToTabs<char>> reader;
    if (csv)
        reader.emplace(detectCsvDelimiter<char>(bytes + mark.length, bytes + filled));
    const auto feed = [&](char* begin, char* end) {
        if (reader)
            end = reader->convert(begin, end, begin);
        scan.feed(std::string_view(begin, static_cast<std::size_t>(end - begin)));
    };
    feed(bytes + mark.length, bytes + filled);
    for (;;) {
        const qint64 got = file.read(bytes, TallyPieceBytes);
        if (got < 0)
            return FileOpening::readFailedMessage(path, file.errorString());
        if (got == 0)
            return {};
        feed(bytes, bytes + got);
    }
}

} // namespace

QString tallyFileInPieces(const QString& path, PiecewiseScan& scan)
{
    return tallyInPieces(path, scan);
}

QString tallyFileInPieces(const QString& path, ColumnScan& scan)
{
    return tallyInPieces(path, scan);
}

FilesTally tallyFilesInPieces(const QStringList& paths)
{
    PiecewiseScan scan;
    FilesTally result;
    for (const QString& path : paths) {
        result.error = tallyFileInPieces(path, scan);
        if (!result.error.isEmpty())
            break;
    }
    result.tally = scan.tally();
    return result;
}

} // namespace vorlind
