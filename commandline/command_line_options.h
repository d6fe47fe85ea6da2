#pragma once

#include <QCommandLineOption>
#include <QString>

class QCommandLineParser;

namespace vorlind::commandline {

// Exit statuses a script can trust.
inline constexpr int Success = 0;
inline constexpr int NoNumbers = 1;
inline constexpr int CannotRead = 2; // or the command line itself is wrong

// The options the command line knows, added to `parser` with the program's
// description and the FILE arguments; the window parses the same ones.
// English for scripts: these texts are not translated.
struct Options {
    QCommandLineOption table;
    QCommandLineOption report;
    QCommandLineOption columns;
    QCommandLineOption test;
    QCommandLineOption duplicates;
    QCommandLineOption csv;
    QCommandLineOption delimiter;
    QCommandLineOption help;
    QCommandLineOption version;

    explicit Options(QCommandLineParser& parser);
};

// "vorlind: `message`" on standard error.
void printError(const QString& message);

} // namespace vorlind::commandline
