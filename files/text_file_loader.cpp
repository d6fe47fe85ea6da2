#include "files/text_file_loader.h"

#include "files/csv_to_tabs.h"
#include "files/file_opening.h"
#include "files/text_follower.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

#if defined(__unix__)
#include <unistd.h>
#endif

namespace vorlind {

namespace {

constexpr qsizetype ReadPiece = qsizetype{8} << 20;

// Whether the bytes and their UTF-16 text (two bytes a byte at most) can be
// held at once without pushing the machine into swap; unknown means yes, and
// a failed allocation still says no.
bool fitsInMemory(qint64 bytes)
{
#if defined(__unix__)
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0)
        return bytes <= static_cast<qint64>(pages) * pageSize / 3;
#endif
    return bytes <= std::numeric_limits<qsizetype>::max() / 4;
}

LoadedFile failed(QString error)
{
    LoadedFile result;
    result.outcome = LoadedFile::Outcome::Failed;
    result.error = std::move(error);
    return result;
}

LoadedFile cancelled()
{
    LoadedFile result;
    result.outcome = LoadedFile::Outcome::Cancelled;
    return result;
}

// Reports the part done in per cent, never falling.
class ProgressReport {
public:
    explicit ProgressReport(const std::function<void(int)>& report) : report_(report) {}

    void operator()(int percent)
    {
        percent = std::clamp(percent, 0, 100);
        if (!report_ || percent <= last_)
            return;
        last_ = percent;
        report_(percent);
    }

private:
    const std::function<void(int)>& report_;
    int last_ = -1;
};

} // namespace

void convertCsvToTabs(QString& text, char16_t delimiter)
{
    char16_t* const begin = reinterpret_cast<char16_t*>(text.data());
    char16_t* const end = begin + text.size();
    CsvToTabs<char16_t> reader(delimiter != 0 ? delimiter : detectCsvDelimiter<char16_t>(begin, end));
    text.resize(reader.convert(begin, end, begin) - begin);
}

