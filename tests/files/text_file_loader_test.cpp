#include "files/piecewise_file_tally.h"
#include "files/text_file_loader.h"

#include "analysis/scan/number_scan.h"
#include "analysis/scan/piecewise_scan.h"
#include "case_name.h"
#include "files/found_in_text_check.h"
#include "tally_helpers.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace vorlind {
namespace {

using namespace std::string_view_literals;

QString writeFile(const QTemporaryDir& dir, const QString& name, std::string_view bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), qsizetype(bytes.size()));
    return path;
}

LeadingDigitTally tallyOf(const QString& text)
{
    return scanLeadingDigits(
        std::u16string_view(reinterpret_cast<const char16_t*>(text.constData()), std::size_t(text.size())));
}

struct EncodedFile {
    const char* name;
    const char* fileName;
    std::string_view bytes;
    std::string_view leadingDigits; // what the window and the command line must count
    TextEncoding encoding;
};

const EncodedFile encodedFiles[] = {
    {"utf8", "a.txt", "Summe 1,234.50 \xE2\x82\xAC 0.0071\n", "17", TextEncoding::Utf8},
    {"utf8_bom_crlf", "b.txt",
     "\xEF\xBB\xBF"
     "12\r\n34\r\n56",
     "135", TextEncoding::Utf8WithBom},
    {"utf16_le_bom_crlf", "c.txt",
     "\xFF\xFE"
     "1\0"
     "2\0\r\0\n\0"
     "3\0\xAC\x20"
     "4\0"sv,
     "134", TextEncoding::Utf16LittleEndian},
    {"utf16_be_bom", "d.txt",
     "\xFE\xFF\0"
     "9\0"
     ",\0"
     "8\0 \0"
     "7"sv,
     "97", TextEncoding::Utf16BigEndian},
    {"windows_1252", "e.txt",
     "Caf\xE9 3,50 \x80"
     "4 \x93"
     "5\x94",
     "345", TextEncoding::Windows1252},
    {"broken_utf8_before_digits", "f.txt",
     "ok \xC3\xA9 \xE2\x82"
     "25 \xC3"
     "31",
     "23", TextEncoding::Windows1252},
    {"csv_by_name", "g.CSV", "Year,Amount\r\n2024,17.5\r\n\"1,234.50\",\"8\"\r\n", "2118", TextEncoding::Utf8},
    {"csv_semicolon_1252", "h.csv", "Jahr;Betrag\n2024;\"1.234,50 \x80\"\n", "21", TextEncoding::Windows1252},
    {"csv_utf16", "i.csv",
     "\xFF\xFE"
     "5\0,\0"
     "6\0\n\0"sv,
     "56", TextEncoding::Utf16LittleEndian},
    {"not_csv_keeps_commas_joining", "j.txt", "2024,17.5\n", "2", TextEncoding::Utf8},
    {"empty", "k.txt", "", "", TextEncoding::Utf8},
};

// A row in a failure message or a test list is its name.
void PrintTo(const EncodedFile& row, std::ostream* os)
{
    *os << row.name;
}

class EncodedFileTest : public ::testing::TestWithParam<EncodedFile> {
protected:
    QTemporaryDir dir_;
};

TEST_P(EncodedFileTest, WindowLoadCountsTheNumbers)
{
    const EncodedFile& f = GetParam();
    const LoadedFile loaded = loadTextFile(writeFile(dir_, QString::fromLatin1(f.fileName), f.bytes));
    ASSERT_EQ(loaded.outcome, LoadedFile::Outcome::Loaded) << loaded.error.toStdString();
    EXPECT_EQ(loaded.encoding, f.encoding);
    EXPECT_FALSE(loaded.text.contains(u'\r'));
    EXPECT_EQ(tallyOf(loaded.text), tallyOfLeadingDigits(f.leadingDigits));
    if (loaded.found)
        expectFoundIn(*loaded.found, loaded.text);
}

// The command line reads the same file in pieces, as bytes where it can.
TEST_P(EncodedFileTest, CommandLineCountsTheSame)
{
    const EncodedFile& f = GetParam();
    PiecewiseScan scan;
    const QString error = tallyFileInPieces(writeFile(dir_, QString::fromLatin1(f.fileName), f.bytes), scan);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(scan.tally(), tallyOfLeadingDigits(f.leadingDigits));
}

