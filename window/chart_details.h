#pragma once

#include "analysis/digit_array.h"
#include "analysis/fit_statistics.h"
#include "analysis/leading_digit_tally.h"
#include "analysis/share_table.h"
#include "report/report_heading.h"
#include "window/chart/chart_bin.h"

#include <QObject>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

class QImage;
class QMenu;
class QMimeData;
class QPainter;
class QWidget;

namespace vorlind {

namespace forms {
class FormLabel;
}

// What the figures say about one chart, for the window to put on its bars and
// frame: a digit's two bars share one tooltip and one accessible name.
struct ChartTexts {
    DigitArray<QString> barToolTips;
    DigitArray<QString> expectedBarNames; // "digit 1, expected 30.1 %"
    DigitArray<QString> actualBarNames;   // "digit 1, actual 40.0 %"
    // The chart's bins, digit 1 first: each digit's figures, with the bars'
    // tooltip and, as the chart says it when the keyboard is on it, its line:
    // "digit 2: actual 20.0 %, expected 17.6 %, 1 of 5 values, z = +0.21".
    std::vector<ChartBin> bins;
    QString verdict; // the frame's tooltip and accessible description
    // What a screen reader hears after Go: "5 Values Analysed. Nonconformity,
    // fewer than 300 values".
    QString heardOnGo;
};

// The figures behind the chart: the texts of its tooltips and accessible
// names, and copying the chart as a picture, as a table or as a report.
//
// It writes to no control: describe() hands its texts back to the window,
// which puts them where they belong, and addMenuItems() fills a menu the
// window opens. The window calls describe() after each Go that finds numbers;
// a Go that finds none leaves the figures with the chart they belong to.
class ChartDetails : public QObject {
    Q_OBJECT

public:
    // `form` is grabbed where `frame` stands to copy the chart as a picture.
    ChartDetails(QWidget* form, const forms::FormLabel* frame);

    // `caption` is the frame's caption the layout gave.
    [[nodiscard]] ChartTexts describe(const LeadingDigitTally& tally, const PerMilleShares& actual,
                                      const QString& caption);

    [[nodiscard]] bool hasChart() const noexcept { return fit_.total > 0; }

    // The chart as it shows: the frame with everything drawn on it, as a
    // picture at the screen's device pixel ratio, or painted on any device
    // (an SVG drawing) with the frame's top left at the painter's origin.
    [[nodiscard]] QImage chartImage() const;
    void paintChart(QPainter& painter) const;
    [[nodiscard]] QSize chartSize() const;
    // What the report analysed, for its first lines; until it is given, the
    // report opens with the table.
    void setReportHeading(const ReportHeading& heading) { heading_ = heading; }
    // The table as Copy Table gives it, and the report: the heading, the
    // table, then the frame's verdict lines (plain_report.h).
    [[nodiscard]] QString tableText() const;
    [[nodiscard]] QString reportText() const;

    // Put on the clipboard: the frame area as a picture, the figures as a
    // tab-separated table, both at once, or the report as plain text.
    void copyChart() const;
    void copyTable() const;
    void copyChartAndTable() const;
    void copyReport() const;

    // Copy Chart, Copy Table and Copy Report.
    void addMenuItems(QMenu* menu) const;

Q_SIGNALS:
    // A copy was made: what it holds, in words ("chart and table copied").
    void copied(const QString& what) const;

private:
    // Each adds its form to `data` and hands it back.
    QMimeData* chartData(QMimeData* data) const;
    QMimeData* tableData(QMimeData* data) const;

    QWidget* form_;
    const forms::FormLabel* frame_;
    FitStatistics fit_;
    PerMilleShares actual_;
    std::optional<ReportHeading> heading_;
};

} // namespace vorlind
