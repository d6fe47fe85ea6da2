#include "window/forms/mouse_pointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace vorlind::forms {

void setMousePointer(MousePointer pointer)
{
    const bool overridden = QGuiApplication::overrideCursor() != nullptr;
    if (pointer == MousePointer::Hourglass) {
        if (overridden)
            QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
        else
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    } else if (overridden) {
        QGuiApplication::restoreOverrideCursor();
    }
}

MousePointer mousePointer()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor != nullptr && cursor->shape() == Qt::WaitCursor ? MousePointer::Hourglass
                                                                  : MousePointer::Default;
}

} // namespace vorlind::forms