INSTANTIATE_TEST_SUITE_P(Files, EncodedFileTest, ::testing::ValuesIn(encodedFiles), CaseName{});

// Cells and their delimiter, from a file's name, its records, or what a
// script asks for (--csv, --delimiter); "|pipe" reads the bytes from a FIFO,
// as standard input is read, whose name says nothing.
struct CellsFile {
    const char* name;
    const char* fileName;
    std::string_view bytes;
    CsvReading reading;
    std::string_view leadingDigits;
};

const CellsFile cellsFiles[] = {
    {"pipe_is_plain_text_unasked", "|pipe", "Year,Amount\n2024,17.5\n\"1,234.50\",9\n", {}, "219"},
    {"pipe_read_as_cells_with_csv", "|pipe", "Year,Amount\n2024,17.5\n\"1,234.50\",9\n", {true, 0}, "2119"},
    {"pipe_with_a_delimiter_given", "|pipe", "Jahr;Betrag\n2024;17,5\n", {false, u';'}, "21"},
    {"text_file_read_as_cells_with_csv", "export.txt", "2024,17.5\n", {true, 0}, "21"},
    {"csv_name_reads_cells_unasked", "export.csv", "2024,17.5\n", {}, "21"},
    {"title_line_above_a_semicolon_export",
     "pakete.csv",
     "Paketliste Debian bookworm\nName;Gr\xC3\xB6\xC3\x9F"
     "e;Version\nbash;1,84;5.2\ncoreutils;7,53;9.1\n",
     {},
     "1579"},
    {"title_line_above_a_semicolon_export_from_a_pipe",
     "|pipe",
     "Paketliste Debian bookworm\nName;Gr\xC3\xB6\xC3\x9F"
     "e;Version\nbash;1,84;5.2\ncoreutils;7,53;9.1\n",
     {true, 0},
     "1579"},
    {"quote_inside_a_cell_keeps_the_decimal_comma", "sizes.csv", "Size 12\" pipe;Price;Count\n1;2,50;3\n", {}, "1123"},
    {"delimiter_given_wins_over_the_guess", "tie.csv", "7,5;8\n", {false, u';'}, "78"},
    {"tsv_name_reads_tabs", "cells.tsv", "7,5\t\"8\t1\"\n", {}, "781"},
};

void PrintTo(const CellsFile& row, std::ostream* os)
{
    *os << row.name;
}

class CellsFileTest : public ::testing::TestWithParam<CellsFile> {
protected:
    // The path to read, with a thread writing the bytes into it when it is a
    // FIFO; joined by the fixture.
    QString pathOf(const CellsFile& f)
    {
        if (std::string_view(f.fileName) != "|pipe")
            return writeFile(dir_, QString::fromLatin1(f.fileName), f.bytes);
        const QString path = dir_.filePath(QStringLiteral("pipe"));
        EXPECT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        writer_ = std::thread([path, bytes = f.bytes] {
            QFile pipe(path);
            if (pipe.open(QIODevice::WriteOnly))
                pipe.write(bytes.data(), qsizetype(bytes.size()));
        });
        return path;
    }
    void TearDown() override
    {
        if (writer_.joinable())
            writer_.join();
    }

    QTemporaryDir dir_;
    std::thread writer_;
};

TEST_P(CellsFileTest, WindowLoadCountsTheCells)
{
    const CellsFile& f = GetParam();
    const LoadedFile loaded = loadTextFile(pathOf(f), {}, nullptr, f.reading);
    ASSERT_EQ(loaded.outcome, LoadedFile::Outcome::Loaded) << loaded.error.toStdString();
    EXPECT_EQ(tallyOf(loaded.text), tallyOfLeadingDigits(f.leadingDigits));
}

TEST_P(CellsFileTest, CommandLineCountsTheSame)
{
    const CellsFile& f = GetParam();
    PiecewiseScan scan;
    const QString error = tallyFileInPieces(pathOf(f), scan, f.reading);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(scan.tally(), tallyOfLeadingDigits(f.leadingDigits));
}

