#include "window/textbox/text_box_accessible.h"

#include "window/textbox/text_box.h"

namespace vorlind::textbox {

namespace {

QAccessibleInterface* makeAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(TextBox::staticMetaObject.className()))
        if (auto* box = qobject_cast<TextBox*>(object))
            return new TextBoxAccessible(box);
    return nullptr;
}

} // namespace

TextBoxAccessible::TextBoxAccessible(TextBox* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

QAccessible::State TextBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(makeAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace vorlind::textbox
