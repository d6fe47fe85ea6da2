#pragma once

#include <QAccessibleWidget>

namespace vorlind {

class BinChart;

// A BinChart as assistive tools meet it: a list named by the chart's caption
// and described by its verdict, one item a bin, named by the bin's line
// (BinChart::binLine), the current one selected and, while the chart has the
// focus, focused. It reads the chart's public figures and geometry only.
class BinChartAccessible : public QAccessibleWidget {
public:
    explicit BinChartAccessible(BinChart* chart);

    // Makes every BinChart speak through this class; once is enough.
    static void install();
    // A bin's item, made on first asking and kept while the chart has the bin.
    [[nodiscard]] static QAccessibleInterface* item(BinChart* chart, int bin);
    // The items of bins from `count` on go (all of them for 0).
    static void forgetItems(BinChart* chart, int count);

    [[nodiscard]] QString text(QAccessible::Text t) const override;
    [[nodiscard]] int childCount() const override;
    [[nodiscard]] QAccessibleInterface* child(int index) const override;
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override;
    [[nodiscard]] QAccessibleInterface* focusChild() const override;
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override;

private:
    [[nodiscard]] BinChart* chart() const;
};

} // namespace vorlind
