// The decoder fed a piece at a time, as a file is read, against the same
// bytes fed whole, with line ends kept and made LF as it goes; and what no
// decoding may do: drop or merge a byte. The first byte chooses the size of
// the pieces, the rest are the bytes.

#include "files/text_decoding.h"
#include "tests/reference/reference_text.h"

#include <QByteArray>
#include <QByteArrayView>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

vorlind::DecodedText decodeInPieces(QByteArrayView bytes, qsizetype piece, vorlind::PieceDecoder::LineEnds lineEnds)
{
    vorlind::PieceDecoder decoder(0, lineEnds); // as for a pipe: the text grows as it comes
    QByteArray held;
    qsizetype next = 0;
    for (;;) {
        const qsizetype end = std::min(bytes.size(), next + piece);
        const QByteArray buffer = held + bytes.sliced(next, end - next).toByteArray();
        const bool last = end == bytes.size();
        const qsizetype taken = decoder.decode(buffer, last);
        if (taken < 0) {
            next = decoder.restartAt();
            held.clear();
            continue;
        }
        if (last) {
            if (taken != buffer.size())
                std::abort(); // the last piece is taken whole
            return std::move(decoder).finish();
        }
        held = buffer.sliced(taken);
        if (held.size() > 3)
            std::abort(); // only a cut character waits
        next = end;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const qsizetype piece = 1 + data[0] % 16;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));

    const vorlind::DecodedText whole = vorlind::decodeText(bytes);
    const vorlind::DecodedText pieces = decodeInPieces(bytes, piece, vorlind::PieceDecoder::LineEnds::Kept);
    if (pieces.text != whole.text || pieces.encoding != whole.encoding)
        std::abort();
    const std::u16string lined = vorlind::reference::ReferenceText::withNewlines(whole.text.toStdU16String());
    const vorlind::DecodedText linedInPieces =
        decodeInPieces(bytes, piece, vorlind::PieceDecoder::LineEnds::MadeLineFeeds);
    if (linedInPieces.text.toStdU16String() != lined || linedInPieces.encoding != whole.encoding)
        std::abort();

    switch (whole.encoding) {
    case vorlind::TextEncoding::Utf8:
        if (whole.text.toUtf8() != bytes) // valid UTF-8 comes back byte for byte
            std::abort();
        break;
    case vorlind::TextEncoding::Windows1252:
        if (whole.text.size() != bytes.size() - vorlind::byteOrderMark(bytes).length)
            std::abort(); // one character a byte
        break;
    case vorlind::TextEncoding::Utf8WithBom:
    case vorlind::TextEncoding::Utf16LittleEndian:
    case vorlind::TextEncoding::Utf16BigEndian:
        break;
    }
    return 0;
}
