/*
 * Reads the files one after another through a single scan, so the digit tallies or duplicate
 * counts cover all files together. PiecesTo adapts any scan with feed and endText to the
 * TextPieces that readFileInPieces writes to.
 */
#include "window/files/piecewise_digit_tests.h"

#include "window/files/piecewise_file_tally.h"

namespace vorlind {

namespace {

// Any scan with feed and endText, read through TextPieces.
template <typename Scan>
class PiecesTo final : public TextPieces {
public:
    explicit PiecesTo(Scan& scan) : scan_(scan) {}
    void feed(std::string_view bytes) override { scan_.feed(bytes); }
    void feed(std::u16string_view units) override { scan_.feed(units); }
    void endText() override { scan_.endText(); }

private:
    Scan& scan_;
};

template <typename Scan>
[[nodiscard]] QString readAll(const QStringList& paths, Scan& scan)
{
    PiecesTo<Scan> pieces(scan);
    for (const QString& path : paths) {
        if (QString error = readFileInPieces(path, pieces); !error.isEmpty())
            return error;
    }
    // endText runs once, after the last file, and only when every file was read; on an error the
    // scan keeps what it had been fed.
    scan.endText();
    return {};
}

} // namespace

FilesDigits tallyDigitsInPieces(const QStringList& paths)
{
    DigitsScan scan;
    FilesDigits result;
    result.error = readAll(paths, scan);
    result.tally = scan.tally();
    return result;
}

FilesDuplicates duplicatesInPieces(const QStringList& paths)
{
    DuplicateCount count;
    FilesDuplicates result;
    result.error = readAll(paths, count);
    // These are the duplicates and the total of numbers across every file read.
    result.duplicates = {count.duplicates(), count.total()};
    return result;
}

} // namespace vorlind
