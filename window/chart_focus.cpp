/*
 * Makes a chart drawn from separate bar labels act as one keyboard control. ChartFocus keeps the
 * current digit, draws a ring around that digit's pair of bars, and backs what assistive tools
 * see. A factory gives any widget that has a ChartFocus as a direct child a list interface, whose
 * children are DigitItem objects registered on first asking and deleted with the ChartFocus. The
 * window calls moveTo() for keys and frameFocusChanged() when the frame gains or loses the focus.
 * Both reach placeRing(), which shows the ring only while the frame has the focus and the names
 * are set.
 */
#include "window/chart_focus.h"

#include "window/forms/form_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace vorlind {

namespace {

constexpr int RingMargin = 3; // pixels between the bars and the ring

// The focus ring: a rectangle in the palette's highlight colour, drawn in
// front of the bars and taking no clicks.
class FocusRing : public QWidget {
public:
    explicit FocusRing(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("ChartFocusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        QPen pen(palette().color(QPalette::Highlight), 2);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        // A 2-pixel pen straddles its line, so the rectangle is inset by 1 to keep the whole
        // stroke inside the widget.
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
};

// One digit inside the chart, as assistive tools meet it: a list item named
// by its spoken line.
class DigitItem : public QAccessibleInterface {
public:
    DigitItem(ChartFocus* focus, int digit) : focus_(focus), digit_(digit) {}

    // Valid for as long as the ChartFocus lives, whatever the names.
    [[nodiscard]] bool isValid() const override { return !focus_.isNull(); }
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override
    {
        return isValid() ? focus_->frame()->window()->windowHandle() : nullptr;
    }
    [[nodiscard]] QAccessibleInterface* parent() const override
    {
        return isValid() ? QAccessible::queryAccessibleInterface(focus_->frame()) : nullptr;
    }
    [[nodiscard]] QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    [[nodiscard]] QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    [[nodiscard]] QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name)
            return {};
        return focus_->digitName(digit_);
    }
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
    [[nodiscard]] QRect rect() const override
    {
        if (!isValid())
            return {};
        // pairRect is in the frame's parent's coordinates, so that parent maps it to the screen.
        const QWidget* form = focus_->frame()->parentWidget();
        const QRect pair = focus_->pairRect(digit_);
        return {form->mapToGlobal(pair.topLeft()), pair.size()};
    }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::ListItem; }
    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.selectable = true;
        if (isValid() && focus_->current() == digit_) {
            state.selected = true;
            // Selected while it is the current digit, and focused only while the frame holds the
            // keyboard focus.
            state.focused = focus_->frame()->hasFocus();
        }
        return state;
    }

private:
    QPointer<ChartFocus> focus_;
    int digit_;
};

// The chart frame: a list of the digits, named by its caption and described
// by the verdict (the frame's own accessible name and description).
class ChartAccessible : public QAccessibleWidget {
public:
    ChartAccessible(QWidget* frame, ChartFocus* focus) : QAccessibleWidget(frame, QAccessible::List), focus_(focus) {}

    // With no names there are no children. Child indexes are 0-based, so index 0 is digit 1:
    // child() adds 1 and indexOfChild() subtracts 1.
    [[nodiscard]] int childCount() const override { return hasItems() ? LastDigit : 0; }
    [[nodiscard]] QAccessibleInterface* child(int index) const override
    {
        if (!hasItems() || index < 0 || index >= LastDigit)
            return nullptr;
        return focus_->item(index + 1);
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Asking item() for each digit makes and registers every item up to the one sought.
        for (int digit = FirstDigit; hasItems() && digit <= LastDigit; ++digit)
            if (focus_->item(digit) == child)
                return digit - 1;
        return -1;
    }
    [[nodiscard]] QAccessibleInterface* focusChild() const override
    {
        if (!hasItems() || !widget()->hasFocus())
            return nullptr;
        return focus_->item(focus_->current());
    }
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override
    {
        // x and y are screen coordinates, as is each item's rect, and the first digit whose pair
        // holds the point wins.
        for (int digit = FirstDigit; hasItems() && digit <= LastDigit; ++digit)
            if (focus_->item(digit)->rect().contains(x, y))
                return focus_->item(digit);
        return nullptr;
    }

private:
    // hasDigits looks only at the first digit's name.
    [[nodiscard]] bool hasItems() const { return !focus_.isNull() && focus_->hasDigits(); }

