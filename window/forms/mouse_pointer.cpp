#include "window/forms/mouse_pointer.h"

#include <QCursor>
#include <QVariant>
#include <QWidget>

namespace vorlind::forms {

namespace {

// Where a control keeps its own pointer while the form's hourglass covers it.
constexpr char OwnPointer[] = "vorlindOwnPointer";

// The form's controls that show a pointer of their own (the text box's
// I-beam, a bar's pointing hand): a form's pointer covers them, as it covers
// the form, but not the windows it opens.
QList<QWidget*> controlsWithOwnPointer(QWidget& form)
{
    QList<QWidget*> controls;
    for (QWidget* child : form.findChildren<QWidget*>())
        if (!child->isWindow() && child->window() == form.window() && child->testAttribute(Qt::WA_SetCursor))
            controls << child;
    return controls;
}

} // namespace

void setMousePointer(QWidget& form, MousePointer pointer)
{
    if (pointer == MousePointer::Hourglass) {
        form.setCursor(Qt::WaitCursor);
        for (QWidget* control : controlsWithOwnPointer(form)) {
            if (!control->property(OwnPointer).isValid())
                control->setProperty(OwnPointer, QVariant::fromValue(control->cursor()));
            control->setCursor(Qt::WaitCursor);
        }
        return;
    }
    form.unsetCursor();
    for (QWidget* control : controlsWithOwnPointer(form)) {
        const QVariant own = control->property(OwnPointer);
        if (!own.isValid())
            continue;
        control->setCursor(own.value<QCursor>());
        control->setProperty(OwnPointer, QVariant());
    }
}

MousePointer mousePointer(const QWidget& form)
{
    return form.testAttribute(Qt::WA_SetCursor) && form.cursor().shape() == Qt::WaitCursor ? MousePointer::Hourglass
                                                                                           : MousePointer::Default;
}

} // namespace vorlind::forms
