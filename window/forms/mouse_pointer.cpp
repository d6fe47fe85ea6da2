#include "window/forms/mouse_pointer.h"

#include <QCursor>
#include <QWidget>

namespace vorlind::forms {

void setMousePointer(QWidget& form, MousePointer pointer)
{
    if (pointer == MousePointer::Hourglass)
        form.setCursor(Qt::WaitCursor);
    else
        form.unsetCursor();
}

MousePointer mousePointer(const QWidget& form)
{
    return form.testAttribute(Qt::WA_SetCursor) && form.cursor().shape() == Qt::WaitCursor ? MousePointer::Hourglass
                                                                                           : MousePointer::Default;
}

} // namespace vorlind::forms
