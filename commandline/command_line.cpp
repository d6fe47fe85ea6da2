// The command line: the figures for scripts, without a window.
#include "commandline/command_line.h"

#include "commandline/command_line_options.h"
#include "files/piecewise_file_tally.h"
#include "report/plain_report.h"
#include "report/report_heading.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>

namespace vorlind::commandline {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("main", text);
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
    if (!parser.isSet(options.table) && !parser.isSet(options.report)) {
        printError(tr("give --table or --report to print figures; see --help."));
        return CannotRead;
    }
    if (parser.isSet(options.table) && parser.isSet(options.report)) {
        printError(tr("--table and --report cannot be given together."));
        return CannotRead;
    }

    QStringList paths = parser.positionalArguments();
    if (paths.isEmpty())
        paths.append(QStringLiteral("-"));
    const FilesTally files = tallyFilesInPieces(paths);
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