namespace {

using Cancelling = std::function<bool()>;

// A pipe or a device, whose size is not known and which cannot be read
// twice: its bytes are read whole, then decoded, their line ends made LF
// unless the text is to be changed (`changing`: comma-separated values).
LoadedFile readWhole(QFile& file, const QString& path, ProgressReport& report, const Cancelling& cancelling,
                     bool changing)
{
    QByteArray bytes;
    qsizetype capacity = ReadPiece;
    bytes.resize(capacity);
    qsizetype size = 0;
    for (;;) {
        if (cancelling())
            return cancelled();
        if (size == capacity) {
            capacity *= 2;
            if (!fitsInMemory(capacity))
                return failed(FileOpening::tooLargeMessage(path));
            bytes.resize(capacity);
            detail::adviseHugePages(bytes.data(), capacity);
        }
        const qint64 got = file.read(bytes.data() + size, capacity - size);
        if (got < 0)
            return failed(FileOpening::readFailedMessage(path, file.errorString()));
        if (got == 0)
            break;
        const bool sniffing = size < TextSniffLength;
        size += static_cast<qsizetype>(got);
        if (sniffing && size >= TextSniffLength && looksBinary(QByteArrayView(bytes.data(), size)))
            return failed(FileOpening::notTextMessage(path)); // before reading the rest
    }
    bytes.resize(size);
    if (looksBinary(bytes))
        return failed(FileOpening::notTextMessage(path));

    const qsizetype total = std::max<qsizetype>(bytes.size(), 1);
    std::optional<DecodedText> decoded = decodeText(
        bytes,
        [&](qsizetype done) {
            report(static_cast<int>(done * 95 / total));
            return !cancelling();
        },
        changing ? PieceDecoder::LineEnds::Kept : PieceDecoder::LineEnds::MadeLineFeeds);
    if (!decoded)
        return cancelled();
    LoadedFile result;
    result.outcome = LoadedFile::Outcome::Loaded;
    result.encoding = decoded->encoding;
    result.text = std::move(decoded->text);
    return result;
}

// A file of known size, read a piece at a time through the decoder, so that
// its bytes are never held whole beside their text: for a big file a third
// less fresh memory, which on a virtual machine is most of an open's time.
// Unless the text is to be changed once read (`changing`: comma-separated
// values), its line ends are made LF and its lines and leading digits found
// as it is decoded.
LoadedFile readInPieces(QFile& file, qint64 expected, const QString& path, ProgressReport& report,
                        const Cancelling& cancelling, bool changing)
{
    PieceDecoder decoder(static_cast<qsizetype>(expected),
                         changing ? PieceDecoder::LineEnds::Kept : PieceDecoder::LineEnds::MadeLineFeeds);
    TextFollower follower;
    if (changing)
        follower.abandon();
    // A piece, after the few bytes of a character the last piece cut.
    constexpr qsizetype Carried = 4;
    QByteArray buffer(ReadPiece + Carried, Qt::Uninitialized);
    qsizetype held = 0;
    bool first = true;
    for (;;) {
        if (cancelling())
            return cancelled();
        // Whole pieces but the last, so that the last is known as such.
        qsizetype size = held;
        bool end = false;
        while (size < held + ReadPiece) {
            const qint64 got = file.read(buffer.data() + size, held + ReadPiece - size);
            if (got < 0)
                return failed(FileOpening::readFailedMessage(path, file.errorString()));
            if (got == 0) {
                end = true;
                break;
            }
            size += static_cast<qsizetype>(got);
        }
        if (first && looksBinary(QByteArrayView(buffer.data(), std::min(size, TextSniffLength))))
            return failed(FileOpening::notTextMessage(path));
        first = false;
        // A file that grew: the text may move from where the follower reads.
        if (decoder.mayMoveText(size))
            follower.abandon();

        const qsizetype taken = decoder.decode(QByteArrayView(buffer.data(), size), end);
        if (taken < 0) { // not UTF-8 after all: read again from where it stopped being ASCII
            follower.abandon();
            if (!file.seek(decoder.restartAt()))
                return failed(FileOpening::readFailedMessage(path, file.errorString()));
            held = 0;
            continue;
        }
        follower.follow(decoder.decoded());
        if (end)
            break;
        held = size - taken;
        Q_ASSERT(held <= Carried);
        std::memmove(buffer.data(), buffer.data() + taken, static_cast<std::size_t>(held));
        report(static_cast<int>(decoder.taken() * 95 / std::max<qint64>(expected, decoder.taken() + 1)));
    }
    LoadedFile result;
    result.outcome = LoadedFile::Outcome::Loaded;
    result.found = follower.found();
    DecodedText decoded = std::move(decoder).finish();
    result.encoding = decoded.encoding;
    result.text = std::move(decoded.text);
    return result;
}

} // namespace

LoadedFile loadTextFile(const QString& path, const std::function<void(int)>& progress,
                        const std::atomic<bool>* cancelRequested, const CsvReading& reading)
{
    const Cancelling cancelling = [cancelRequested] {
        return cancelRequested != nullptr && cancelRequested->load(std::memory_order_relaxed);
    };
    ProgressReport report(progress);
    report(0);

    QFile file;
    if (const QString problem = FileOpening::open(file, path); !problem.isEmpty())
        return failed(problem);
    // A file's size guides the progress bar and sizes the text; a pipe or a
    // device has none, and is read to its end all the same.
    const qint64 expected = file.isSequential() ? 0 : file.size();
    if (!fitsInMemory(expected))
        return failed(FileOpening::tooLargeMessage(path));

    try {
        const CsvChoice choice = csvChoiceFor(path, reading);
        const bool csv = choice.cells;
        LoadedFile result = file.isSequential() ? readWhole(file, path, report, cancelling, csv)
                                                : readInPieces(file, expected, path, report, cancelling, csv);
        if (result.outcome != LoadedFile::Outcome::Loaded)
            return result;
        result.csv = csv;
        if (csv)
            convertCsvToTabs(result.text, choice.delimiter);
        if (cancelling())
            return cancelled();
        report(100);
        return result;
    } catch (const std::bad_alloc&) {
        return failed(FileOpening::tooLargeMessage(path));
    }
}

} // namespace vorlind
