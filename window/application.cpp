#include "window/application.h"

#include "window/form1.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace vorlind {

void setUpApplication(QApplication& application)
{
    QApplication::setApplicationName(QStringLiteral("Vorlind"));
    QApplication::setApplicationDisplayName(QStringLiteral("Vorlind"));
    QApplication::setDesktopFileName(QStringLiteral("vorlind"));
    application.setWindowIcon(QIcon(QStringLiteral(":/vorlind/vorlind.png")));
}

void loadTranslations(QApplication& application, const QLocale& locale)
{
    const QString folder = QStringLiteral(":/vorlind/translations");
    for (const QString& name : {QStringLiteral("qtbase"), QStringLiteral("vorlind")}) {
        auto* translator = new QTranslator(&application);
        if (translator->load(locale, name, QStringLiteral("_"), folder))
            QApplication::installTranslator(translator);
        else
            delete translator;
    }
}

void openFilesOnStart(Form1& form, const QStringList& paths)
{
    form.openFiles(paths);
}

} // namespace vorlind