INSTANTIATE_TEST_SUITE_P(Files, CellsFileTest, ::testing::ValuesIn(cellsFiles), CaseName{});

TEST(DelimiterNamed, TakesCommaSemicolonAndTab)
{
    EXPECT_EQ(delimiterNamed(u","), u',');
    EXPECT_EQ(delimiterNamed(u";"), u';');
    EXPECT_EQ(delimiterNamed(u"tab"), u'\t');
    EXPECT_EQ(delimiterNamed(u"TAB"), u'\t');
    EXPECT_EQ(delimiterNamed(u"\t"), u'\t');
    EXPECT_EQ(delimiterNamed(u"|"), std::nullopt);
    EXPECT_EQ(delimiterNamed(u""), std::nullopt);
    EXPECT_EQ(delimiterNamed(u",;"), std::nullopt);
}

// Bigger than a piece, with numbers and quoted cells cut by every piece
// boundary: the command line, reading in pieces, counts what the window
// counts on the whole text.
TEST(TallyInPieces, AgreesWithTheWholeTextAcrossPieceBoundaries)
{
    QTemporaryDir dir;
    const struct {
        const char* name;
        std::string record;
        std::string bom;
    } kinds[] = {
        {"plain.txt", "1,234.50 0.0071 987 x\xC3\xA9y 4\n", ""},
        {"cells.csv", "\"1,234.50\",2024,\"a\"\"b\r\n3\",17.5\r\n", ""},
        {"cells_semicolon.csv",
         "\"1;2\";3,5;\"\xE2\x82\xAC"
         "9\"\n",
         "\xEF\xBB\xBF"},
    };
    for (const auto& kind : kinds) {
        std::string bytes = kind.bom;
        while (bytes.size() < std::size_t(3 * TallyPieceBytes) + 17)
            bytes += kind.record;
        const QString path = writeFile(dir, QString::fromLatin1(kind.name), bytes);
        const LoadedFile loaded = loadTextFile(path);
        ASSERT_EQ(loaded.outcome, LoadedFile::Outcome::Loaded);
        PiecewiseScan scan;
        EXPECT_TRUE(tallyFileInPieces(path, scan).isEmpty());
        EXPECT_EQ(scan.tally(), tallyOf(loaded.text)) << kind.name;
        EXPECT_GT(scan.tally().total, 1000) << kind.name;
    }
}

TEST(TallyInPieces, UsesUtf16BeyondTheFirstPiece)
{
    QTemporaryDir dir;
    std::u16string text = u"\uFEFF";
    while (text.size() < std::size_t(TallyPieceBytes))
        text += u"12,5 €7 ";
    const std::string_view bytes(reinterpret_cast<const char*>(text.data()), text.size() * 2);
    const QString path = writeFile(dir, QStringLiteral("wide.txt"), bytes);
    PiecewiseScan scan;
    EXPECT_TRUE(tallyFileInPieces(path, scan).isEmpty());
    EXPECT_EQ(scan.tally(), scanLeadingDigits(std::u16string_view(text)));
}

TEST(TallyInPieces, ANumberDoesNotRunFromOneFileIntoTheNext)
{
    QTemporaryDir dir;
    const FilesTally both = tallyFilesInPieces(
        {writeFile(dir, QStringLiteral("a.txt"), "7,"), writeFile(dir, QStringLiteral("b.txt"), "3")});
    EXPECT_TRUE(both.error.isEmpty());
    EXPECT_EQ(both.tally, tallyOfLeadingDigits("73"));
}

struct BadFile {
    const char* name;
    const char* reason; // the words the message must hold
};

