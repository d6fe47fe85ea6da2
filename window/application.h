#pragma once

#include <QStringList>

class QApplication;

namespace vorlind {

class Form1;

// Gives the application its name, its title "Vorlind" (the title of its
// message boxes too) and its window icon.
void setUpApplication(QApplication& application);

// The files named on the command line (`vorlind FILE...`), opened in the
// shown window as Ctrl+O opens them (Form1::openFiles): read off the event
// thread, their texts one after another replace the text box's text as one
// step that undoes, then Go is pressed. A file that cannot be read is
// reported in a message box naming it and the reason, and nothing changes.
void openFilesOnStart(Form1& form, const QStringList& paths);

} // namespace vorlind
