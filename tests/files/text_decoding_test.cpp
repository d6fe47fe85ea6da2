#include "files/text_decoding.h"

#include "analysis/scan/number_scan.h"
#include "case_name.h"
#include "tally_helpers.h"
#include "tests/reference/reference_text.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace vorlind {
namespace {

using namespace std::string_view_literals;

std::u16string utf16Of(const QString& text)
{
    return text.toStdU16String();
}

std::u16string withLineFeeds(std::u16string_view text)
{
    return reference::ReferenceText::withNewlines(std::u16string(text));
}

struct DecodeCase {
    const char* name;
    std::string_view bytes;
    std::u16string_view text;
    TextEncoding encoding;
};

const DecodeCase decodeCases[] = {
    {"empty", "", u"", TextEncoding::Utf8},
    {"ascii", "Total 1,234.50\n", u"Total 1,234.50\n", TextEncoding::Utf8},
    {"utf8_two_three_four_bytes",
     "caf\xC3\xA9 \xE2\x82\xAC"
     "5 \xF0\x9F\x98\x80",
     u"café €5 😀", TextEncoding::Utf8},
    {"utf8_bom_dropped",
     "\xEF\xBB\xBF"
     "12",
     u"12", TextEncoding::Utf8WithBom},
    {"utf8_bom_only", "\xEF\xBB\xBF", u"", TextEncoding::Utf8WithBom},
    {"bom_inside_text_kept",
     "1\xEF\xBB\xBF"
     "2",
     u"1\uFEFF2", TextEncoding::Utf8},
    {"utf16_little_endian",
     "\xFF\xFE"
     "1\0\xAC\x20"
     "2\0"sv,
     u"1€2", TextEncoding::Utf16LittleEndian},
    {"utf16_big_endian",
     "\xFE\xFF\0"
     "1\x20\xAC\0"
     "2"sv,
     u"1€2", TextEncoding::Utf16BigEndian},
    {"utf16_surrogate_pair", "\xFF\xFE\x3D\xD8\x00\xDE"sv, u"😀", TextEncoding::Utf16LittleEndian},
    {"utf16_odd_byte_kept_as_replacement",
     "\xFF\xFE"
     "7\0"
     "8"sv,
     u"7\uFFFD", TextEncoding::Utf16LittleEndian},
    {"latin1_letter_is_windows_1252", "caf\xE9 3", u"café 3", TextEncoding::Windows1252},
    {"windows_1252_euro_and_quotes",
     "\x80"
     "5 \x93"
     "x\x94",
     u"€5 “x”", TextEncoding::Windows1252},
    {"windows_1252_undefined_bytes_keep_their_value", "\x81\x8D\x8F\x90\x9D", u"\u0081\u008D\u008F\u0090\u009D",
     TextEncoding::Windows1252},
    {"utf8_then_invalid_is_all_1252", "\xC3\xA9 \xFF", u"Ã© ÿ", TextEncoding::Windows1252},
    {"utf8_bom_then_invalid_is_1252_without_the_bom",
     "\xEF\xBB\xBF"
     "1 \xC3\xA9\xFF",
     u"1 Ã©ÿ", TextEncoding::Windows1252},
    {"overlong_slash_is_not_utf8",
     "\xC0\xAF"
     "1",
     u"À¯1", TextEncoding::Windows1252},
    {"encoded_surrogate_is_not_utf8",
     "\xED\xA0\x80"
     "1",
     u"í\u00A0€1", TextEncoding::Windows1252},
    {"beyond_unicode_is_not_utf8", "\xF4\x90\x80\x80", u"ô\u0090€€", TextEncoding::Windows1252},
    {"line_ends_of_every_kind", "1\r\n2\r3\r\r\n4\n\r\n\r", u"1\r\n2\r3\r\r\n4\n\r\n\r", TextEncoding::Utf8},
    {"utf16_crlf",
     "\xFF\xFE"
     "1\0\r\0\n\0"
     "2\0\r\0"sv,
     u"1\r\n2\r", TextEncoding::Utf16LittleEndian},
    {"crlf_then_utf8_then_invalid_is_all_1252",
     "1\r\n\xC3\xA9 2\r\n\xFF\r\n"
     "3",
     u"1\r\nÃ© 2\r\nÿ\r\n3", TextEncoding::Windows1252},
    {"crlf_then_invalid_first_outside_ascii",
     "a\r\nb\r \x80"
     "9\r\n",
     u"a\r\nb\r €9\r\n", TextEncoding::Windows1252},
    {"crlf_made_then_late_byte_not_utf8",
     "a\x01"
     "a\r\r\n\r\n\r\n\xFF\xFF",
     u"a\u0001a\r\r\n\r\n\r\n\u00FF\u00FF", TextEncoding::Windows1252},
    {"nul_is_a_character",
     "1\0"
     "2"sv,
     u"1\0"
     "2"sv,
     TextEncoding::Utf8},
};

// A row in a failure message or a test list is its name.
void PrintTo(const DecodeCase& row, std::ostream* os)
{
    *os << row.name;
}

class DecodeCaseTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeCaseTest, GivesTheTextAndItsEncoding)
{
    const DecodeCase& c = GetParam();
    const DecodedText decoded = decodeText(QByteArrayView(c.bytes.data(), qsizetype(c.bytes.size())));
    EXPECT_EQ(utf16Of(decoded.text), c.text);
    EXPECT_EQ(decoded.encoding, c.encoding);
}

