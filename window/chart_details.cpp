/*
 * Turns a leading-digit tally into the words and bins a chart window shows, and copies that chart
 * as a picture, a table or a report. describe() computes the fit statistics and keeps them, with
 * the actual shares, for the later table and report. chartImage() and paintChart() read the form's
 * pixels where the frame stands. Each copy puts fresh data on the clipboard and then emits
 * copied() with a short phrase.
 */
#include "window/chart_details.h"

#include "analysis/leading_digit_tally.h"
#include "report/fit_wording.h"
#include "window/forms/form_label.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace vorlind {

ChartDetails::ChartDetails(QWidget* form, const forms::FormLabel* frame) : QObject(form), form_(form), frame_(frame)
{
}

ChartTexts ChartDetails::describe(const LeadingDigitTally& tally, const PerMilleShares& actual, const QString& caption)
{
    // Kept so that tableText and reportText can work later from fit_ and actual_ without the
    // tally.
    fit_ = fitStatistics(tally);
    actual_ = actual;
    const FitWording words;
    ChartTexts texts;
    // Makes one bin per digit in digit order, so bins[0] is FirstDigit, and each bin carries the
    // same tooltip as its digit's bars.
    for (int d = FirstDigit; d <= LastDigit; ++d) {
        texts.barToolTips[d] = words.digitSummary(fit_, d);
        const DigitFit& digit = fit_.digits[d];
        texts.expectedBarNames[d] = tr("digit %1, expected %2").arg(d).arg(words.percent(digit.expectedShare));
        texts.actualBarNames[d] = tr("digit %1, actual %2").arg(d).arg(words.percent(digit.observedShare));
        ChartBin bin;
        bin.label = QString::number(d);
        bin.count = digit.count;
        bin.actualShare = digit.observedShare;
        bin.expectedShare = digit.expectedShare;
        bin.expectedCount = digit.expectedCount;
        bin.z = digit.signedZ();
        bin.flagged = digit.standsOut();
        bin.toolTip = texts.barToolTips[d];
        bin.spokenLine = tr("digit %1: actual %2, expected %3, %4 of %5 values, z = %6")
                             .arg(d)
                             .arg(words.percent(digit.observedShare), words.percent(digit.expectedShare),
                                  words.count(digit.count), words.count(fit_.total), words.signedZ(digit));
        texts.bins.push_back(std::move(bin));
    }
    texts.verdict = words.verdict(fit_);
    QString band = words.bandName(fit_.band);
    band[0] = band[0].toUpper();
    // Below 300 values the sentence adds a warning: a total of 299 gets it, and 300 does not.
    texts.heardOnGo =
        fit_.total < 300 ? tr("%1. %2, fewer than 300 values").arg(caption, band) : tr("%1. %2").arg(caption, band);
    return texts;
}

// frame_->geometry() is in the frame's parent's coordinates, while grab reads the rectangle in the
// form's, so the two agree while the frame sits directly on the form.
QImage ChartDetails::chartImage() const
{
    // The frame with everything drawn on it (caption, legend, bars, baseline).
    return form_->grab(frame_->geometry()).toImage();
}

void ChartDetails::paintChart(QPainter& painter) const
{
    // render with a zero offset draws only the frame's region, placed at the painter's origin.
    form_->render(&painter, QPoint(), QRegion(frame_->geometry()));
}

QSize ChartDetails::chartSize() const
{
    return frame_->size();
}

// The copied and saved table: the locale's decimal separator and no
// grouping, so the user's spreadsheet reads every cell as a number.
QString ChartDetails::tableText() const
{
    return FitWording().spreadsheetTable(fit_, actual_);
}

// What was analysed, the table, then the frame's verdict lines, in the
// user's language.
QString ChartDetails::reportText() const
{
    // Without a heading the report starts with the table, and each part ends with a newline.
    const QString heading = heading_ ? FitWording().heading(*heading_) + u'\n' : QString();
    return heading + tableText() + u'\n' + FitWording().verdict(fit_) + u'\n';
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
    // The clipboard takes ownership of the QMimeData, so it is not deleted here.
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
    // setText replaces whatever the clipboard held, including a picture copied earlier.
    QApplication::clipboard()->setText(reportText());
    Q_EMIT copied(tr("report copied"));
}

void ChartDetails::addMenuItems(QMenu* menu) const
{
    // Each action calls back into this object, and the menu owns the actions.
    menu->addAction(tr("Copy Chart"), this, &ChartDetails::copyChart);
    menu->addAction(tr("Copy Table"), this, &ChartDetails::copyTable);
    menu->addAction(tr("Copy Report"), this, &ChartDetails::copyReport);
}

} // namespace vorlind
