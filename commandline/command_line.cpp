// The command line: the figures for scripts, without a window.
#include "commandline/command_line.h"

#include "commandline/command_line_options.h"
#include "files/column_files.h"
#include "files/csv_reading.h"
#include "files/piecewise_digit_tests.h"
#include "files/piecewise_file_tally.h"
#include "report/column_rows.h"
#include "report/digit_test_report.h"
#include "report/fit_wording.h"
#include "report/plain_report.h"
#include "report/report_heading.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace vorlind::commandline {

namespace {

// Looks up the text under the translation context "main", which command_line_options.cpp uses too.
QString tr(const char* text)
{
    return QCoreApplication::translate("main", text);
}

// The flush is checked so that an error in writing turns into the CannotRead status instead of
// exiting with Success.
int printText(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (std::fflush(stdout) != 0) {
        printError(tr("cannot write to standard output."));
        return CannotRead;
    }
    return Success;
}

// What a report analysed: the files (or standard input), when, and by which
// version.
ReportHeading headingFor(const QStringList& paths)
{
    ReportHeading heading;
    heading.files = paths;
    // Local time at the moment of the call, so two reports of the same files differ in this line.
    heading.analysedAt = QDateTime::currentDateTime();
    heading.version = QStringLiteral(VORLIND_VERSION);
    return heading;
}

// A digit test after the leading digit, or with no test the duplicated
// numbers, of all the files together.
int printDigitTest(std::optional<DigitTest> test, bool report, const QStringList& paths, const CsvReading& csv)
{
    // With no test this is the duplicates output: the one caller passes nullopt exactly when
    // --duplicates is set.
    if (!test) {
        const FilesDuplicates files = duplicatesInPieces(paths, csv);
        if (!files.error.isEmpty()) {
            printError(files.error);
            return CannotRead;
        }
        // Finding no numbers has its own exit status, apart from a read error, and its message
        // goes to standard error so that standard output stays empty.
        if (files.duplicates.total == 0) {
            std::fputs("No numbers found\n", stderr);
            return NoNumbers;
        }
        return printText(duplicatesTable(files.duplicates.numbers));
    }
    const FilesDigits files = tallyDigitsInPieces(paths, csv);
    if (!files.error.isEmpty()) {
        printError(files.error);
        return CannotRead;
    }
    // The chosen test can count nothing while numbers exist, as the second message says for
    // numbers without digits enough for it; the first-digit count tells the two cases apart, zero
    // there meaning no numbers at all.
    if (binCounts(files.tally, *test).total == 0) {
        const bool none = binCounts(files.tally, DigitTest::First).total == 0;
        std::fputs(none ? "No numbers found\n" : "No numbers with digits enough for this test\n", stderr);
        return NoNumbers;
    }
    // Columns go elsewhere, so without --report this caller came with --table, and the bare table
    // is printed.
    if (!report)
        return printText(plainTestTable(files.tally, *test));
    // The heading is worded in the C locale, so its text does not follow the user's locale; one
    // line feed joins it to the report.
    const std::string heading = FitWording(QLocale::c()).heading(headingFor(paths)).toStdString() + '\n';
    return printText(heading + plainTestReport(files.tally, *test));
}

// --columns: one row a column of the files' table.
int printColumns(const QStringList& paths, const CsvReading& csv)
{
    // An error in any file stops the whole output before anything is printed.
    const FilesColumns files = columnsOfFiles(paths, csv);
    if (!files.error.isEmpty()) {
        printError(files.error);
        return CannotRead;
    }
    // Columns are checked for numbers, not just for being there, so files without numbers exit
    // with NoNumbers as the other outputs do.
    if (!anyNumbers(files.columns)) {
        std::fputs("No numbers found\n", stderr);
        return NoNumbers;
    }
    return printText(plainColumnRows(files.columns));
}

} // namespace

bool runsWithoutWindow(int argc, char* argv[])
{
    // Written without dashes: the loop compares the bare name, so -style, --style and
    // --style=fusion all match "style".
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
        // Everything after "--" is a file, so no later argument can ask for the command line.
        if (argument == "--")
            break;
        if (argument.size() < 2 || argument[0] != '-')
            continue; // a file, or "-" for standard input
        // Strips one or two dashes, then any "=value": "--test=second" becomes "test",
        // "-platform=offscreen" becomes "platform".
        argument.remove_prefix(argument[1] == '-' ? 2 : 1);
        argument = argument.substr(0, argument.find('='));
        if (std::find(std::begin(WindowOptions), std::end(WindowOptions), argument) == std::end(WindowOptions))
            return true;
    }
    // Only files, "-" and Qt's window options, or no arguments at all: the window opens.
    return false;
}

int runWithoutWindow(int argc, char* argv[])
{
    // QCoreApplication::arguments(), read by the parser below, needs this object, so it is made
    // first.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vorlind"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VORLIND_VERSION));
    QCommandLineParser parser;
    const Options options(parser);
    // A parse error, such as an unknown option, ends here with CannotRead before any file is read.
    if (!parser.parse(QCoreApplication::arguments())) {
        printError(parser.errorText());
        return CannotRead;
    }
    // showHelp and showVersion print and end the process, so neither returns here.
    if (parser.isSet(options.help))
        parser.showHelp(Success);
    if (parser.isSet(options.version))
        parser.showVersion();
    // Exactly one of the four outputs must be chosen: counting the flags set, 0 and more than 1
    // are both errors; --table --report gives 2.
    const int chosen = int{parser.isSet(options.table)} + int{parser.isSet(options.report)} +
        int{parser.isSet(options.columns)} + int{parser.isSet(options.duplicates)};
    if (chosen == 0) {
        printError(tr("give --table, --report, --columns or --duplicates to print figures; see --help."));
        return CannotRead;
    }
    if (chosen > 1) {
        printError(tr("--table, --report, --columns and --duplicates cannot be given together."));
        return CannotRead;
    }
    // The test is checked even for --columns and --duplicates, which do not use it, so a bad
    // --test fails with those too.
    const std::optional<DigitTest> test = digitTestNamed(parser.value(options.test).toStdString());
    if (!test) {
        printError(tr("unknown test \"%1\"; the tests are first, second, first-two, first-three and last-two.")
                       .arg(parser.value(options.test)));
        return CannotRead;
    }

    QStringList paths = parser.positionalArguments();
    // With no FILE, "-" is added, which reads standard input just as naming it does.
    if (paths.isEmpty())
        paths.append(QStringLiteral("-"));
    // The delimiter stays 0 unless --delimiter names one.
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
    // Duplicates, and every test but the first digit, go through printDigitTest; the first digit
    // has its own tally below, which plainTable and plainReport take.
    if (parser.isSet(options.duplicates) || *test != DigitTest::First)
        return printDigitTest(parser.isSet(options.duplicates) ? std::nullopt : test, parser.isSet(options.report),
                              paths, csv);
    const FilesTally files = tallyFilesInPieces(paths, csv);
    if (!files.error.isEmpty()) {
        printError(files.error);
        return CannotRead;
    }
    if (files.tally.total == 0) {
        std::fputs("No numbers found\n", stderr);
        return NoNumbers;
    }
    // Only --table or --report reach this line, so when --table is not set the report, with its
    // heading, is printed.
    return printText(parser.isSet(options.table) ? plainTable(files.tally)
                                                 : plainReport(files.tally, headingFor(paths)));
}

} // namespace vorlind::commandline
