#include "window/forms/message_box.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QSpacerItem>
#include <QString>
#include <QStyle>

namespace vorlind::forms {

namespace {

// A short message makes a narrow box, and a title bar drawn by the program
// itself (Wayland) cuts the title to fit it: the box is made as wide as the
// title and the title bar's buttons need. QMessageBox sizes itself from its
// layout, so the width goes in as a spacer across the layout's last row.
void fitTitle(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr)
        return;
    const QFontMetrics metrics(box.font());
    const int buttons = 4 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    const int width = metrics.horizontalAdvance(box.windowTitle()) + buttons;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

} // namespace

void showMessage(QWidget* owner, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok, owner);
    box.button(QMessageBox::Ok)->setIcon(QIcon()); // a plain button, as the box has no icon
    fitTitle(box);
    // Shown, a dialog centres itself on its parent where the platform lets a
    // program place its windows (X11); on Wayland the compositor places it
    // by its parent.
    box.exec();
}

} // namespace vorlind::forms
