/*
 * Shows text in a modal, iconless box titled with the application's display name, with one OK
 * button, until dismissed.
 */
#include "window/message_box.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QString>

namespace vorlind::forms {

void showMessage(QWidget* owner, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, owner);
    box.exec();
}

} // namespace vorlind::forms
