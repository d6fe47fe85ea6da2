#include "window/forms/message_box.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QPoint>
#include <QSpacerItem>
#include <QString>
#include <QStyle>
#include <QTimer>
#include <QWindow>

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

// A window just shown has not yet been placed by the window manager (X11):
// until it is, Qt takes it to stand at the screen's top-left, and a box
// centred on it would open there (a file named on the command line that
// cannot be read says so before that). Waits, a second at most, for the
// window to be exposed, by when its place is known.
void waitUntilPlaced(QWidget* window)
{
    if (window->windowHandle() == nullptr)
        return;
    QWindow* handle = window->windowHandle();
    const QDeadlineTimer deadline(1000);
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (handle->isExposed() || deadline.hasExpired())
            loop.quit();
    });
    if (handle->isExposed())
        return;
    poll.start(10);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// Qt centres a dialog by the size it has before it shows, and a message box
// takes its size only as it shows: a box much narrower or wider than it was
// would open off centre. So the box is centred again once it has its size,
// before it appears (the show event is handed on first, then the box moved).
class CentringOnShow : public QObject {
public:
    CentringOnShow(QWidget& box, QWidget& window) : QObject(&box), window_(window) { box.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto* box = static_cast<QWidget*>(watched);
        box->removeEventFilter(this);
        QCoreApplication::sendEvent(box, event); // the box sizes itself
        // The frame the window manager puts round the window, as round the box.
        const QPoint frame = window_.geometry().topLeft() - window_.frameGeometry().topLeft();
        box->move(window_.frameGeometry().center() - QPoint(box->width() / 2, box->height() / 2) - frame);
        return true;
    }

private:
    QWidget& window_;
};

} // namespace

void showMessage(QWidget* owner, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok, owner);
    box.button(QMessageBox::Ok)->setIcon(QIcon()); // a plain button, as the box has no icon
    fitTitle(box);
    // Shown, a dialog centres itself on its parent where the platform lets a
    // program place its windows (X11), once the parent's place is known; on
    // Wayland the compositor places it by its parent.
    if (QWidget* window = owner != nullptr ? owner->window() : nullptr; window != nullptr && window->isVisible()) {
        waitUntilPlaced(window);
        new CentringOnShow(box, *window);
    }
    box.exec();
}

} // namespace vorlind::forms
