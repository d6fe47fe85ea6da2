// Vorlind's entry: the window, or, given --table or --report, the command line
// that prints the figures for scripts without opening a window or needing a
// display.
#include "window/application.h"
#include "window/files/column_files.h"
#include "window/files/piecewise_file_tally.h"
#include "window/form1.h"
#include "window/huge_pages_restart.h"
#include "window/report/column_rows.h"
#include "window/report/plain_report.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>

namespace {

// Exit statuses a script can trust.
constexpr int Success = 0;
// Returned once every input was read but no number was found, whether by the tally or in any
// column.
constexpr int NoNumbers = 1;
// Also returned when writing the figures to standard output fails, and when the mode options are
// missing or combined.
constexpr int CannotRead = 2; // or the command line itself is wrong

// Looks the text up under the context "main" at the time of the call, so texts built in Options
// are translated only if translations were loaded before Options is made, as runWindow does.
QString tr(const char* text)
{
    return QCoreApplication::translate("main", text);
}

// The options both paths register, so the window's parser knows the same names; the three modes
// are kept as members so that isSet can be asked of them after parsing.
struct Options {
    QCommandLineOption table{QStringLiteral("table"),
                             tr("Print the table of leading digits (digit, count, actual and expected "
                                "per mille, z) for all FILEs together, without a window.")};
    QCommandLineOption report{QStringLiteral("report"),
                              tr("Print the table and the verdict lines for all FILEs together, "
                                 "without a window.")};
    QCommandLineOption columns{QStringLiteral("columns"),
                               tr("Print one row a tab-separated column of all FILEs together (number, name, "
                                  "values, MAD, band, chi-square, p, verdict), without a window; CSV files are "
                                  "read as cells.")};
    QCommandLineOption help;
    QCommandLineOption version;

    // Help and version come from the parser itself, which registers them; the parser must
    // therefore exist before Options and be the one later parsed.
    explicit Options(QCommandLineParser& parser) : help(parser.addHelpOption()), version(parser.addVersionOption())
    {
        parser.setApplicationDescription(
            tr("Tallies the first non-zero digit of every number in text and sets the shares "
               "beside the logarithmic first-digit law.\n"
               "Exit status: 0 on success, 1 when no number is found, 2 when a file cannot be read."));
        parser.addOption(table);
        parser.addOption(report);
        parser.addOption(columns);
        parser.addPositionalArgument(QStringLiteral("FILE"),
                                     tr("Files to read; - is standard input. With --table, --report or --columns "
                                        "and no FILE, standard input is read."),
                                     QStringLiteral("[FILE...]"));
    }
};

// Whether the arguments ask for the command line rather than the window,
// found before any application object exists: the window's QApplication
// wants a display. Any option but Qt's own for the window (-platform,
// -style ...) does, so that a mistyped option is reported, not a missing
// display.
bool runsWithoutWindow(int argc, char* argv[])
{
    // Matched after one or two leading dashes and any "=value" are taken off, so "-style=fusion"
    // and "--style" both count as window options.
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
    // Example: "vorlind -style fusion data.txt" gives false, since "style" is listed and the other
    // two do not start with a dash; "vorlind --tabel data.txt" gives true, so the command line
    // parser reports the unknown option. Everything after "--" is a file and is not looked at.
    for (int i = 1; i < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument == "--")
            break;
        if (argument.size() < 2 || argument[0] != '-')
            continue; // a file, or "-" for standard input
        // One or two dashes come off: "---x" leaves "-x", which is not listed and so chooses the
        // command line.
        argument.remove_prefix(argument[1] == '-' ? 2 : 1);
        argument = argument.substr(0, argument.find('='));
        if (std::find(std::begin(WindowOptions), std::end(WindowOptions), argument) == std::end(WindowOptions))
            return true;
    }
    return false;
}

