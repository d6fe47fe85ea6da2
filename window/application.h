#pragma once

#include <QStringList>

class QApplication;
class QLocale;

namespace vorlind {

class Form1;

// Gives the application its name, its title "Vorlind" (the title of its
// message boxes too) and its window icon.
void setUpApplication(QApplication& application);

// The window in the user's language: Vorlind's catalogue and Qt's own (for
// what Qt draws, the message box's OK) for `locale`, the system's at start-up.
// A language with no catalogue stays English. Numbers follow the locale
// whatever the language (QLocale's default is the system's).
void loadTranslations(QApplication& application, const QLocale& locale);

// The files named on the command line (`vorlind FILE...`), opened in the
// shown window as Ctrl+O opens them (Form1::openFiles): read off the event
// thread, their texts one after another replace the text box's text as one
// step that undoes, then Go is pressed. A file that cannot be read is
// reported in a message box naming it and the reason, and nothing changes.
void openFilesOnStart(Form1& form, const QStringList& paths);

} // namespace vorlind
