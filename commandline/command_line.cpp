// The command line: the figures for scripts, without a window.
#include "commandline/command_line.h"

#include "commandline/command_line_options.h"
#include "files/column_files.h"
#include "files/csv_reading.h"
#include "files/piecewise_file_tally.h"
#include "report/column_rows.h"
#include "report/plain_report.h"
#include "report/report_heading.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace vorlind::commandline {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("main", text);
}

// --columns: one row a column of the files' table.
int printColumns(const QStringList& paths, const CsvReading& csv)
{
    const FilesColumns files = columnsOfFiles(paths, csv);
    if (!files.error.isEmpty()) {
        printError(files.error);
        return CannotRead;
    }
    if (!anyNumbers(files.columns)) {
        std::fputs("No numbers found\n", stderr);
        return NoNumbers;
    }
    const std::string text = plainColumnRows(files.columns);
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (std::fflush(stdout) != 0) {
        printError(tr("cannot write to standard output."));
        return CannotRead;
    }
    return Success;
}

} // namespace

bool runsWithoutWindow(int argc, char* argv[])
{
    static constexpr std::string_view WindowOptions[] = {"platform",
                                                         "platformpluginpath",
                                                         "platformtheme",
                                                         "plugin",
                                                         "qwindowgeometry",
                                                         "qwindowtitle",
                                                         "qwindowicon",
                                                         "reverse",
                                                         "session",
                                                         "style",
                                                         "stylesheet",
                                                         "widgetcount",
                                                         "display",
                                                         "geometry",
                                                         "qmljsdebugger",
                                                         "nograb",
                                                         "dograb",
                                                         "sync",
                                                         "name",
                                                         "title"};
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument == "--")
            break;
        if (argument.size() < 2 || argument[0] != '-')
            continue; // a file, or "-" for standard input
        argument.remove_prefix(argument[1] == '-' ? 2 : 1);
        argument = argument.substr(0, argument.find('='));
        if (std::find(std::begin(WindowOptions), std::end(WindowOptions), argument) == std::end(WindowOptions))
            return true;
    }
    return false;
}

int runWithoutWindow(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vorlind"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VORLIND_VERSION));
    QCommandLineParser parser;
    const Options options(parser);
    if (!parser.parse(QCoreApplication::arguments())) {
        printError(parser.errorText());
        return CannotRead;
    }
    if (parser.isSet(options.help))
        parser.showHelp(Success);
    if (parser.isSet(options.version))
        parser.showVersion();
    const int chosen =
        int{parser.isSet(options.table)} + int{parser.isSet(options.report)} + int{parser.isSet(options.columns)};
    if (chosen == 0) {
        printError(tr("give --table, --report or --columns to print figures; see --help."));
        return CannotRead;
    }
    if (chosen > 1) {
        printError(tr("--table, --report and --columns cannot be given together."));
        return CannotRead;
    }

    QStringList paths = parser.positionalArguments();
    if (paths.isEmpty())
        paths.append(QStringLiteral("-"));
    CsvReading csv{parser.isSet(options.csv), 0};
    if (parser.isSet(options.delimiter)) {
        const std::optional<char16_t> named = delimiterNamed(parser.value(options.delimiter));
        if (!named) {
            printError(tr("--delimiter takes , ; or tab."));
            return CannotRead;
        }
        csv.delimiter = *named;
    }
    if (parser.isSet(options.columns))
        return printColumns(paths, csv);
    const FilesTally files = tallyFilesInPieces(paths, csv);
    if (!files.error.isEmpty()) {
        printError(files.error);
        return CannotRead;
    }
    if (files.tally.total == 0) {
        std::fputs("No numbers found\n", stderr);
        return NoNumbers;
    }
    ReportHeading heading;
    heading.files = paths;
    heading.analysedAt = QDateTime::currentDateTime();
    heading.version = QStringLiteral(VORLIND_VERSION);
    const std::string text = parser.isSet(options.table) ? plainTable(files.tally) : plainReport(files.tally, heading);
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (std::fflush(stdout) != 0) {
        printError(tr("cannot write to standard output."));
        return CannotRead;
    }
    return Success;
}

} // namespace vorlind::commandline
