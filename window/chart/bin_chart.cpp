/*
 * Draws bins as bars of actual share against expected share, keeps one current bin that the keys,
 * a click or setCurrentBin move, and copies or saves the picture. setBins stores the bins and
 * tells assistive tools. geometryNow derives the plot, the column width and the scale afresh from
 * the size and font, and painting, hit-testing and tooltips all share it. Regions given to
 * placeBins take the computed columns' place for hit-testing and the focus ring, and the chart
 * then paints only the ring. Every later change of the current bin goes through moveTo, which
 * repaints, tells a screen reader and emits currentBinChanged.
 */
#include "window/chart/bin_chart.h"

#include "window/chart/bin_chart_accessible.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vorlind {

namespace {

const QColor ActualFill(255, 128, 128); // salmon
const QColor ExpectedFill(0, 255, 255); // cyan
const QColor ActualSwatch(255, 128, 0); // orange
const QColor ExpectedLine(0, 128, 128); // dark cyan: a line must show on the window's colour
const QColor FlagMark(192, 0, 0);       // over a bin that stands out

constexpr int Margin = 6;            // pixels between the border and what is inside
constexpr int PairedBarsFrom = 6;    // a bin at least this wide gets a pair of bars
constexpr int BorderedBarsFrom = 12; // and at least this wide, bars with borders
constexpr int LabelGap = 8;          // pixels at least between two bin labels
constexpr int PageStep = 10;         // bins a Page Up or Page Down moves
constexpr int RingMargin = 3;        // pixels between a bin's bars and its ring

// Steps between labelled bins: 1, 2, 5, 10, 20, 25, 50, 100 ... the first
// that leaves `room` pixels a label.
[[nodiscard]] int labelStep(double binWidth, int room)
{
    // Worked: bins 7 pixels wide whose labels need 30 pixels try steps 1 (7 pixels), 2 (14) and 5
    // (35), and 35 is the first to reach 30, so every fifth bin is labelled.
    for (int scale = 1; scale <= 100'000; scale *= 10) {
        for (const int tenths : {10, 20, 25, 50}) {
            if (tenths == 25 && scale == 1)
                continue; // no step of two and a half
            const int step = tenths * scale / 10;
            if (binWidth * step >= room)
                return step;
        }
    }
    // Past a step of 500,000, the last one tried, this step leaves only the first bin labelled in
    // any chart of up to a million bins.
    return 1'000'000;
}

[[nodiscard]] QString percent(double share)
{
    // A share is a fraction, so 0.1234 shows as 12.3 %, with the locale's decimal sign.
    return BinChart::tr("%1 %", "a percentage").arg(QLocale().toString(share * 100, 'f', 1));
}

// z with two decimals and its direction's sign; one that rounds to zero has
// none.
[[nodiscard]] QString signedZ(double z)
{
    const QLocale locale;
    // Below 0.005 the value would print as 0.00 or -0.00, so plain zero is printed and no sign
    // shows.
    if (std::abs(z) < 0.005)
        return locale.toString(0.0, 'f', 2);
    return (z > 0 ? locale.positiveSign() : locale.negativeSign()) + locale.toString(std::abs(z), 'f', 2);
}

} // namespace

// Where everything stands for the chart's present size: the plot (bars stand
// on its bottom edge), the width of a bin's column and the scale.
struct BinChart::Geometry {
    QRect plot;
    // Fractional pixels per bin; columnLeft rounds each edge on its own, so the columns fill the
    // plot without adding up rounding errors.
    double binWidth = 0;
    // Zero when every share is zero, so every bar then stands on the floor.
    double pixelsPerShare = 0;
    int labelTop = 0;
    int labelStep = 1;

    // Worked: a 100-pixel plot with 3 bins has edges at 0, 33, 67 and 100, so the columns are 33,
    // 34 and 33 pixels wide, and columnLeft(count) is one past the plot's right edge.
    [[nodiscard]] int columnLeft(int bin) const { return plot.left() + static_cast<int>(std::lround(bin * binWidth)); }
};

BinChart::BinChart(QWidget* parent) : QWidget(parent)
{
    BinChartAccessible::install();
    // Click focus until setBins gives it bins; from then on Tab reaches it too.
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true); // for the pointing hand over a bin
    // paintBins fills the whole widget, so Qt need not clear it first; placeBins turns this off
    // while regions are placed.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

BinChart::~BinChart()
{
    BinChartAccessible::forgetItems(this, 0);
}