// Files that cannot be read: the message names the path and says why, for the
// window and the command line alike.
TEST(LoadTextFile, NamesThePathAndTheReason)
{
    QTemporaryDir dir;
    std::string binary = "PK\x03\x04";
    binary.push_back('\0');
    binary += std::string(100, 'x');
    std::string lateNul(size_t(70 * 1024), '1');
    lateNul.push_back('\0');
    const struct {
        QString path;
        const char* reason;
    } bad[] = {
        {dir.filePath(QStringLiteral("missing.txt")), "no such file"},
        {dir.path(), "folder"},
        {writeFile(dir, QStringLiteral("archive.zip"), binary), "not a text file"},
        {writeFile(dir, QStringLiteral("nul16.txt"),
                   "1\0"
                   "2\0"sv),
         "not a text file"},
    };
    for (const auto& b : bad) {
        const LoadedFile loaded = loadTextFile(b.path);
        EXPECT_EQ(loaded.outcome, LoadedFile::Outcome::Failed);
        EXPECT_TRUE(loaded.error.contains(b.path)) << loaded.error.toStdString();
        EXPECT_TRUE(loaded.error.contains(QString::fromLatin1(b.reason))) << loaded.error.toStdString();
        EXPECT_TRUE(loaded.text.isEmpty());
        PiecewiseScan scan;
        const QString error = tallyFileInPieces(b.path, scan);
        EXPECT_TRUE(error.contains(b.path) && error.contains(QString::fromLatin1(b.reason))) << error.toStdString();
    }
    // A NUL past the first 64 KiB is not looked for.
    EXPECT_EQ(loadTextFile(writeFile(dir, QStringLiteral("late.txt"), lateNul)).outcome, LoadedFile::Outcome::Loaded);
}

// A file is read a few megabytes at a time: characters cut by the pieces'
// ends come out whole, and a byte that is not UTF-8 long after the first
// character outside ASCII (pieces before it already decoded) still turns the
// whole file into Windows-1252, every byte a character.
TEST(LoadTextFile, CharactersAcrossPiecesAndALateByteThatIsNotUtf8)
{
    QTemporaryDir dir;
    std::string utf8(size_t(20) << 20, '7');
    for (std::size_t at = size_t(1) << 20; at + 4 < utf8.size(); at += (size_t(1) << 20) + 1)
        utf8.replace(at, 3, "\xE2\x82\xAC"); // a euro sign across every megabyte's end, one byte later each
    const LoadedFile whole = loadTextFile(writeFile(dir, QStringLiteral("utf8.txt"), utf8));
    ASSERT_EQ(whole.outcome, LoadedFile::Outcome::Loaded);
    EXPECT_EQ(whole.encoding, TextEncoding::Utf8);
    EXPECT_TRUE(whole.text == QString::fromUtf8(utf8.data(), qsizetype(utf8.size())));

    std::string late = utf8;
    late.back() = '\x80';
    const LoadedFile windows = loadTextFile(writeFile(dir, QStringLiteral("late.txt"), late));
    ASSERT_EQ(windows.outcome, LoadedFile::Outcome::Loaded);
    EXPECT_EQ(windows.encoding, TextEncoding::Windows1252);
    ASSERT_EQ(windows.text.size(), qsizetype(late.size()));
    QString expected = QString::fromLatin1(late.data(), qsizetype(late.size()));
    for (QChar& c : expected)
        if (c.unicode() >= 0x80 && c.unicode() < 0xA0)
            c = QChar(detail::windows1252(static_cast<unsigned char>(c.unicode())));
    EXPECT_TRUE(windows.text == expected);
}

