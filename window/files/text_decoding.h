#pragma once

#include <QByteArrayView>
#include <QString>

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

// The same, asking `keepGoing` with the bytes done so far every few megabytes;
// gives nothing once it answers false. The count can step back once, when
// bytes that looked like UTF-8 turn out not to be and are read again.
[[nodiscard]] std::optional<DecodedText> decodeText(QByteArrayView bytes,
                                                    const std::function<bool(qsizetype bytesDone)>& keepGoing);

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