void BinChart::setBins(std::vector<ChartBin> bins)
{
    // A new set with as many bins as the last keeps the current bin; any other count puts it back
    // at the first, which emits no currentBinChanged.
    const bool sameCount = bins.size() == bins_.size();
    bins_ = std::move(bins);
    BinChartAccessible::forgetItems(this, binCount());
    if (!sameCount)
        current_ = 0;
    // The label widths must be measured again here, since geometryNow chooses the label step from
    // the widest one.
    measureLabels();
    // In the Tab order once there is something to read.
    setFocusPolicy(bins_.empty() ? Qt::ClickFocus : Qt::StrongFocus);
    update();
    QAccessibleEvent changed(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&changed);
    if (hasFocus())
        tellFocus();
}

// Keeps the widest label's width in pixels. geometryNow adds LabelGap to it to choose the label
// step, and it is measured again when the bins or the font change.
void BinChart::measureLabels()
{
    const QFontMetrics metrics(font());
    widestLabel_ = 0;
    for (const ChartBin& bin : bins_)
        widestLabel_ = std::max(widestLabel_, metrics.horizontalAdvance(bin.label));
}

void BinChart::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        measureLabels();
}

void BinChart::placeBins(std::vector<QRegion> bars)
{
    places_ = std::move(bars);
    // With regions placed, paintChart draws only the ring and no background, so the widget stops
    // claiming to be opaque; an empty vector brings back the chart's own bars.
    setAttribute(Qt::WA_OpaquePaintEvent, places_.empty());
    update();
}

void BinChart::setCaption(const QString& caption)
{
    // The caption is drawn at the top and is also the chart's accessible name, hence NameChanged.
    caption_ = caption;
    update();
    QAccessibleEvent changed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
}

