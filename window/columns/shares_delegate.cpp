/*
 * Draws one cell of the Columns table as a small bar chart. The style first paints the cell's
 * background, selection and focus. Then, for each digit from FirstDigit to LastDigit, it draws the
 * law's share (ExpectedPerMille) beside the column's share from SharesRole. All bars are scaled to
 * the cell's height against one common tallest value. sizeHint asks for the width these bar pairs
 * take, so the view can make the column wide enough.
 */
#include "window/columns/shares_delegate.h"

#include "analysis/share_table.h"
#include "window/columns/columns_model.h"

#include <QApplication>
#include <QColor>
#include <QList>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vorlind {

namespace {

const QColor Cyan(0, 255, 255);     // the law's share, as the main chart's expected bars
const QColor Salmon(255, 128, 128); // the column's share, as its actual bars

// A bar's width and the gap between digits, in parts of the font's height,
// so the picture grows with the text around it.
constexpr double BarPerFont = 0.3;
constexpr double GapPerFont = 0.25;
constexpr int Margin = 3;

[[nodiscard]] int barWidth(const QFontMetrics& metrics)
{
    // Bar size follows the font. With a font 16 pixels high, a bar is lround(4.8) = 5 pixels and a
    // gap lround(4.0) = 4. The floor of 2 keeps bars visible with tiny fonts.
    return std::max(2, static_cast<int>(std::lround(BarPerFont * metrics.height())));
}

[[nodiscard]] int gapWidth(const QFontMetrics& metrics)
{
    return std::max(2, static_cast<int>(std::lround(GapPerFont * metrics.height())));
}

} // namespace

void SharesDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The cell's background, selection and focus as the style draws them,
    // with no text of its own.
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    // The text is cleared so the style draws nothing over the bars.
    cell.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

    const auto shares = index.data(ColumnsModel::SharesRole).value<QList<double>>();
    // Only a list of exactly LastDigit shares is drawn; anything else leaves a plain cell.
    if (shares.size() != LastDigit)
        return;
    const QRect area = option.rect.adjusted(Margin, Margin, -Margin, -Margin);
    const int bar = barWidth(option.fontMetrics);
    const int gap = gapWidth(option.fontMetrics);
    // The scale starts at the law's FirstDigit share, so it never drops below that, and a larger
    // column share raises it.
    double tallest = static_cast<double>(ExpectedPerMille[FirstDigit]) / 1000;
    for (double share : shares)
        tallest = std::max(tallest, share);
    // Example: with a tallest value of 0.4 and an area 28 pixels high, a share of 0.1 gives a bar
    // 7 pixels high.
    const auto heightOf = [&](double share) { return static_cast<int>(std::lround(share / tallest * area.height())); };
    const QColor lines = (option.state & QStyle::State_Selected) ? option.palette.color(QPalette::HighlightedText)
                                                                 : option.palette.color(QPalette::Text);
    painter->save();
    // The clip stops bars spilling into neighbouring cells when the column is narrower than
    // sizeHint.
    painter->setClipRect(option.rect);
    painter->setPen(lines);
    int left = area.left();
    for (int d = FirstDigit; d <= LastDigit; ++d) {
        const int expected = heightOf(static_cast<double>(ExpectedPerMille[d]) / 1000);
        const int actual = heightOf(shares[d - FirstDigit]);
        painter->setBrush(Cyan);
        // Each bar is drawn bar - 1 wide because the outline adds one pixel, so each bar covers
        // exactly bar pixels.
        painter->drawRect(left, area.bottom() - expected, bar - 1, expected);
        painter->setBrush(Salmon);
        painter->drawRect(left + bar, area.bottom() - actual, bar - 1, actual);
        left += 2 * bar + gap;
    }
    // The baseline stops at the last bar's right edge, because the loop adds a trailing gap that
    // is taken off here.
    painter->drawLine(area.left(), area.bottom(), left - gap, area.bottom());
    painter->restore();
}

QSize SharesDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QSize text = QStyledItemDelegate::sizeHint(option, index);
    // Each digit takes two bars, and a gap comes between digits only, so there is one fewer gap
    // than digits.
    const int width = LastDigit * 2 * barWidth(option.fontMetrics) + (LastDigit - 1) * gapWidth(option.fontMetrics);
    return {width + 2 * Margin, std::max(text.height(), 2 * option.fontMetrics.height())};
}

} // namespace vorlind
