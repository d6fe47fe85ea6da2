#pragma once

#include <QByteArrayView>
#include <QString>

#include <algorithm>
#include <functional>
#include <optional>

namespace vorlind {

// How the bytes of a file or a paste were read.
enum class TextEncoding { Utf8, Utf8WithBom, Utf16LittleEndian, Utf16BigEndian, Windows1252 };

struct DecodedText {
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
};

// The one way bytes become text, for files and pastes alike:
// - a byte-order mark decides: UTF-8, UTF-16 little- or big-endian (the mark
//   itself is not part of the text; an odd byte left at the end of UTF-16
//   becomes U+FFFD);
// - else bytes that are valid UTF-8 are UTF-8;
// - else they are Windows-1252, where every byte is one character (the five
//   bytes that code page leaves undefined become the C1 controls of the same
//   value), so no byte and no digit is ever dropped or merged with another.
// ASCII runs are widened to UTF-16 with vector instructions; only the runs
// outside ASCII go through Qt's UTF-8 decoder. The text is built in one
// QString of at most one code unit a byte, never copied.
[[nodiscard]] DecodedText decodeText(QByteArrayView bytes);

// The same decoding for bytes that come a piece at a time: a file read in
// pieces is never held whole beside its text, a third less fresh memory for a
// big file. Each call takes the next bytes and decodes as many as make whole
// characters (a UTF-8 sequence or a UTF-16 code unit cut by the end of the
// piece waits for the next); the bytes not taken must start the next piece.
// Fed the same bytes, it gives the text decodeText gives; asked to, it makes
// line ends LF as it goes (CR LF and a lone CR, as the text box keeps them),
// while the text is still in the cache.
class PieceDecoder {
public:
    enum class LineEnds { Kept, MadeLineFeeds };

    // `expectedBytes`: the whole length when known (0 when not), so that the
    // text is made once with room enough.
    explicit PieceDecoder(qsizetype expectedBytes, LineEnds lineEnds = LineEnds::Kept);

    // How many of `bytes` were decoded; `last` when no more will come, and
    // then all are. -1 when bytes taken as UTF-8 turn out not to be: the
    // bytes must then come again from byte restartAt() of the whole (those
    // before it were ASCII and stay, unless line ends among them were made
    // shorter), and are read as Windows-1252.
    [[nodiscard]] qsizetype decode(QByteArrayView bytes, bool last);
    [[nodiscard]] qsizetype restartAt() const noexcept { return restartAt_; }
    // The bytes taken so far, from the start of the whole.
    [[nodiscard]] qsizetype taken() const noexcept { return taken_; }
    // The text decoded so far. The next decode() writes only after it, and
    // leaves it in place unless mayMoveText() said so for its bytes, or it
    // gives -1 (the text is then decoded again from restartAt()).
    [[nodiscard]] QStringView decoded() const noexcept { return QStringView(decoded_.text).first(length_); }
    // Whether decoding `bytes` more may move the text to a bigger buffer
    // (the bytes outgrow the expected length): never more code units than
    // bytes, and one for the U+FFFD of half a UTF-16 code unit.
    [[nodiscard]] bool mayMoveText(qsizetype bytes) const noexcept
    {
        return length_ + std::max<qsizetype>(bytes, 1) > decoded_.text.size();
    }

    // The text, once the last piece is decoded.
    [[nodiscard]] DecodedText finish() &&;

private:
    enum class Reading { Mark, Utf8, Utf16LittleEndian, Utf16BigEndian, Windows1252 };

    qsizetype decodeInEncoding(QByteArrayView bytes, bool last);
    void makeLineFeedsFrom(qsizetype from); // over the text decoded after `from`
    qsizetype decodeUtf8(QByteArrayView bytes, bool last);
    qsizetype decodeUtf16(QByteArrayView bytes, bool last);
    qsizetype decodeWindows1252(QByteArrayView bytes);
    char16_t* roomFor(qsizetype units); // where the next units go, the text grown when short

    DecodedText decoded_;
    Reading reading_ = Reading::Mark;
    qsizetype length_ = 0; // code units written
    qsizetype taken_ = 0;
    qsizetype markLength_ = 0;
    qsizetype firstOutsideAscii_ = -1;
    qsizetype restartAt_ = -1;
    LineEnds lineEnds_;
    bool afterCarriageReturn_ = false;
    bool lineFeedsDropped_ = false; // a CR LF became one LF: the text is shorter than its bytes
};

// The whole bytes through the piece decoder, asking `keepGoing` with the
// bytes done so far every few megabytes; gives nothing once it answers false.
// The count can step back, when bytes that looked like UTF-8 turn out not to
// be and are read again.
[[nodiscard]] std::optional<DecodedText> decodeText(QByteArrayView bytes,
                                                    const std::function<bool(qsizetype bytesDone)>& keepGoing,
                                                    PieceDecoder::LineEnds lineEnds = PieceDecoder::LineEnds::Kept);

// The byte-order mark at the start of `bytes`, if any, and its length.
struct ByteOrderMark {
    TextEncoding encoding = TextEncoding::Utf8;
    qsizetype length = 0; // 0: no mark
};
[[nodiscard]] ByteOrderMark byteOrderMark(QByteArrayView bytes) noexcept;

namespace detail {
// Widens the ASCII bytes at the start of [in, in + count) to UTF-16 and says
// how many it widened: it stops at the first byte outside ASCII. May write up
// to one vector's worth of code units past the ones it reports, never past
// out + count.
using AsciiWidening = qsizetype (*)(const char* in, qsizetype count, char16_t* out) noexcept;
[[nodiscard]] qsizetype widenAsciiPlain(const char* in, qsizetype count, char16_t* out) noexcept;
[[nodiscard]] qsizetype widenAsciiSse2(const char* in, qsizetype count, char16_t* out) noexcept;
[[nodiscard]] qsizetype widenAsciiAvx2(const char* in, qsizetype count, char16_t* out) noexcept;
// The fastest of them this CPU runs, chosen once.
[[nodiscard]] AsciiWidening activeAsciiWidening() noexcept;
// Asks the system to back a big buffer about to be written with huge pages
// where it can: a first write then costs one page fault every 2 MiB rather
// than every 4 KiB, which on a virtual machine is most of the time a big
// decode takes.
void adviseHugePages(void* begin, qsizetype bytes) noexcept;
// The character Windows-1252 gives a byte.
[[nodiscard]] char16_t windows1252(unsigned char byte) noexcept;
} // namespace detail

} // namespace vorlind