void BinChart::setVerdict(const QString& verdict)
{
    // The verdict is not drawn: it is the tooltip away from any bin, the SVG's description, and
    // the accessible description.
    verdict_ = verdict;
    QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

void BinChart::setCurrentBin(int bin)
{
    // A bin out of range or already current is ignored, so nothing is emitted twice.
    if (bin < 0 || bin >= binCount() || bin == current_)
        return;
    moveTo(bin);
}

void BinChart::moveTo(int bin)
{
    // Callers check the range first. The repaint moves the ring, the focus event reaches a screen
    // reader only while the chart has focus, and the signal follows.
    current_ = bin;
    update();
    if (hasFocus())
        tellFocus();
    Q_EMIT currentBinChanged(bin);
}

void BinChart::tellFocus()
{
    if (bins_.empty())
        return;
    // Focus goes to the current bin's accessible item, not to the chart as a whole.
    QAccessibleEvent focus(BinChartAccessible::item(this, current_), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

std::int64_t BinChart::total() const noexcept
{
    // Summed in 64 bits afresh on each call; tooltips and spoken lines show it as "of N values".
    return std::accumulate(bins_.begin(), bins_.end(), std::int64_t{0},
                           [](std::int64_t sum, const ChartBin& bin) { return sum + bin.count; });
}

BinChart::Geometry BinChart::geometryNow() const
{
    const QFontMetrics metrics(font());
    Geometry g;
    const int lineHeight = metrics.height();
    // Caption, then the legend, then the plot, then the labels.
    const int top = Margin + lineHeight + Margin + lineHeight + Margin;
    g.labelTop = height() - Margin - lineHeight;
    g.plot = QRect(QPoint(Margin * 2, top), QPoint(width() - 1 - Margin * 2, g.labelTop - Margin / 2));
    // An empty chart divides by one, not by zero.
    const int count = std::max(1, binCount());
    g.binWidth = static_cast<double>(g.plot.width()) / count;
    double highest = 0;
    for (const ChartBin& bin : bins_)
        highest = std::max({highest, bin.actualShare, bin.expectedShare});
    // Room above the tallest bar for a flag's mark.
    const int room = std::max(1, g.plot.height() - Margin);
    // Worked: the plot from 50 to 275 is 226 pixels high, so room = 220; with 0.3 the highest
    // share, a share takes 733.3 pixels per unit and the tallest bar stops Margin pixels below the
    // plot's top.
    g.pixelsPerShare = highest > 0 ? room / highest : 0;
    g.labelStep = labelStep(g.binWidth, widestLabel_ + LabelGap);
    return g;
}

QRect BinChart::binRect(int bin) const
{
    if (bin < 0 || bin >= binCount())
        return {};
    // A bin with no region of its own gets an invalid rect, which hit-testing skips.
    if (!places_.empty())
        return static_cast<std::size_t>(bin) < places_.size() ? places_[static_cast<std::size_t>(bin)].boundingRect()
                                                              : QRect();
    const Geometry g = geometryNow();
    const int left = g.columnLeft(bin);
    const int right = std::max(left + 1, g.columnLeft(bin + 1));
    // A computed column takes the plot's full height, not just its bars, and is at least one pixel
    // wide.
    return {QPoint(left, g.plot.top()), QPoint(right - 1, g.plot.bottom())};
}

int BinChart::binAt(QPoint position) const
{
    if (bins_.empty())
        return -1;
    if (!places_.empty()) {
        // With regions, only a point inside a bin's region hits it.
        for (int bin = 0; bin < binCount(); ++bin)
            if (binRect(bin).isValid() && places_[static_cast<std::size_t>(bin)].contains(position))
                return bin;
        return -1;
    }
    const Geometry g = geometryNow();
    // Without regions the column counts from the plot's top down through the label row, so a click
    // on a label picks that label's bin.
    if (position.y() < g.plot.top() || position.y() > g.labelTop + QFontMetrics(font()).height() ||
        position.x() < g.plot.left() || position.x() > g.plot.right())
        return -1;
    // The columns' edges are rounded to pixels: from the estimate, to the
    // column whose edges hold the point.
    int bin = std::clamp(static_cast<int>((position.x() - g.plot.left()) / g.binWidth), 0, binCount() - 1);
    // Worked: a 100-pixel plot of 3 bins at offset 33 estimates 33/33.3 = 0.99, so bin 0, but
    // columnLeft(1) is 33, so the point belongs to bin 1.
    while (bin + 1 < binCount() && position.x() >= g.columnLeft(bin + 1))
        ++bin;
    while (bin > 0 && position.x() < g.columnLeft(bin))
        --bin;
    return bin;
}

int BinChart::columnAt(QPoint position) const
{
    // With regions, any height inside a bin's left and right edges counts, so a right-click above
    // a short bar still chooses it.
    if (places_.empty())
        return binAt(position);
    for (int bin = 0; bin < binCount(); ++bin) {
        const QRect bars = binRect(bin);
        if (bars.isValid() && position.x() >= bars.left() && position.x() <= bars.right())
            return bin;
    }
    return -1;
}

QString BinChart::binToolTip(int bin) const
{
    if (bin < 0 || bin >= binCount())
        return {};
    const ChartBin& b = bins_[static_cast<std::size_t>(bin)];
    // A bin's own tooltip replaces the built one whole.
    if (!b.toolTip.isEmpty())
        return b.toolTip;
    const QLocale locale;
    // Worked: a bin of 120 values out of 1,000 at shares 0.12 and 0.1 reads "12.0 % expected 10.0
    // %" on its second line, one fact to a line.
    QString text = b.label + u'\n';
    text += tr("%1 of %2 values").arg(locale.toString(b.count), locale.toString(total())) + u'\n';
    text += tr("Actual %1, expected %2").arg(percent(b.actualShare), percent(b.expectedShare)) + u'\n';
    text += tr("Expected count %1").arg(locale.toString(b.expectedCount, 'f', 1)) + u'\n';
    text += tr("z = %1").arg(signedZ(b.z));
    if (b.flagged)
        text += u'\n' + tr("Stands out from what was expected");
    return text;
}

QString BinChart::binLine(int bin) const
{
    if (bin < 0 || bin >= binCount())
        return {};
    const ChartBin& b = bins_[static_cast<std::size_t>(bin)];
    // A bin's own spoken line replaces the built one, which gives the same facts as the tooltip in
    // one sentence.
    if (!b.spokenLine.isEmpty())
        return b.spokenLine;
    const QLocale locale;
    QString line = tr("%1: actual %2, expected %3, %4 of %5 values, z = %6")
                       .arg(b.label, percent(b.actualShare), percent(b.expectedShare), locale.toString(b.count),
                            locale.toString(total()), signedZ(b.z));
    if (b.flagged)
        line += tr(", stands out");
    return line;
}

void BinChart::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    // The ring shows only while the chart has focus.
    paintChart(painter, hasFocus());
}

// Shared by the window, the copied picture and the SVG file; only the window asks for the ring, so
// no exported picture carries it.
void BinChart::paintChart(QPainter& painter, bool withRing) const
{
    if (places_.empty())
        paintBins(painter);
    if (withRing && !bins_.empty()) {
        // Around the current bin's bars, in the palette's highlight colour.
        QPen ring(palette().color(QPalette::Highlight), 2);
        ring.setJoinStyle(Qt::MiterJoin);
        painter.setPen(ring);
        painter.setBrush(Qt::NoBrush);
        const QRect around = binRect(current_).adjusted(-RingMargin, -RingMargin, RingMargin, RingMargin);
        // A 2-pixel pen straddles its path, so pulling the rect in by one pixel keeps the whole
        // stroke inside `around`.
        painter.drawRect(QRectF(around).adjusted(1, 1, -1, -1));
    }
}

void BinChart::paintBins(QPainter& painter) const
{
    const Geometry g = geometryNow();
    const QFontMetrics metrics(font());
    const QColor text = palette().color(QPalette::WindowText);
    painter.setFont(font());
    // Needed because the widget is marked opaque: nothing else clears what was painted before.
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(text);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));

    // A caption wider than the chart (a narrow pane, a large font) is cut
    // at its end with an ellipsis rather than at both edges; the whole of it
    // stays the chart's accessible name.
    const int captionWidth = width() - 2 * Margin;
    painter.drawText(QRect(Margin, Margin, captionWidth, metrics.height()), Qt::AlignHCenter,
                     metrics.elidedText(caption_, Qt::ElideRight, captionWidth));
    // The legend, right-aligned under the caption: a swatch and a word each.
    {
        const int y = Margin * 2 + metrics.height();
        const int swatch = metrics.ascent();
        int right = width() - Margin * 2;
        const auto entry = [&](const QString& word, const QColor& fill) {
            const int wordWidth = metrics.horizontalAdvance(word);
            painter.setPen(text);
            painter.drawText(QRect(right - wordWidth, y, wordWidth, metrics.height()), Qt::AlignLeft, word);
            // Entries are laid from right to left: past the word, half a margin and the swatch,
            // then two margins before the next entry, so Actual is rightmost.
            right -= wordWidth + Margin / 2 + swatch;
            painter.fillRect(QRect(right, y + (metrics.height() - swatch) / 2, swatch, swatch), fill);
            // One pixel smaller than the fill, so the border stays inside the swatch.
            painter.drawRect(QRect(right, y + (metrics.height() - swatch) / 2, swatch - 1, swatch - 1));
            right -= Margin * 2;
        };
        entry(tr("Actual"), ActualSwatch);
        entry(tr("Expected"), ExpectedFill);
    }

    const bool paired = g.binWidth >= PairedBarsFrom;
    const bool bordered = g.binWidth >= BorderedBarsFrom;
    const int floor = g.plot.bottom();
    // Worked: share 0.3 at 733.3 pixels per share stands 220 pixels above the floor.
    const auto barTop = [&](double share) { return floor - static_cast<int>(std::lround(share * g.pixelsPerShare)); };
    QPainterPath expectedLine;
    for (int i = 0; i < binCount(); ++i) {
        const ChartBin& bin = bins_[static_cast<std::size_t>(i)];
        const int left = g.columnLeft(i);
        const int right = std::max(left + 1, g.columnLeft(i + 1));
        const int width = right - left;
        QRect actualBar;
        if (paired) {
            // As the form draws its digits: the expected bar, and the actual
            // bar in front of it a little to the right.
            const int barWidth = std::max(2, width * 45 / 100);
            const QRect expectedBar(QPoint(left + width / 10, barTop(bin.expectedShare)),
                                    QPoint(left + width / 10 + barWidth - 1, floor));
            actualBar = QRect(QPoint(right - width / 10 - barWidth, barTop(bin.actualShare)),
                              QPoint(right - width / 10 - 1, floor));
            painter.fillRect(expectedBar, ExpectedFill);
            if (bordered) {
                painter.setPen(text);
                painter.drawRect(expectedBar.adjusted(0, 0, -1, -1));
            }
        } else {
            // A column too narrow for a pair is filled by the actual bar, and the expected shares
            // become one line through the columns' centres, drawn after every bar so it lies on
            // top.
            actualBar = QRect(QPoint(left, barTop(bin.actualShare)), QPoint(right - 1, floor));
            const QPointF point(left + width / 2.0, barTop(bin.expectedShare));
            if (i == 0)
                expectedLine.moveTo(point);
            else
                expectedLine.lineTo(point);
        }
        // A zero share still gives a one-pixel rect whose top is the floor; the share test leaves
        // it undrawn.
        if (actualBar.height() > 0 && bin.actualShare > 0) {
            painter.fillRect(actualBar, ActualFill);
            if (bordered) {
                painter.setPen(text);
                painter.drawRect(actualBar.adjusted(0, 0, -1, -1));
            }
        }
        if (bin.flagged) {
            // A small mark over the taller of the bin's two heights.
            const int top = std::min(barTop(bin.actualShare), barTop(bin.expectedShare));
            // Worked: a 20-pixel column gets a 6-pixel mark (20/3 = 6, at most Margin), a 4-pixel
            // column a 2-pixel one; it sits one pixel above the higher bar.
            const int mark = std::clamp(width / 3, 2, Margin);
            const int centre = left + width / 2;
            painter.fillRect(QRect(centre - mark / 2, top - mark - 1, std::max(mark, 1), mark), FlagMark);
        }
    }
    if (!paired && !expectedLine.isEmpty()) {
        // Antialiasing is kept to the line; restore stops it from reaching the baseline and the
        // labels.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ExpectedLine, 2));
        painter.drawPath(expectedLine);
        painter.restore();
    }
    painter.setPen(text);
    painter.drawLine(g.plot.left(), floor, g.plot.right(), floor);

    // The labels, centred under their columns, every labelStep-th bin.
    for (int i = 0; i < binCount(); i += g.labelStep) {
        // Each label is centred between its column's edges, however the rounding shared the pixels
        // out.
        const int centre = (g.columnLeft(i) + g.columnLeft(i + 1)) / 2;
        const QString& label = bins_[static_cast<std::size_t>(i)].label;
        const int labelWidth = metrics.horizontalAdvance(label);
        // Two pixels wider than the measured text, so centring rounds without cutting its ends.
        painter.drawText(QRect(centre - labelWidth / 2 - 1, g.labelTop, labelWidth + 2, metrics.height()),
                         Qt::AlignHCenter, label);
    }
}

