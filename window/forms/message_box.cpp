#include "window/forms/message_box.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QString>

namespace vorlind::forms {

void showMessage(QWidget* owner, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, owner);
    box.button(QMessageBox::Ok)->setIcon(QIcon()); // a plain button, as the box has no icon
    box.exec();
}

} // namespace vorlind::forms
