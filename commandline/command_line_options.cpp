/*
 * Declares the command line's options and their help texts, and registers them with a
 * QCommandLineParser. Options builds each QCommandLineOption in its initializer list, then its
 * constructor adds them, the program description and the FILE positional argument to the parser it
 * was given. runWithoutWindow then asks that parser about these members with isSet and value.
 * printError puts every message on standard error with the same program prefix.
 */
#include "commandline/command_line_options.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace vorlind::commandline {

namespace {

// Looks up the text under the translation context "main", the same context command_line.cpp uses,
// so both files' messages share one set of translations.
QString tr(const char* text)
{
    return QCoreApplication::translate("main", text);
}

} // namespace

// help and version are registered with the parser as they are initialised, so the body only adds
// the seven other options.
Options::Options(QCommandLineParser& parser)
    : table(QStringLiteral("table"),
            tr("Print the table of leading digits (digit, count, actual and expected "
               "per mille, z) for all FILEs together, without a window.")),
      report(QStringLiteral("report"),
             tr("Print what was analysed (the FILEs, the date, the version), the table and the verdict lines "
                "for all FILEs together, without a window.")),
      columns(QStringLiteral("columns"),
              tr("Print one row a tab-separated column of all FILEs together (number, name, "
                 "values, MAD, band, chi-square, p, verdict), without a window; CSV files are "
                 "read as cells.")),
      test(QStringLiteral("test"),
           tr("With --table or --report, the digit test to print: first (the leading digit, "
              "the default), second, first-two, first-three or last-two."),
           QStringLiteral("NAME"), QStringLiteral("first")),
      duplicates(QStringLiteral("duplicates"),
                 tr("Print the numbers written more than once in all FILEs together, most "
                    "frequent first: the count, a tab, the number as written.")),
      csv(QStringLiteral("csv"),
          tr("With --table, --report, --columns or --duplicates: read every FILE, standard input too, as "
             "comma-separated cells (a pipe has no name to say so), the delimiter guessed "
             "from the first records. Files named .csv or .tsv are always read so.")),
      delimiter(QStringLiteral("delimiter"),
                tr("With --table, --report, --columns or --duplicates: read every FILE as cells separated by DELIM, "
                   "one of , ; tab."),
                QStringLiteral("DELIM")),
      help(parser.addHelpOption()), version(parser.addVersionOption())
{
    parser.setApplicationDescription(
        tr("Tallies the first non-zero digit of every number in text and sets the shares "
           "beside the logarithmic first-digit law.\n"
           "Exit status: 0 on success, 1 when no number is found, 2 when a file cannot be read."));
    parser.addOption(table);
    parser.addOption(report);
    parser.addOption(columns);
    parser.addOption(test);
    parser.addOption(duplicates);
    parser.addOption(csv);
    parser.addOption(delimiter);
    // FILE only names the argument in the help; the files themselves are read back through
    // positionalArguments(), with no count enforced here.
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 tr("Files to read; - is standard input. With --table, --report, --columns or "
                                    "--duplicates and no FILE, standard input is read."),
                                 QStringLiteral("[FILE...]"));
}

void printError(const QString& message)
{
    // The prefix and the line feed are added here, so callers pass a bare message; qPrintable
    // turns it into the local 8-bit encoding for fputs.
    std::fputs(qPrintable(QStringLiteral("vorlind: ") + message + u'\n'), stderr);
}

} // namespace vorlind::commandline