QImage BinChart::picture() const
{
    const qreal ratio = devicePixelRatioF();
    // Sized in device pixels, with the ratio set, so a copy from a high-density screen is as sharp
    // as the window.
    QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    paintChart(painter, false);
    painter.end();
    return image;
}

void BinChart::paintPicture(QPainter& painter) const
{
    // Into the caller's painter, without the focus ring.
    paintChart(painter, false);
}

bool BinChart::savePicture(const QString& path, QString* reason) const
{
    // QSaveFile writes to a temporary file and replaces `path` only on commit, so a failed save
    // leaves an existing file as it was.
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    // Any other suffix is written as PNG.
    if (written && path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QSvgGenerator drawing;
        drawing.setOutputDevice(&file);
        drawing.setSize(size());
        drawing.setViewBox(rect());
        drawing.setResolution(96); // a pixel of the window is a pixel of a browser's
        // Escaped because the title and the description go into the SVG's XML as they are.
        drawing.setTitle(caption_.toHtmlEscaped());
        drawing.setDescription(verdict_.toHtmlEscaped());
        QPainter painter;
        written = painter.begin(&drawing);
        if (written) {
            paintChart(painter, false);
            written = painter.end();
        }
    } else if (written) {
        written = picture().save(&file, "PNG");
    }
    // A full disk shows when the buffered bytes are flushed.
    written = written && file.flush() && file.commit();
    if (!written && reason != nullptr)
        *reason = file.errorString();
    if (!written)
        file.cancelWriting();
    return written;
}

