#include "files/text_decoding.h"

#include "textmodel/line_ends.h"

#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace vorlind {

namespace {

// How often a long decode asks whether to go on.
constexpr qsizetype ProgressStep = qsizetype{4} << 20;

// A big text gets room beyond its bytes for the text box's first gap, which
// it opens when it takes the text over: without the room, growing the buffer
// then copied the whole text (glibc's realloc did: taking 200 MB into the
// box went from 3-4 s to 0.4 s on a loaded virtual machine).
constexpr qsizetype BigText = qsizetype{1} << 20;
constexpr qsizetype GapRoom = qsizetype{256} << 10;

bool isAscii(char byte) noexcept
{
    return static_cast<unsigned char>(byte) < 0x80;
}

// Where the bytes end that make whole UTF-8 sequences: a sequence whose lead
// byte is among the last three and whose length reaches past the end is
// left for the next piece. Bytes that are not UTF-8 are left as they are;
// the decoder finds them wherever they fall.
qsizetype wholeSequencesEnd(QByteArrayView bytes) noexcept
{
    const qsizetype size = bytes.size();
    for (qsizetype back = 1; back <= std::min<qsizetype>(3, size); ++back) {
        const auto byte = static_cast<unsigned char>(bytes[size - back]);
        if (byte < 0x80)
            break;
        if ((byte & 0xC0) == 0xC0) { // a lead byte
            const qsizetype length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
            return length > back ? size - back : size;
        }
    }
    return size;
}

} // namespace

PieceDecoder::PieceDecoder(qsizetype expectedBytes, LineEnds lineEnds) : lineEnds_(lineEnds)
{
    // Never more code units than bytes, in any of the encodings read here.
    const qsizetype room = expectedBytes >= BigText ? GapRoom : 0;
    decoded_.text = QString(expectedBytes + room, Qt::Uninitialized);
    detail::adviseHugePages(decoded_.text.data(), decoded_.text.size() * 2);
}

char16_t* PieceDecoder::roomFor(qsizetype units)
{
    const qsizetype needed = length_ + units;
    if (needed > decoded_.text.size()) { // the bytes outgrew what was expected
        const qsizetype grown = std::max(needed, decoded_.text.size() * 2);
        decoded_.text.resize(grown + (grown >= BigText ? GapRoom : 0));
        detail::adviseHugePages(decoded_.text.data(), decoded_.text.size() * 2);
    }
    return reinterpret_cast<char16_t*>(decoded_.text.data()) + length_;
}

qsizetype PieceDecoder::decode(QByteArrayView bytes, bool last)
{
    if (reading_ == Reading::Mark) {
        if (bytes.size() < 3 && !last)
            return 0; // too few to tell a mark
        const ByteOrderMark mark = byteOrderMark(bytes);
        decoded_.encoding = mark.encoding;
        markLength_ = mark.length;
        reading_ = mark.encoding == TextEncoding::Utf16LittleEndian ? Reading::Utf16LittleEndian
            : mark.encoding == TextEncoding::Utf16BigEndian         ? Reading::Utf16BigEndian
                                                                    : Reading::Utf8;
        taken_ = mark.length;
        const qsizetype rest = decode(bytes.sliced(mark.length), last);
        return rest < 0 ? rest : mark.length + rest;
    }
    const qsizetype before = length_;
    const qsizetype taken = decodeInEncoding(bytes, last);
    if (taken < 0) {
        // The ASCII of these bytes before the first byte outside it stays:
        // its line ends too are made LF. The rest is read again from that
        // byte, or from the start when the line ends made have moved the
        // text before it (the decoder's length then counts bytes, not the
        // units written, and the text is made again anyway).
        if (lineEnds_ == LineEnds::MadeLineFeeds && !lineFeedsDropped_ && length_ > before)
            makeLineFeedsFrom(before);
        if (lineFeedsDropped_) {
            restartAt_ = markLength_;
            length_ = 0;
            taken_ = markLength_;
            lineFeedsDropped_ = false;
        } else {
            restartAt_ = firstOutsideAscii_;
        }
        afterCarriageReturn_ = false; // what comes again there is no LF: it is outside ASCII
        return taken;
    }
    if (lineEnds_ == LineEnds::MadeLineFeeds)
        makeLineFeedsFrom(before);
    return taken;
}

void PieceDecoder::makeLineFeedsFrom(qsizetype from)
{
    char16_t* const text = reinterpret_cast<char16_t*>(decoded_.text.data());
    const qsizetype made = makeLineFeeds(text + from, text + length_, afterCarriageReturn_) - text;
    lineFeedsDropped_ = lineFeedsDropped_ || made < length_;
    length_ = made;
}

qsizetype PieceDecoder::decodeInEncoding(QByteArrayView bytes, bool last)
{
    switch (reading_) {
    case Reading::Utf8:
        return decodeUtf8(bytes, last);
    case Reading::Utf16LittleEndian:
    case Reading::Utf16BigEndian:
        return decodeUtf16(bytes, last);
    case Reading::Windows1252:
    case Reading::Mark:
        break;
    }
    return decodeWindows1252(bytes);
}

