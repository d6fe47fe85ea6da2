/*
 * Routes Copy and the menu keys to the chart when they reach the form or the text box first, by
 * filtering their events before those widgets act. isCopyForTheChart and isMenuKeyOnAButton make
 * the choice, and buttonHasFocus compares the form's focus widget with the given buttons. No key
 * is taken while hasChart returns false.
 */
#include "window/chart_keys.h"

#include "window/chart/bin_chart.h"
#include "window/textbox/text_box.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>

#include <algorithm>
#include <utility>

namespace vorlind {

ChartKeys::ChartKeys(QWidget* form, BinChart* chart, textbox::TextBox* textBox, std::vector<QWidget*> buttons,
                     std::function<bool()> hasChart)
    : QObject(form), form_(form), chart_(chart), textBox_(textBox), buttons_(std::move(buttons)),
      hasChart_(std::move(hasChart))
{
    // Both filters are set here and stay for the object's life; the object is the form's child and
    // is deleted with it.
    form_->installEventFilter(this);
    textBox_->installEventFilter(this);
}

bool ChartKeys::buttonHasFocus() const
{
    // The window's own focus: keys reach the form only while it is active.
    return std::find(buttons_.begin(), buttons_.end(), form_->focusWidget()) != buttons_.end();
}

bool ChartKeys::isCopyForTheChart(const QObject* watched, const QKeyEvent& key) const
{
    if (!key.matches(QKeySequence::Copy) || !hasChart_())
        return false;
    // A selection in the text box keeps Ctrl+C for the box itself.
    if (watched == textBox_ && textBox_->hasSelection())
        return false;
    return chart_->hasFocus() || chart_->geometry().contains(form_->mapFromGlobal(QCursor::pos()));
}

bool ChartKeys::isMenuKeyOnAButton(const QKeyEvent& key) const
{
    const bool menuKey =
        key.key() == Qt::Key_Menu || (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
    return menuKey && hasChart_() && buttonHasFocus();
}

bool ChartKeys::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    // Accepting the override makes Qt deliver the key as a KeyPress rather than fire a shortcut;
    // copyWanted is emitted only on that KeyPress, so once for each press.
    case QEvent::ShortcutOverride: // Ctrl+C claimed before any shortcut takes it
    case QEvent::KeyPress: {
        const auto& key = *static_cast<QKeyEvent*>(event);
        // Only a KeyPress on the form is checked for the menu keys; anything else goes on to the
        // copy check.
        if (watched == form_ && event->type() == QEvent::KeyPress && isMenuKeyOnAButton(key)) {
            chart_->openMenuFromKeyboard(-1);
            return true;
        }
        if (!isCopyForTheChart(watched, key))
            return false;
        if (event->type() == QEvent::KeyPress)
            emit copyWanted();
        event->accept();
        return true;
    }
    case QEvent::ContextMenu:
        // Where the desktop turns the Menu key on a button into a menu event.
        if (watched == form_ && static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard &&
            hasChart_() && buttonHasFocus()) {
            chart_->openMenuFromKeyboard(-1);
            return true;
        }
        return false;
    default:
        return false;
    }
}

} // namespace vorlind