void BinChart::copyPicture() const
{
    QApplication::clipboard()->setImage(picture());
}

QSize BinChart::sizeHint() const
{
    return {480, 300};
}

QSize BinChart::minimumSizeHint() const
{
    return {160, 120};
}

bool BinChart::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int bin = binAt(help->pos());
        if (bin >= 0)
            QToolTip::showText(help->globalPos(), binToolTip(bin), this, binRect(bin));
        else if (!verdict_.isEmpty())
            QToolTip::showText(help->globalPos(), verdict_, this);
        else
            QToolTip::hideText();
        // Handled here in every case, so no tooltip of the base class shows.
        return true;
    }
    if (event->type() == QEvent::MouseMove) {
        const auto* move = static_cast<QMouseEvent*>(event);
        if (binAt(move->position().toPoint()) >= 0)
            setCursor(Qt::PointingHandCursor);
        else
            unsetCursor();
    }
    // Claim Ctrl+C before any shortcut of the window does.
    if (event->type() == QEvent::ShortcutOverride && !bins_.empty() &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void BinChart::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy) && !bins_.empty()) {
        Q_EMIT copyRequested();
        return;
    }
    // The keypad modifier is dropped, so the keypad's digits work as the main row's.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    // Worked: Ctrl+3 makes bin 2 current and activates it; a digit past the last bin goes to the
    // base class.
    if (modifiers == Qt::ControlModifier && key >= Qt::Key_1 && key <= Qt::Key_9) {
        const int bin = key - Qt::Key_1;
        if (bin >= binCount())
            return QWidget::keyPressEvent(event);
        moveTo(bin);
        Q_EMIT binActivated(bin);
        return;
    }
    if (key == Qt::Key_Menu || (key == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
        if (bins_.empty())
            return QWidget::keyPressEvent(event);
        openMenuFromKeyboard(current_);
        return;
    }
    // Movement takes no modifier, so Ctrl+Left and the like go on to the parent.
    if (modifiers != Qt::NoModifier || bins_.empty())
        return QWidget::keyPressEvent(event);
    int to = current_;
    switch (key) {
    case Qt::Key_Left:
        to = current_ - 1;
        break;
    case Qt::Key_Right:
        to = current_ + 1;
        break;
    case Qt::Key_PageUp:
        to = current_ - PageStep;
        break;
    case Qt::Key_PageDown:
        to = current_ + PageStep;
        break;
    case Qt::Key_Home:
        to = 0;
        break;
    case Qt::Key_End:
        to = binCount() - 1;
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        Q_EMIT binActivated(current_);
        return;
    default:
        return QWidget::keyPressEvent(event);
    }
    // At either end the bin stays, and is not said again.
    to = std::clamp(to, 0, binCount() - 1);
    if (to != current_)
        moveTo(to);
}

