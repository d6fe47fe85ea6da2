#include "window/application.h"

#include "window/form1.h"

#include <QApplication>
#include <QIcon>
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
    form.openFiles(paths);
}

} // namespace vorlind
