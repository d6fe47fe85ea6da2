#include "window/files/text_decoding.h"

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

bool isAscii(char byte) noexcept
{
    return static_cast<unsigned char>(byte) < 0x80;
}

// Asks `keepGoing` once `done` has passed the next step.
class Checkpoints {
public:
    explicit Checkpoints(const std::function<bool(qsizetype)>& keepGoing) : keepGoing_(keepGoing) {}

    bool keepGoing(qsizetype done)
    {
        if (!keepGoing_ || done < next_)
            return true;
        next_ = done + ProgressStep;
        return keepGoing_(done);
    }

private:
    const std::function<bool(qsizetype)>& keepGoing_;
    qsizetype next_ = 0;
};

// UTF-8 from `start` on, where everything before it was ASCII (so the output
// stands at the same index). False when the bytes are not valid UTF-8 or when
// told to stop; `stopped` says which.
bool decodeUtf8(QByteArrayView bytes, qsizetype start, QString& text, Checkpoints& checkpoints, bool& stopped)
{
    const auto widen = detail::activeAsciiWidening();
    const char* in = bytes.data();
    const qsizetype count = bytes.size();
    char16_t* const out = reinterpret_cast<char16_t*>(text.data());
    // Each run outside ASCII is whole sequences when the bytes are valid, so a
    // stateless decoder takes it alone; BOMs inside the text stay characters.
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    qsizetype i = start;
    qsizetype o = start;
    while (i < count) {
        if (!checkpoints.keepGoing(i)) {
            stopped = true;
            return false;
        }
        const qsizetype ascii = widen(in + i, std::min(count - i, ProgressStep), out + o);
        i += ascii;
        o += ascii;
        const qsizetype runStart = i;
        while (i < count && !isAscii(in[i]))
            ++i;
        if (i == runStart)
            continue;
        const QChar* const end =
            utf8.appendToBuffer(reinterpret_cast<QChar*>(out + o), QByteArrayView(in + runStart, i - runStart));
        if (utf8.hasError())
            return false;
        o = reinterpret_cast<const char16_t*>(end) - out;
    }
    text.resize(o);
    return true;
}

// Windows-1252 from `start` on: one code unit a byte.
bool decodeWindows1252(QByteArrayView bytes, qsizetype start, QString& text, Checkpoints& checkpoints)
{
    const auto widen = detail::activeAsciiWidening();
    const char* in = bytes.data();
    const qsizetype count = bytes.size();
    char16_t* const out = reinterpret_cast<char16_t*>(text.data());
    qsizetype i = start;
    while (i < count) {
        if (!checkpoints.keepGoing(i))
            return false;
        i += widen(in + i, std::min(count - i, ProgressStep), out + i);
        for (; i < count && !isAscii(in[i]); ++i)
            out[i] = detail::windows1252(static_cast<unsigned char>(in[i]));
    }
    text.resize(count);
    return true;
}

bool decodeUtf16(QByteArrayView bytes, bool bigEndian, QString& text, Checkpoints& checkpoints)
{
    const qsizetype units = bytes.size() / 2;
    char16_t* const out = reinterpret_cast<char16_t*>(text.data());
    constexpr qsizetype StepUnits = ProgressStep / 2;
    for (qsizetype done = 0; done < units; done += StepUnits) {
        if (!checkpoints.keepGoing(done * 2))
            return false;
        const qsizetype n = std::min(StepUnits, units - done);
        if (bigEndian)
            qFromBigEndian<char16_t>(bytes.data() + done * 2, n, out + done);
        else
            qFromLittleEndian<char16_t>(bytes.data() + done * 2, n, out + done);
    }
    qsizetype length = units;
    if (bytes.size() % 2 != 0)
        out[length++] = u'\uFFFD'; // half a code unit: kept as "a character was here"
    text.resize(length);
    return true;
}

} // namespace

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

std::optional<DecodedText> decodeText(QByteArrayView bytes, const std::function<bool(qsizetype)>& keepGoing)
{
    const ByteOrderMark mark = byteOrderMark(bytes);
    const QByteArrayView body = bytes.sliced(mark.length);
    Checkpoints checkpoints(keepGoing);
    // Never more code units than bytes, in any of the encodings read here;
    // a big text gets room beyond that for the text box's first gap, which
    // it opens when it takes the text over: without the room, growing the
    // buffer then copied the whole text (glibc's realloc did: taking 200 MB
    // into the box went from 3-4 s to 0.4 s on a loaded virtual machine).
    constexpr qsizetype BigText = qsizetype{1} << 20;
    constexpr qsizetype GapRoom = qsizetype{256} << 10;
    const qsizetype room = body.size() >= BigText ? GapRoom : 0;
    DecodedText decoded{QString(body.size() + room, Qt::Uninitialized), mark.encoding};
    detail::adviseHugePages(decoded.text.data(), decoded.text.size() * 2);
    if (mark.length > 0 && mark.encoding != TextEncoding::Utf8WithBom) {
        if (!decodeUtf16(body, mark.encoding == TextEncoding::Utf16BigEndian, decoded.text, checkpoints))
            return std::nullopt;
        return decoded;
    }
    bool stopped = false;
    if (decodeUtf8(body, 0, decoded.text, checkpoints, stopped))
        return decoded;
    if (stopped)
        return std::nullopt;
    // Not UTF-8 after all: read it again from its first byte outside ASCII,
    // where the output stands at the same index as the input.
    const auto firstOutside = std::find_if_not(body.begin(), body.end(), isAscii) - body.begin();
    decoded.encoding = TextEncoding::Windows1252;
    if (!decodeWindows1252(body, firstOutside, decoded.text, checkpoints))
        return std::nullopt;
    return decoded;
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
