#include "window/chart_details.h"

#include "analysis/leading_digit_tally.h"
#include "window/forms/form_label.h"
#include "window/report/fit_report.h"
#include "window/report/plain_report.h"

#include <QApplication>
#include <QLocale>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace vorlind {

namespace {

[[nodiscard]] QString fromUtf8(const std::string& text)
{
    return QString::fromStdString(text);
}

[[nodiscard]] QString percent(double share)
{
    return QString::number(share * 100, 'f', 1);
}

// Counts grouped in thousands with commas, as the tooltips write them.
[[nodiscard]] QString grouped(std::int64_t count)
{
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(static_cast<qlonglong>(count));
}

// z with its direction, two decimals; one that rounds to zero has no sign.
[[nodiscard]] QString signedZ(const DigitFit& digit)
{
    if (digit.z < 0.005)
        return QStringLiteral("0.00");
    const QString z = QString::number(digit.z, 'f', 2);
    return digit.observedShare < digit.expectedShare ? QLatin1Char('-') + z : QLatin1Char('+') + z;
}

} // namespace

ChartDetails::ChartDetails(QWidget* form, const forms::FormLabel* frame) : QObject(form), form_(form), frame_(frame)
{
}

ChartTexts ChartDetails::describe(const LeadingDigitTally& tally, const PerMilleShares& actual,
                                  const QString& caption)
{
    tally_ = tally;
    fit_ = fitStatistics(tally);
    actual_ = actual;
    ChartTexts texts;
    for (int d = FirstDigit; d <= LastDigit; ++d) {
        texts.barToolTips[d] = fromUtf8(digitSummary(fit_, d));
        const DigitFit& digit = fit_.digits[d];
        texts.expectedBarNames[d] = tr("digit %1, expected %2 %").arg(d).arg(percent(digit.expectedShare));
        texts.actualBarNames[d] = tr("digit %1, actual %2 %").arg(d).arg(percent(digit.observedShare));
        texts.digitLines[d] = tr("digit %1: actual %2 %, expected %3 %, %4 of %5 values, z = %6")
                                  .arg(d)
                                  .arg(percent(digit.observedShare), percent(digit.expectedShare),
                                       grouped(digit.count), grouped(fit_.total), signedZ(digit));
    }
    texts.verdict = fromUtf8(fitVerdict(fit_));
    QString band = fromUtf8(std::string(vorlind::describe(fit_.band)));
    band[0] = band[0].toUpper();
    texts.heardOnGo = fit_.total < 300 ? tr("%1. %2, fewer than 300 values").arg(caption, band)
                                       : tr("%1. %2").arg(caption, band);
    return texts;
}

QImage ChartDetails::chartImage() const
{
    // The frame with everything drawn on it (caption, legend, bars, baseline).
    return form_->grab(frame_->geometry()).toImage();
}

void ChartDetails::paintChart(QPainter& painter) const
{
    form_->render(&painter, QPoint(), QRegion(frame_->geometry()));
}

QSize ChartDetails::chartSize() const
{
    return frame_->size();
}

QString ChartDetails::tableText() const
{
    return fromUtf8(tabSeparatedTable(fit_, actual_));
}

QString ChartDetails::reportText() const
{
    return fromUtf8(plainReport(tally_));
}

QMimeData* ChartDetails::chartData(QMimeData* data) const
{
    data->setImageData(chartImage());
    return data;
}

QMimeData* ChartDetails::tableData(QMimeData* data) const
{
    data->setText(tableText());
    return data;
}

void ChartDetails::copyChart() const
{
    QApplication::clipboard()->setMimeData(chartData(new QMimeData));
    Q_EMIT copied(tr("chart copied"));
}

void ChartDetails::copyTable() const
{
    QApplication::clipboard()->setMimeData(tableData(new QMimeData));
    Q_EMIT copied(tr("table copied"));
}

void ChartDetails::copyChartAndTable() const
{
    // One copy that pastes as columns into a spreadsheet and as a picture
    // into anything that takes pictures.
    QApplication::clipboard()->setMimeData(tableData(chartData(new QMimeData)));
    Q_EMIT copied(tr("chart and table copied"));
}

void ChartDetails::copyReport() const
{
    QApplication::clipboard()->setText(reportText());
    Q_EMIT copied(tr("report copied"));
}

void ChartDetails::addMenuItems(QMenu* menu) const
{
    menu->addAction(tr("Copy Chart"), this, &ChartDetails::copyChart);
    menu->addAction(tr("Copy Table"), this, &ChartDetails::copyTable);
    menu->addAction(tr("Copy Report"), this, &ChartDetails::copyReport);
}

} // namespace vorlind
