#include "window/chart_details.h"

#include "analysis/leading_digit_tally.h"
#include "window/forms/form_label.h"
#include "window/fit_wording.h"

#include <QApplication>
#include <QLocale>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPixmap>
#include <QWidget>

namespace vorlind {


ChartDetails::ChartDetails(QWidget* form, const forms::FormLabel* frame) : QObject(form), form_(form), frame_(frame)
{
}

ChartTexts ChartDetails::describe(const LeadingDigitTally& tally, const PerMilleShares& actual,
                                  const QString& caption)
{
    fit_ = fitStatistics(tally);
    actual_ = actual;
    const FitWording words;
    ChartTexts texts;
    for (int d = FirstDigit; d <= LastDigit; ++d) {
        texts.barToolTips[d] = words.digitSummary(fit_, d);
        const DigitFit& digit = fit_.digits[d];
        texts.expectedBarNames[d] = tr("digit %1, expected %2").arg(d).arg(words.percent(digit.expectedShare));
        texts.actualBarNames[d] = tr("digit %1, actual %2").arg(d).arg(words.percent(digit.observedShare));
        texts.digitLines[d] = tr("digit %1: actual %2, expected %3, %4 of %5 values, z = %6")
                                  .arg(d)
                                  .arg(words.percent(digit.observedShare), words.percent(digit.expectedShare),
                                       words.count(digit.count), words.count(fit_.total), words.signedZ(digit));
    }
    texts.verdict = words.verdict(fit_);
    QString band = words.bandName(fit_.band);
    band[0] = band[0].toUpper();
    texts.heardOnGo = fit_.total < 300 ? tr("%1. %2, fewer than 300 values").arg(caption, band)
                                       : tr("%1. %2").arg(caption, band);
    return texts;
}

QMimeData* ChartDetails::chartData(QMimeData* data) const
{
    // The frame with everything drawn on it (caption, legend, bars, baseline),
    // at the screen's device pixel ratio.
    data->setImageData(form_->grab(frame_->geometry()).toImage());
    return data;
}

QMimeData* ChartDetails::tableData(QMimeData* data) const
{
    data->setText(FitWording().spreadsheetTable(fit_, actual_));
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

void ChartDetails::addMenuItems(QMenu* menu) const
{
    menu->addAction(tr("Copy Chart"), this, &ChartDetails::copyChart);
    menu->addAction(tr("Copy Table"), this, &ChartDetails::copyTable);
}

} // namespace vorlind