// The bytes fed as a file read in pieces feeds them: each piece what was not
// taken of the last one, then the next bytes; from the start again where the
// decoder asks. `expected` the whole length, or 0 as for a pipe.
DecodedText decodeInPieces(std::string_view bytes, std::size_t piece, qsizetype expected,
                           PieceDecoder::LineEnds lineEnds = PieceDecoder::LineEnds::Kept)
{
    PieceDecoder decoder(expected, lineEnds);
    std::string held;
    std::size_t next = 0;
    for (;;) {
        const std::size_t end = std::min(bytes.size(), next + piece);
        const std::string buffer = held + std::string(bytes.substr(next, end - next));
        const bool last = end == bytes.size();
        const qsizetype taken = decoder.decode(QByteArrayView(buffer.data(), qsizetype(buffer.size())), last);
        if (taken < 0) {
            next = std::size_t(decoder.restartAt());
            held.clear();
            continue;
        }
        held = buffer.substr(std::size_t(taken));
        next = end;
        if (last) {
            EXPECT_TRUE(held.empty()) << "the last piece is taken whole";
            return std::move(decoder).finish();
        }
    }
}

// Every cut of every row, and a UTF-8 character or a code unit cut anywhere,
// gives what the whole bytes give; with line ends made LF as it goes (a CR
// LF cut between pieces, a text read again after line ends were made), the
// same with its line ends made LF.
TEST_P(DecodeCaseTest, GivesTheSameInPiecesOfAnySize)
{
    const DecodeCase& c = GetParam();
    for (std::size_t piece = 1; piece <= 8; ++piece) {
        for (const qsizetype expected : {qsizetype(0), qsizetype(c.bytes.size())}) {
            const DecodedText decoded = decodeInPieces(c.bytes, piece, expected);
            EXPECT_EQ(utf16Of(decoded.text), c.text) << "pieces of " << piece << ", expecting " << expected;
            EXPECT_EQ(decoded.encoding, c.encoding) << "pieces of " << piece;
            const DecodedText lined = decodeInPieces(c.bytes, piece, expected, PieceDecoder::LineEnds::MadeLineFeeds);
            EXPECT_EQ(utf16Of(lined.text), withLineFeeds(c.text)) << "pieces of " << piece << ", line feeds";
            EXPECT_EQ(lined.encoding, c.encoding) << "pieces of " << piece << ", line feeds";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Bytes, DecodeCaseTest, ::testing::ValuesIn(decodeCases), CaseName{});

// A decoder that took the byte after a broken sequence into it would lose a
// digit or join two numbers: every broken start must leave "123 456" whole,
// whether it comes first or after valid UTF-8 that was decoded already.
TEST(DecodeText, BrokenUtf8NeverSwallowsTheDigitAfterIt)
{
    const std::string_view broken[] = {"\xC3", "\xE2\x82", "\xF0\x9F\x98", "\xE0", "\xF4\x90", "\x80",
                                       "\xBF", "\xFF",     "\xFE",         "\xC0", "\xED\xA0"};
    const std::string validBefore = "\xC3\xA9 " + std::string(100, 'x') + " \xE2\x82\xAC ";
    for (const std::string_view b : broken) {
        for (const std::string& before : {std::string(), validBefore}) {
            const std::string bytes = before + std::string(b) + "123 456";
            const QString text = decodeText(QByteArrayView(bytes.data(), qsizetype(bytes.size()))).text;
            SCOPED_TRACE(::testing::PrintToString(bytes));
            EXPECT_TRUE(text.endsWith(QStringLiteral("123 456")));
            EXPECT_EQ(text.size(), qsizetype(bytes.size())); // one character a byte
            EXPECT_EQ(scanLeadingDigits(utf16Of(text)), tallyOfLeadingDigits("14"));
        }
    }
}

// The fast path widens ASCII a vector at a time: a byte outside ASCII at any
// offset across the vector widths must come out exactly as Qt's decoder and
// the code page say.
TEST(DecodeText, ACharacterOutsideAsciiAtEveryOffset)
{
    const std::string ascii = "Amount 1,234.50; 0.0071 - 98\n" + std::string(170, '7');
    for (std::size_t at = 0; at <= 160; ++at) {
        std::string utf8 = ascii;
        utf8.insert(at, "\xC3\xA9");
        const QString fromUtf8 = decodeText(QByteArrayView(utf8.data(), qsizetype(utf8.size()))).text;
        EXPECT_EQ(fromUtf8, QString::fromUtf8(utf8.data(), qsizetype(utf8.size()))) << "at " << at;

        std::string latin = ascii;
        latin.insert(at, "\x80");
        QString expected = QString::fromLatin1(latin.data(), qsizetype(latin.size()));
        expected[qsizetype(at)] = QChar(0x20AC);
        EXPECT_EQ(decodeText(QByteArrayView(latin.data(), qsizetype(latin.size()))).text, expected) << "at " << at;
        // Read in pieces, the byte that is not UTF-8 may come long after the
        // piece that held the first one outside ASCII.
        std::string late = utf8 + "\x80";
        QString lateExpected = QString::fromLatin1(late.data(), qsizetype(late.size()));
        lateExpected[qsizetype(late.size() - 1)] = QChar(0x20AC);
        EXPECT_EQ(decodeInPieces(late, 7, 0).text, lateExpected) << "at " << at;
        EXPECT_EQ(decodeInPieces(utf8, 3, 0).text, fromUtf8) << "at " << at;
    }
}

// Each widening this machine runs agrees with the plain loop, on where it
// stops and on the code units it reports.
TEST(AsciiWidening, EveryWayAgreesWithThePlainLoop)
{
    std::vector<std::pair<const char*, detail::AsciiWidening>> ways = {{"sse2", detail::widenAsciiSse2}};
    if (__builtin_cpu_supports("avx2"))
        ways.emplace_back("avx2", detail::widenAsciiAvx2);
    std::mt19937 random(16);
    for (int round = 0; round < 400; ++round) {
        std::string bytes(random() % 300, 'a');
        for (char& b : bytes)
            b = char(random() % 0x60 + 0x20);
        if (round % 4 != 0 && !bytes.empty())
            bytes[random() % bytes.size()] = '\xE9';
        const auto count = qsizetype(bytes.size());
        std::u16string expected(bytes.size(), u'?');
        const qsizetype plain = detail::widenAsciiPlain(bytes.data(), count, expected.data());
        for (const auto& [name, widen] : ways) {
            std::u16string out(bytes.size(), u'?');
            const qsizetype widened = widen(bytes.data(), count, out.data());
            ASSERT_EQ(widened, plain) << name << " on " << ::testing::PrintToString(bytes);
            EXPECT_EQ(out.substr(0, std::size_t(plain)), expected.substr(0, std::size_t(plain))) << name;
        }
    }
}

TEST(DecodeText, StopsWhenToldAndReportsWhatIsDone)
{
    const QByteArray bytes(qsizetype(9) << 20, '5');
    std::vector<qsizetype> reported;
    const auto stopped = decodeText(bytes, [&](qsizetype done) {
        reported.push_back(done);
        return reported.size() < 2;
    });
    EXPECT_FALSE(stopped.has_value());
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0], 0);
    EXPECT_GT(reported[1], 0);

    const auto whole = decodeText(bytes, [](qsizetype) { return true; });
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(whole->text.size(), bytes.size());
}

} // namespace
} // namespace vorlind