    QPointer<ChartFocus> focus_;
};

[[nodiscard]] QAccessibleInterface* chartAccessible(const QString& /*className*/, QObject* object)
{
    auto* frame = qobject_cast<QWidget*>(object);
    if (frame == nullptr)
        return nullptr;
    // ChartFocus is created with the frame as its QObject parent, so it is found among the frame's
    // direct children. Widgets without one get nullptr and keep their usual interface.
    auto* focus = frame->findChild<ChartFocus*>(QString(), Qt::FindDirectChildrenOnly);
    return focus != nullptr ? new ChartAccessible(frame, focus) : nullptr;
}

} // namespace

// The ring is a sibling of the bars under the frame's parent, which lets raise() put it above
// them.
ChartFocus::ChartFocus(forms::FormLabel* frame, const DigitArray<forms::FormLabel*>& expectedBars,
                       const DigitArray<forms::FormLabel*>& actualBars)
    : QObject(frame), frame_(frame), expectedBars_(expectedBars), actualBars_(actualBars),
      ring_(new FocusRing(frame->parentWidget()))
{
    // The function-local static installs the factory once, however many charts are made.
    static const bool installed = [] {
        QAccessible::installFactory(chartAccessible);
        return true;
    }();
    (void)installed;
    // The ring follows its bars when the form lays them out again (a new
    // chart, another font or screen).
    for (int d = FirstDigit; d <= LastDigit; ++d) {
        expectedBars_[d]->installEventFilter(this);
        actualBars_[d]->installEventFilter(this);
    }
}

// Returns false, so the bars still receive every event they are sent.
bool ChartFocus::eventFilter(QObject* /*watched*/, QEvent* event)
{
    // Only a visible ring is re-placed; a hidden one is placed when the focus comes back.
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && ring_->isVisible())
        placeRing();
    return false;
}

ChartFocus::~ChartFocus()
{
    // Registered items stay with QAccessible until deleted by id, and ids still at 0 were never
    // made.
    for (int d = FirstDigit; d <= LastDigit; ++d)
        if (itemIds_[d] != 0)
            QAccessible::deleteAccessibleInterface(itemIds_[d]);
}

void ChartFocus::setDigitNames(const DigitArray<QString>& names)
{
    names_ = names;
    // With the focus on the frame, moving to the same digit again sends a new focus event, so a
    // screen reader reads the new name.
    if (frame_->hasFocus())
        moveTo(current_);
}

QWidget* ChartFocus::frame() const noexcept
{
    return frame_;
}

QRect ChartFocus::pairRect(int digit) const
{
    // An expected bar at (10,50) sized 8×100 and an actual bar at (20,80) sized 8×70 unite to
    // (10,50) sized 18×100.
    return expectedBars_[digit]->geometry().united(actualBars_[digit]->geometry());
}

QAccessibleInterface* ChartFocus::item(int digit)
{
    // There is no range check here: callers pass FirstDigit to LastDigit, and moveTo drops other
    // digits before reaching this.
    if (itemIds_[digit] == 0)
        itemIds_[digit] = QAccessible::registerAccessibleInterface(new DigitItem(this, digit));
    return QAccessible::accessibleInterface(itemIds_[digit]);
}

void ChartFocus::moveTo(int digit)
{
    if (digit < FirstDigit || digit > LastDigit)
        return;
    // The digit is kept even without names or focus, so the ring appears there once both are
    // present.
    current_ = digit;
    placeRing();
    if (hasDigits() && frame_->hasFocus()) {
        // item() makes the digit's item if needed, so the event has an item to point to.
        QAccessibleEvent focus(item(digit), QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void ChartFocus::frameFocusChanged()
{
    // Going through moveTo both places the ring and tells assistive tools which item has the
    // focus.
    if (frame_->hasFocus() && hasDigits())
        moveTo(current_);
    else
        ring_->hide();
}

void ChartFocus::placeRing()
{
    if (!hasDigits() || !frame_->hasFocus()) {
        ring_->hide();
        return;
    }
    // The 18×100 pair at (10,50) gets a ring at (7,47) sized 24×106, 3 pixels clear on each side.
    ring_->setGeometry(pairRect(current_).adjusted(-RingMargin, -RingMargin, RingMargin, RingMargin));
    ring_->show();
    // raise() puts the ring above the bars that share its parent, and update() repaints it at its
    // new size.
    ring_->raise();
    ring_->update();
}

} // namespace vorlind
