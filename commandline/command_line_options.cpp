#include "commandline/command_line_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace vorlind::commandline {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("main", text);
}

} // namespace

Options::Options(QCommandLineParser& parser)
    : table(QStringLiteral("table"),
            tr("Print the table of leading digits (digit, count, actual and expected "
               "per mille, z) for all FILEs together, without a window.")),
      report(QStringLiteral("report"),
             tr("Print what was analysed (the FILEs, the date, the version), the table and the verdict lines "
                "for all FILEs together, without a window.")),
      help(parser.addHelpOption()), version(parser.addVersionOption())
{
    parser.setApplicationDescription(
        tr("Tallies the first non-zero digit of every number in text and sets the shares "
           "beside the logarithmic first-digit law.\n"
           "Exit status: 0 on success, 1 when no number is found, 2 when a file cannot be read."));
    parser.addOption(table);
    parser.addOption(report);
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 tr("Files to read; - is standard input. With --table or --report "
                                    "and no FILE, standard input is read."),
                                 QStringLiteral("[FILE...]"));
}

void printError(const QString& message)
{
    std::fputs(qPrintable(QStringLiteral("vorlind: ") + message + u'\n'), stderr);
}

} // namespace vorlind::commandline
