#pragma once

#include "files/csv_reading.h"
#include "files/text_decoding.h"
#include "files/text_follower.h"

#include <QString>

#include <atomic>
#include <functional>
#include <optional>

namespace vorlind {

// Reading a file into the text the text box shows: decoded as every text is
// (text_decoding.h), and a comma-separated file (csv_reading.h says which)
// turned into lines of tab-separated cells (csv_to_tabs.h); line ends are
// made LF.
//
// Made to run off the event thread: it touches nothing but the file and its
// own result. `progress` is called from the loading thread with the part done
// in per cent (0-100, never falling), about every few megabytes; a window
// hands it to its progress bar through a queued call. `cancelRequested`, set
// from any thread, stops the load within a few megabytes.
struct LoadedFile {
    enum class Outcome { Loaded, Cancelled, Failed };
    Outcome outcome = Outcome::Failed;
    QString text;  // the whole text when Loaded, else empty
    QString error; // names the path and the reason when Failed
    TextEncoding encoding = TextEncoding::Utf8;
    bool csv = false; // read as comma-separated values
    // The text's lines and leading digits, found as it was read, when they
    // could be: a file (not a pipe) that is not comma-separated, did not
    // grow while it was read and was not read again as Windows-1252.
    std::optional<FoundInText> found;
};

[[nodiscard]] LoadedFile loadTextFile(const QString& path, const std::function<void(int percent)>& progress = {},
                                      const std::atomic<bool>* cancelRequested = nullptr, const CsvReading& csv = {});

// Records of comma-separated values as lines of tab-separated cells, in place
// (the text never grows); the delimiter is `delimiter`, or when that is 0 the
// one of `,` `;` and tab guessed from the first records.
void convertCsvToTabs(QString& text, char16_t delimiter = 0);

} // namespace vorlind
