/*
 * Sets up the application's name, desktop file name and icon, and puts the files named at start-up
 * into the window. Their texts are read in order and joined into the text box's text, then Go is
 * pressed.
 */
#include "window/application.h"

#include "window/files/text_file_loader.h"
#include "window/form1.h"
#include "window/forms/message_box.h"
#include "window/textbox/text_box.h"

#include <QApplication>
#include <QIcon>
#include <QPushButton>
#include <QString>
#include <QStringList>

namespace vorlind {

void setUpApplication(QApplication& application)
{
    QApplication::setApplicationName(QStringLiteral("Vorlind"));
    QApplication::setApplicationDisplayName(QStringLiteral("Vorlind"));
    QApplication::setDesktopFileName(QStringLiteral("vorlind"));
    application.setWindowIcon(QIcon(QStringLiteral(":/vorlind/vorlind.png")));
}

void openFilesOnStart(Form1& form, const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    QString text;
    for (const QString& path : paths) {
        // The first file that fails to load ends the loop before the box is touched, so its error
        // is shown and the text stays as it was.
        LoadedFile file = loadTextFile(path);
        if (file.outcome != LoadedFile::Outcome::Loaded) {
            forms::showMessage(&form, file.error);
            return;
        }
        if (text.isEmpty()) {
            text = std::move(file.text); // one file: no copy
            continue;
        }
        // Each later file starts on a line of its own: "a" and "b" join as "a\nb", while "a\n" and
        // "b" join without an added newline.
        if (!text.endsWith(u'\n'))
            text += u'\n';
        text += file.text;
    }
    textbox::TextBox* const box = form.textBox();
    box->replace(0, box->characterCount(), text);
    form.goButton()->click();
}

} // namespace vorlind
