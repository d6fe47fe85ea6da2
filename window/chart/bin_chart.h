#pragma once

// A chart of bins, each one's actual share against its expected share: a
// control of its own, which knows no window and no text. A window puts one in
// with these lines, and wires what it wants done:
//
//   auto* chart = new BinChart(this);                // a child, laid out like any
//   chart->setObjectName(QStringLiteral("Chart"));
//   chart->setBins(bins);                            // std::vector<ChartBin>
//   chart->setCaption(tr("%1 Values Analysed").arg(total));
//   chart->setVerdict(verdict);                      // the frame's tooltip, read as its description
//   connect(chart, &BinChart::binActivated, this, &MyWindow::showNumbersOf);
//   connect(chart, &BinChart::copyRequested, chart, &BinChart::copyPicture);
//   connect(chart, &BinChart::saveRequested, this, &MyWindow::saveChart); // savePicture(path)
//   connect(chart, &BinChart::menuOpening, this, &MyWindow::addChartItems); // items of its own
//
// What it does by itself: it draws the bins (a pair of bars a bin while they
// are wide enough, else the actual bars with the expected shares as a line),
// their labels at steps that leave room between them, a mark over a flagged
// bin, a caption and a legend; a tooltip names the bin under the pointer.
// A click on a bin, Enter or Space on the current one, and Ctrl+1 ... Ctrl+9
// (the first nine bins) activate a bin. The arrows, Home, End, Page Up and
// Page Down move the current bin, ringed while the chart has the focus; with
// bins to show, the chart is in the Tab order.
// Shift+F10, the Menu key and a right click open its menu (Copy Chart, Save
// Chart As..., then the owner's items); Ctrl+C asks for a copy.
//
// For assistive tools it is a list named by its caption and described by the
// verdict, one item a bin named by its figures ("7: actual 20.0 %, expected
// 5.8 %, 1 of 5 values, z = +1.35"); moving the current bin moves their focus.
//
// Painting, hit-testing, the ring and the items all read one geometry
// (binRect), so a click, a key and a screen reader agree on the bin.
//
// A form that draws its bars itself, to the twip, lays the chart over them
// instead and tells it where they stand (placeBins): the chart then draws
// nothing but its ring, and takes the pointer, the keys, the focus and the
// screen reader's questions for the bars below.

#include "window/chart/chart_bin.h"

#include <QRegion>
#include <QString>
#include <QWidget>

#include <vector>

class QImage;
class QMenu;
class QPainter;

namespace vorlind {

class BinChart : public QWidget {
    Q_OBJECT

public:
    explicit BinChart(QWidget* parent = nullptr);
    ~BinChart() override;

    // The bins, left to right. The current bin stays where it was while
    // there are as many bins, else goes to the first.
    void setBins(std::vector<ChartBin> bins);
    [[nodiscard]] const std::vector<ChartBin>& bins() const noexcept { return bins_; }
    [[nodiscard]] int binCount() const noexcept { return static_cast<int>(bins_.size()); }
    // Drawn at the top; the name assistive tools give the chart.
    void setCaption(const QString& caption);
    [[nodiscard]] const QString& caption() const noexcept { return caption_; }
    // The tooltip away from the bins, and the chart's accessible description.
    void setVerdict(const QString& verdict);
    [[nodiscard]] const QString& verdict() const noexcept { return verdict_; }

    // The bins stand where the owner drew them: `bars` holds each bin's bars
    // in the chart's coordinates, where a click and a tooltip find the bin;
    // the menu finds it anywhere over the bars' columns. The chart is then
    // see-through but for its ring. Given again whenever the bars move;
    // empty, the chart draws its bins itself again.
    void placeBins(std::vector<QRegion> bars);

    // The bin the keys are on, 0-based; 0 until moved.
    [[nodiscard]] int currentBin() const noexcept { return current_; }
    void setCurrentBin(int bin);

    // The bin whose column holds a point of the chart, or -1; and a bin's
    // column, from the top of the plot to the baseline.
    [[nodiscard]] int binAt(QPoint position) const;
    [[nodiscard]] QRect binRect(int bin) const;
    // The chart's menu as the keyboard opens it, at `bin` (-1: the chart's
    // middle, as from a button beside it).
    void openMenuFromKeyboard(int bin);
    // A bin's words, as its tooltip and as its accessible item.
    [[nodiscard]] QString binToolTip(int bin) const;
    [[nodiscard]] QString binLine(int bin) const;

    // The chart as it shows, ring left out: a picture at the screen's pixel
    // ratio, or painted on any device (an SVG drawing) from its top left.
    [[nodiscard]] QImage picture() const;
    void paintPicture(QPainter& painter) const;
    // PNG, or SVG when the path ends in .svg; written whole or not at all.
    // On failure `reason` says why.
    bool savePicture(const QString& path, QString* reason = nullptr) const;
    // The picture on the clipboard.
    void copyPicture() const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;

Q_SIGNALS:
    // A click on the bin, Enter or Space on it, or its Ctrl+digit.
    void binActivated(int bin);
    void currentBinChanged(int bin);
    // Ctrl+C or Copy Chart; Save Chart As...: the owner copies and saves
    // (copyPicture, savePicture), with its own dialog and figures.
    void copyRequested();
    void saveRequested();
    // The menu is about to show, with the chart's own items in it: the owner
    // adds its own. `bin` is the one under the pointer, or the current one
    // from the keyboard; -1 over no bin.
    void menuOpening(QMenu* menu, int bin, bool fromKeyboard);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class BinChartAccessible;
    struct Geometry;

    [[nodiscard]] Geometry geometryNow() const;
    void paintChart(QPainter& painter, bool withRing) const;
    void paintBins(QPainter& painter) const;
    void showMenu(QPoint globalPosition, int bin, bool fromKeyboard);
    // The bin whose column a point is in, whatever its height.
    [[nodiscard]] int columnAt(QPoint position) const;
    void moveTo(int bin);
    void tellFocus();
    [[nodiscard]] std::int64_t total() const noexcept;
    void measureLabels();

    std::vector<ChartBin> bins_;
    std::vector<QRegion> places_; // the owner's bars, or none
    QString caption_;
    QString verdict_;
    int current_ = 0;
    int widestLabel_ = 0; // pixels, in the chart's font
    int pressedBin_ = -1;
    // Assistive tools' items, one a bin, made on first asking (0: not yet).
    mutable std::vector<unsigned> itemIds_;
};

} // namespace vorlind