qsizetype PieceDecoder::decodeUtf8(QByteArrayView bytes, bool last)
{
    const auto widen = detail::activeAsciiWidening();
    const char* in = bytes.data();
    const qsizetype count = last ? bytes.size() : wholeSequencesEnd(bytes);
    char16_t* const out = roomFor(count);
    // Each run outside ASCII is whole sequences when the bytes are valid, so a
    // stateless decoder takes it alone; BOMs inside the text stay characters.
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    qsizetype i = 0;
    qsizetype o = 0;
    while (i < count) {
        const qsizetype ascii = widen(in + i, count - i, out + o);
        i += ascii;
        o += ascii;
        const qsizetype runStart = i;
        while (i < count && !isAscii(in[i]))
            ++i;
        if (i == runStart)
            continue;
        if (firstOutsideAscii_ < 0)
            firstOutsideAscii_ = taken_ + runStart;
        const QChar* const end =
            utf8.appendToBuffer(reinterpret_cast<QChar*>(out + o), QByteArrayView(in + runStart, i - runStart));
        if (utf8.hasError()) {
            // Not UTF-8 after all: everything before the first byte outside
            // ASCII stands where it is, one code unit a byte, and the rest is
            // read again from there as Windows-1252.
            decoded_.encoding = TextEncoding::Windows1252;
            reading_ = Reading::Windows1252;
            length_ = firstOutsideAscii_ - markLength_;
            taken_ = firstOutsideAscii_;
            return -1;
        }
        o = reinterpret_cast<const char16_t*>(end) - out;
    }
    length_ += o;
    taken_ += count;
    return count;
}

qsizetype PieceDecoder::decodeUtf16(QByteArrayView bytes, bool last)
{
    const qsizetype units = bytes.size() / 2;
    const bool halfLeft = last && bytes.size() % 2 != 0;
    char16_t* const out = roomFor(units + 1);
    if (reading_ == Reading::Utf16BigEndian)
        qFromBigEndian<char16_t>(bytes.data(), units, out);
    else
        qFromLittleEndian<char16_t>(bytes.data(), units, out);
    length_ += units;
    if (halfLeft) {
        out[units] = u'\uFFFD'; // half a code unit: kept as "a character was here"
        ++length_;
    }
    const qsizetype count = halfLeft ? bytes.size() : units * 2;
    taken_ += count;
    return count;
}

qsizetype PieceDecoder::decodeWindows1252(QByteArrayView bytes)
{
    const auto widen = detail::activeAsciiWidening();
    const char* in = bytes.data();
    const qsizetype count = bytes.size();
    char16_t* const out = roomFor(count);
    qsizetype i = 0;
    while (i < count) {
        i += widen(in + i, count - i, out + i);
        for (; i < count && !isAscii(in[i]); ++i)
            out[i] = detail::windows1252(static_cast<unsigned char>(in[i]));
    }
    length_ += count;
    taken_ += count;
    return count;
}

DecodedText PieceDecoder::finish() &&
{
    decoded_.text.resize(length_);
    return std::move(decoded_);
}

ByteOrderMark byteOrderMark(QByteArrayView bytes) noexcept
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return {TextEncoding::Utf8WithBom, 3};
    if (bytes.startsWith("\xFF\xFE"))
        return {TextEncoding::Utf16LittleEndian, 2};
    if (bytes.startsWith("\xFE\xFF"))
        return {TextEncoding::Utf16BigEndian, 2};
    return {};
}

std::optional<DecodedText> decodeText(QByteArrayView bytes, const std::function<bool(qsizetype)>& keepGoing,
                                      PieceDecoder::LineEnds lineEnds)
{
    // The bytes given a few megabytes at a time, so that a long decode can
    // be stopped between them.
    PieceDecoder decoder(bytes.size(), lineEnds);
    qsizetype at = 0;
    for (;;) {
        if (keepGoing && !keepGoing(at))
            return std::nullopt;
        const qsizetype end = std::min(bytes.size(), at + ProgressStep);
        const qsizetype taken = decoder.decode(bytes.sliced(at, end - at), end == bytes.size());
        if (taken < 0) {
            at = decoder.restartAt();
            continue;
        }
        at += taken;
        if (at == bytes.size())
            return std::move(decoder).finish();
    }
}

DecodedText decodeText(QByteArrayView bytes)
{
    return *decodeText(bytes, {});
}

namespace detail {

void adviseHugePages(void* begin, qsizetype bytes) noexcept
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t HugePage = std::uintptr_t{2} << 20;
    if (bytes < qsizetype{8} << 20)
        return;
    const auto from = (reinterpret_cast<std::uintptr_t>(begin) + HugePage - 1) & ~(HugePage - 1);
    const auto to = (reinterpret_cast<std::uintptr_t>(begin) + static_cast<std::uintptr_t>(bytes)) & ~(HugePage - 1);
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE); // advice: failing is harmless
#else
    (void)begin;
    (void)bytes;
#endif
}

char16_t windows1252(unsigned char byte) noexcept
{
    // 0x80-0x9F; the five the code page leaves undefined (0x81, 0x8D, 0x8F,
    // 0x90, 0x9D) keep their own value, a C1 control, as Windows does.
    static constexpr std::array<char16_t, 32> C1Block{
        u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
        u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
        u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
        u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178'};
    if (byte >= 0x80 && byte < 0xA0)
        return C1Block[byte - 0x80u];
    return byte; // ASCII and Latin-1 from 0xA0 on
}

} // namespace detail

} // namespace vorlind
