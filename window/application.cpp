#include "window/application.h"

#include <QApplication>
#include <QIcon>
#include <QString>

namespace vorlind {

void setUpApplication(QApplication& application)
{
    QApplication::setApplicationName(QStringLiteral("Vorlind"));
    QApplication::setApplicationDisplayName(QStringLiteral("Vorlind"));
    QApplication::setDesktopFileName(QStringLiteral("vorlind"));
    application.setWindowIcon(QIcon(QStringLiteral(":/vorlind/vorlind.png")));
}

} // namespace vorlind
