/*
 * Starts the window program: it builds the Qt application, sets it up, loads translations for the
 * system locale, parses the command line, then shows Form1, opens the files named there and runs
 * the event loop until it ends.
 */
#include "window/window_start.h"

#include "commandline/command_line_options.h"
#include "window/application.h"
#include "window/form1.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>

namespace vorlind {

int runWindow(int argc, char* argv[])
{
    QApplication application(argc, argv);
    setUpApplication(application);
    loadTranslations(application, QLocale::system());
    QCoreApplication::setApplicationVersion(QStringLiteral(VORLIND_VERSION));
    QCommandLineParser parser;
    const commandline::Options options(parser);
    // QApplication has taken its own options (-platform, -style ...) already.
    if (!parser.parse(QCoreApplication::arguments())) {
        // A command line that cannot be parsed ends the program with its error text and
        // CannotRead, before any window is made.
        commandline::printError(parser.errorText());
        return commandline::CannotRead;
    }
    Form1 form;
    form.show();
    // The form is already shown when the named files are opened in it.
    openFilesOnStart(form, parser.positionalArguments());
    return QApplication::exec();
}

} // namespace vorlind