void BinChart::mousePressEvent(QMouseEvent* event)
{
    // A click needs the press and the release on the same bin.
    pressedBin_ = event->button() == Qt::LeftButton ? binAt(event->position().toPoint()) : -1;
    QWidget::mousePressEvent(event);
}

void BinChart::mouseReleaseEvent(QMouseEvent* event)
{
    const int bin = event->button() == Qt::LeftButton ? binAt(event->position().toPoint()) : -1;
    // exchange clears the pressed bin, so a later release without a press of its own is no click.
    const bool click = bin >= 0 && bin == std::exchange(pressedBin_, -1);
    if (!click)
        return QWidget::mouseReleaseEvent(event);
    // The keys go on from the bin clicked.
    if (bin != current_)
        moveTo(bin);
    Q_EMIT binActivated(bin);
}

void BinChart::contextMenuEvent(QContextMenuEvent* event)
{
    if (bins_.empty())
        return event->ignore(); // nothing to copy yet
    if (event->reason() == QContextMenuEvent::Keyboard) {
        openMenuFromKeyboard(current_);
        return;
    }
    // The ring goes to the bin the menu is for.
    const int bin = columnAt(event->pos());
    if (bin >= 0 && bin != current_)
        moveTo(bin);
    // `bin` is -1 when the point is in no column; the menu still opens, with no bin.
    showMenu(event->globalPos(), bin, false);
}

void BinChart::openMenuFromKeyboard(int bin)
{
    // With no bin the menu opens at the chart's centre.
    const QPoint at = bin >= 0 ? binRect(bin).center() : rect().center();
    showMenu(mapToGlobal(at), bin, true);
}

void BinChart::showMenu(QPoint globalPosition, int bin, bool fromKeyboard)
{
    QMenu menu(this);
    // The key is shown, not given to the item: the chart's own key does it.
    menu.addAction(tr("Copy Chart") + u'\t' + QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText), this,
                   &BinChart::copyRequested);
    menu.addAction(tr("Save Chart As..."), this, &BinChart::saveRequested);
    // Receivers may add items to `menu` before it opens; it lives only for this call, since exec
    // waits until it closes.
    Q_EMIT menuOpening(&menu, bin, fromKeyboard);
    menu.exec(globalPosition);
}

void BinChart::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
    // Regaining focus repaints with the ring and says the current bin again.
    tellFocus();
}

void BinChart::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // Repainted without the ring.
    update();
}

} // namespace vorlind
