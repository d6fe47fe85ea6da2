/*
 * Presents a BinChart to assistive tools as a list whose items are its bins. A factory, installed
 * once, gives each BinChart a BinChartAccessible. That object's children are BinItem objects,
 * which have no QObject of their own, so each is registered with QAccessible and its id kept in
 * the chart's itemIds_, where 0 means not made yet. item() makes them on demand, and forgetItems()
 * deletes those past a new bin count.
 */
#include "window/chart/bin_chart_accessible.h"

#include "window/chart/bin_chart.h"

#include <QPointer>
#include <QWindow>

namespace vorlind {

namespace {

// One bin inside the chart: a list item named by its line.
class BinItem : public QAccessibleInterface {
public:
    BinItem(BinChart* chart, int bin) : chart_(chart), bin_(bin) {}

    // The QPointer turns null when the chart is deleted, and once the chart holds fewer bins than
    // bin_ + 1 the item is invalid and says nothing.
    [[nodiscard]] bool isValid() const override { return !chart_.isNull() && bin_ < chart_->binCount(); }
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override { return isValid() ? chart_->window()->windowHandle() : nullptr; }
    [[nodiscard]] QAccessibleInterface* parent() const override
    {
        return isValid() ? QAccessible::queryAccessibleInterface(chart_) : nullptr;
    }
    [[nodiscard]] QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    [[nodiscard]] QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    [[nodiscard]] QString text(QAccessible::Text t) const override
    {
        return isValid() && t == QAccessible::Name ? chart_->binLine(bin_) : QString();
    }
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
    // binRect is in the chart's coordinates and assistive tools want the screen's, so only the top
    // left is mapped and the size is kept.
    [[nodiscard]] QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect column = chart_->binRect(bin_);
        return {chart_->mapToGlobal(column.topLeft()), column.size()};
    }
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::ListItem; }
    // Each bin can be focused and selected, but only the current bin is selected, and it is
    // focused only while the chart itself has the focus.
    [[nodiscard]] QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        state.selectable = true;
        if (isValid() && chart_->currentBin() == bin_) {
            state.selected = true;
            state.focused = chart_->hasFocus();
        }
        return state;
    }

private:
    QPointer<BinChart> chart_;
    int bin_;
};

// Qt asks this factory about any object; returning nullptr for anything but a BinChart leaves
// other widgets to their usual interfaces.
[[nodiscard]] QAccessibleInterface* binChartAccessible(const QString& /*className*/, QObject* object)
{
    auto* chart = qobject_cast<BinChart*>(object);
    return chart != nullptr ? new BinChartAccessible(chart) : nullptr;
}

} // namespace

BinChartAccessible::BinChartAccessible(BinChart* chart) : QAccessibleWidget(chart, QAccessible::List)
{
}

void BinChartAccessible::install()
{
    // A function-local static runs its initializer once, so repeated install() calls register the
    // factory a single time.
    static const bool installed = [] {
        QAccessible::installFactory(binChartAccessible);
        return true;
    }();
    (void)installed;
}

QAccessibleInterface* BinChartAccessible::item(BinChart* chart, int bin)
{
    // Bins out of range, including the -1 that binAt gives for a miss, get no item.
    if (bin < 0 || bin >= chart->binCount())
        return nullptr;
    std::vector<unsigned>& ids = chart->itemIds_;
    // Grows the table with zeros up to the bin asked for: asking for bin 2 in an empty table
    // leaves {0, 0, id}, with only bin 2 registered.
    if (ids.size() <= static_cast<std::size_t>(bin))
        ids.resize(static_cast<std::size_t>(bin) + 1, 0);
    unsigned& id = ids[static_cast<std::size_t>(bin)];
    // QAccessible takes the new item and returns the id by which it is found again and later
    // deleted.
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(new BinItem(chart, bin));
    return QAccessible::accessibleInterface(id);
}

void BinChartAccessible::forgetItems(BinChart* chart, int count)
{
    std::vector<unsigned>& ids = chart->itemIds_;
    // With 5 ids and count 3, the items of bins 3 and 4 are deleted and the table is cut to 3
    // entries; a count at or past the table's size changes nothing.
    for (std::size_t i = static_cast<std::size_t>(count); i < ids.size(); ++i)
        if (ids[i] != 0)
            QAccessible::deleteAccessibleInterface(ids[i]);
    if (ids.size() > static_cast<std::size_t>(count))
        ids.resize(static_cast<std::size_t>(count));
}

BinChart* BinChartAccessible::chart() const
{
    // widget() is the chart given to the constructor, so the cast holds.
    return static_cast<BinChart*>(widget());
}

QString BinChartAccessible::text(QAccessible::Text t) const
{
    // An empty caption or verdict falls back to what the widget itself reports.
    if (t == QAccessible::Name && !chart()->caption().isEmpty())
        return chart()->caption();
    if (t == QAccessible::Description && !chart()->verdict().isEmpty())
        return chart()->verdict();
    return QAccessibleWidget::text(t);
}

int BinChartAccessible::childCount() const
{
    return chart()->binCount();
}

QAccessibleInterface* BinChartAccessible::child(int index) const
{
    return item(chart(), index);
}

int BinChartAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Only items already made are searched, since an item not made yet cannot have been handed
    // out.
    const std::vector<unsigned>& ids = chart()->itemIds_;
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (ids[i] != 0 && QAccessible::accessibleInterface(ids[i]) == child)
            return static_cast<int>(i);
    return -1;
}

QAccessibleInterface* BinChartAccessible::focusChild() const
{
    // item() rejects a current bin past the end, so a chart with no bins reports no focused child.
    return chart()->hasFocus() ? item(chart(), chart()->currentBin()) : nullptr;
}

QAccessibleInterface* BinChartAccessible::childAt(int x, int y) const
{
    // Qt asks in screen coordinates, and binAt answers -1 away from every column.
    const int bin = chart()->binAt(chart()->mapFromGlobal(QPoint(x, y)));
    return bin >= 0 ? item(chart(), bin) : nullptr;
}

} // namespace vorlind