void printError(const QString& message)
{
    // qPrintable encodes the message in the local 8-bit encoding; its buffer lives until the end
    // of this statement.
    std::fputs(qPrintable(QStringLiteral("vorlind: ") + message + u'\n'), stderr);
}

// --columns: one row a column of the files' table.
int printColumns(const QStringList& paths)
{
    // A read error wins over everything else, so one unreadable file gives status 2 even if other
    // files held numbers.
    const vorlind::FilesColumns files = vorlind::columnsOfFiles(paths);
    if (!files.error.isEmpty()) {
        printError(files.error);
        return CannotRead;
    }
    if (!vorlind::anyNumbers(files.columns)) {
        std::fputs("No numbers found\n", stderr);
        return NoNumbers;
    }
    const std::string text = vorlind::plainColumnRows(files.columns);
    std::fwrite(text.data(), 1, text.size(), stdout);
    // Output is buffered, so a failed write (a closed pipe, a full disk) may only show at the
    // flush; checking it keeps a script from taking a partial table as success.
    if (std::fflush(stdout) != 0) {
        printError(tr("cannot write to standard output."));
        return CannotRead;
    }
    return Success;
}

int runWithoutWindow(int argc, char* argv[])
{
    // A core application suffices here, so no display is opened; the name and version set next are
    // what --version prints.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vorlind"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VORLIND_VERSION));
    QCommandLineParser parser;
    const Options options(parser);
    if (!parser.parse(QCoreApplication::arguments())) {
        printError(parser.errorText());
        return CannotRead;
    }
    // showHelp and showVersion print and end the process, so neither returns here.
    if (parser.isSet(options.help))
        parser.showHelp(Success);
    if (parser.isSet(options.version))
        parser.showVersion();
    // Exactly one mode must be set: --table with --report counts 2 and is refused, and a command
    // line parsed without any mode counts 0 and is refused too, rather than opening the window.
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
    // "-" is standard input for the readers, so no FILE means reading standard input, as the help
    // text says.
    if (paths.isEmpty())
        paths.append(QStringLiteral("-"));
    if (parser.isSet(options.columns))
        return printColumns(paths);
    // Only --table or --report reach here, since --columns returned above and exactly one mode is
    // set; both print from this one tally.
    const vorlind::FilesTally files = vorlind::tallyFilesInPieces(paths);
    if (!files.error.isEmpty()) {
        printError(files.error);
        return CannotRead;
    }
    if (files.tally.total == 0) {
        std::fputs("No numbers found\n", stderr);
        return NoNumbers;
    }
    const std::string text =
        parser.isSet(options.table) ? vorlind::plainTable(files.tally) : vorlind::plainReport(files.tally);
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (std::fflush(stdout) != 0) {
        printError(tr("cannot write to standard output."));
        return CannotRead;
    }
    return Success;
}

int runWindow(int argc, char* argv[])
{
    // Unlike the command line, this needs a display; translations are loaded before Options is
    // built so that the option texts are translated.
    QApplication application(argc, argv);
    vorlind::setUpApplication(application);
    vorlind::loadTranslations(application, QLocale::system());
    QCoreApplication::setApplicationVersion(QStringLiteral(VORLIND_VERSION));
    QCommandLineParser parser;
    const Options options(parser);
    // QApplication has taken its own options (-platform, -style ...) already.
    if (!parser.parse(QCoreApplication::arguments())) {
        printError(parser.errorText());
        return CannotRead;
    }
    // The form is shown before the files named on the command line are handed to it.
    vorlind::Form1 form;
    form.show();
    vorlind::openFilesOnStart(form, parser.positionalArguments());
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[])
{
    if (runsWithoutWindow(argc, argv))
        return runWithoutWindow(argc, argv); // reads in pieces: no big block to gain from
    // On success this replaces the process and main runs again from the top, where the marker it
    // set makes it return at once; the arena setting then follows, before QApplication is made.
    vorlind::restartWithHugePages(argv);
    vorlind::shareOneMallocArena();
    return runWindow(argc, argv);
}