// A file read in many pieces has its line ends made LF and its lines and
// numbers found as it is read, the same as the whole text's, a CR LF cut by
// a piece's end included. A text that changes once read (read again as
// Windows-1252, comma-separated values) is left to the window to look at
// whole.
TEST(LoadTextFile, FindsLinesAndNumbersAsItReads)
{
    QTemporaryDir dir;
    std::string ledger;
    for (int i = 0; ledger.size() < (size_t(20) << 20); ++i)
        ledger += std::to_string(static_cast<long long>(i) * 7919 % 100'003) + "\t1,234.50 \xE2\x82\xAC\tx\n";
    std::string crlf;
    for (const char byte : ledger)
        crlf += byte == '\n' ? "\r\n" : std::string(1, byte);
    const struct {
        const char* name;
        std::string bytes;
    } read[] = {
        {"ledger.txt", ledger},
        {"crlf.txt", crlf},
        {"small.txt", "12\r\n3,4\r5\n"},
    };
    std::vector<QString> texts;
    for (const auto& r : read) {
        const LoadedFile loaded = loadTextFile(writeFile(dir, QString::fromLatin1(r.name), r.bytes));
        ASSERT_EQ(loaded.outcome, LoadedFile::Outcome::Loaded) << r.name;
        ASSERT_TRUE(loaded.found) << r.name;
        expectFoundIn(*loaded.found, loaded.text);
        texts.push_back(loaded.text);
    }
    EXPECT_TRUE(texts[0] == texts[1]);
    EXPECT_EQ(texts[2], QStringLiteral("12\n3,4\n5\n"));

    const struct {
        const char* name;
        std::string bytes;
    } changed[] = {
        {"late_byte.txt", crlf + "\x80"},
        {"ledger.csv", ledger},
    };
    for (const auto& c : changed) {
        const LoadedFile loaded = loadTextFile(writeFile(dir, QString::fromLatin1(c.name), c.bytes));
        ASSERT_EQ(loaded.outcome, LoadedFile::Outcome::Loaded) << c.name;
        EXPECT_FALSE(loaded.found) << c.name;
    }
    // Read again from its start as Windows-1252, its line ends made LF anew:
    // a character a byte, and one less for each CR LF.
    const LoadedFile late = loadTextFile(dir.filePath(QStringLiteral("late_byte.txt")));
    EXPECT_EQ(late.encoding, TextEncoding::Windows1252);
    EXPECT_EQ(late.text.size(), qsizetype(ledger.size()) + 1);
    EXPECT_FALSE(late.text.contains(u'\r'));
    EXPECT_TRUE(late.text.endsWith(QStringLiteral("x\n\u20AC")));
}

// A pipe is read whole, then decoded with its line ends made LF; the window
// finds its lines itself.
TEST(LoadTextFile, APipeIsReadWholeWithItsLineEndsMade)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    std::thread writer([&path] {
        QFile pipe(path);
        if (pipe.open(QIODevice::WriteOnly))
            pipe.write("1,5\r\n\xE2\x82\xAC"
                       "2\r3\r\n");
    });
    const LoadedFile loaded = loadTextFile(path);
    writer.join();
    ASSERT_EQ(loaded.outcome, LoadedFile::Outcome::Loaded) << loaded.error.toStdString();
    EXPECT_EQ(loaded.text, QStringLiteral("1,5\n\u20AC2\n3\n"));
    EXPECT_FALSE(loaded.found);
}

TEST(LoadTextFile, UnreadableFileSaysPermission)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads any file";
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("secret.txt"), "12");
    QFile::setPermissions(path, QFileDevice::Permissions());
    const LoadedFile loaded = loadTextFile(path);
    EXPECT_EQ(loaded.outcome, LoadedFile::Outcome::Failed);
    EXPECT_TRUE(loaded.error.contains(path) && loaded.error.contains(QStringLiteral("permission")));
}

TEST(LoadTextFile, ReportsRisingProgressToTheEnd)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("big.txt"), std::string(size_t(40) << 20, '3'));
    std::vector<int> seen;
    const LoadedFile loaded = loadTextFile(path, [&](int percent) { seen.push_back(percent); });
    ASSERT_EQ(loaded.outcome, LoadedFile::Outcome::Loaded);
    EXPECT_EQ(loaded.text.size(), qsizetype(40) << 20);
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(seen.front(), 0);
    EXPECT_EQ(seen.back(), 100);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

TEST(LoadTextFile, CancelledFromAnotherThreadGivesNothing)
{
    QTemporaryDir dir;
    const QString path = writeFile(dir, QStringLiteral("big.txt"), std::string(size_t(40) << 20, '3'));
    std::atomic<bool> cancel{false};
    int calls = 0;
    // The flag is set while the load runs, as a Cancel button would.
    const LoadedFile loaded = loadTextFile(
        path,
        [&](int percent) {
            ++calls;
            if (percent >= 20)
                cancel = true;
        },
        &cancel);
    EXPECT_EQ(loaded.outcome, LoadedFile::Outcome::Cancelled);
    EXPECT_TRUE(loaded.text.isEmpty());
    EXPECT_GT(calls, 1);
}

} // namespace
} // namespace vorlind
