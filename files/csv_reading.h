#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace vorlind {

// Which files are read as comma-separated values, and with which delimiter.
// A file named *.csv or typed text/csv is, with the delimiter guessed from
// its first records (csv_to_tabs.h); one named *.tsv or *.tab is, with tabs.
// A script can ask for every file, standard input included, to be read so
// (`--csv`), and name the delimiter (`--delimiter`), which asks for that too
// and holds for every file.
struct CsvReading {
    bool everyFile = false;
    char16_t delimiter = 0; // 0: the file's name or its first records say
};

// How one file is read: as cells or not, and with which delimiter (0: guessed).
struct CsvChoice {
    bool cells = false;
    char16_t delimiter = 0;
};
[[nodiscard]] CsvChoice csvChoiceFor(const QString& path, const CsvReading& reading = {});

// The delimiter a script names: "," ";" "tab" or a tab character itself;
// nothing for anything else.
[[nodiscard]] std::optional<char16_t> delimiterNamed(QStringView name) noexcept;

} // namespace vorlind
