/*
 * Writes the chart, its table and its report to files. Each save...As asks for a path through
 * askPath, and each save...To hands writeWhole a lambda that writes the bytes into a QSaveFile.
 * writeWhole emits saved or failed and, on success, moves folder_, where the next dialog opens.
 * setSource sets the folder and, through suggestedName, the names the dialogs offer.
 */
#include "window/chart_saving.h"

#include "report/table_csv.h"
#include "window/chart_details.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QWidget>

#include <string>

namespace vorlind {

namespace {

[[nodiscard]] bool isSvgPath(const QString& path)
{
    return path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive);
}

[[nodiscard]] bool writeBytes(QIODevice& file, const QByteArray& bytes)
{
    return file.write(bytes) == bytes.size();
}

// The extensions a dialog's filters name: "PNG picture (*.png)" gives png.
[[nodiscard]] QStringList extensionsIn(const QString& filters)
{
    static const QRegularExpression pattern(QStringLiteral(R"(\*\.(\w+))"));
    QStringList found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(filters))
        found << match.captured(1).toLower();
    return found;
}

} // namespace

// Until a source or a save moves folder_, the dialogs start in the home folder.
ChartSaving::ChartSaving(QWidget* window, const ChartDetails* details)
    : QObject(window), window_(window), details_(details), folder_(QDir::homePath())
{
}

char ChartSaving::tableDelimiter(const QLocale& locale)
{
    // A locale whose decimal point is a comma gets ';', so "1,5" stays one cell; a locale with a
    // decimal point gets ','.
    return locale.decimalPoint() == QStringLiteral(",") ? ';' : ',';
}

bool ChartSaving::saveChartTo(const QString& path)
{
    // Any path not ending in .svg, .jpg included, is written as PNG.
    if (!isSvgPath(path)) {
        const QImage image = details_->chartImage();
        // The picture is made before the file opens, so the lambda only encodes it.
        return writeWhole(path, tr("chart saved"), [&](QIODevice& file) { return image.save(&file, "PNG"); });
    }
    return writeWhole(path, tr("chart saved"), [&](QIODevice& file) {
        const QSize size = details_->chartSize();
        QSvgGenerator drawing;
        drawing.setOutputDevice(&file);
        drawing.setSize(size);
        drawing.setViewBox(QRect(QPoint(), size));
        drawing.setResolution(96); // a pixel of the window is a pixel of a browser's

        drawing.setTitle(QStringLiteral("Vorlind"));
        // Written into the XML as it is given: "p < 0.001" must be escaped.
        drawing.setDescription(details_->reportText().toHtmlEscaped());
        QPainter painter;
        // A painter that cannot begin on the generator fails the write, so writeWhole reports it
        // and keeps any earlier file.
        if (!painter.begin(&drawing))
            return false;
        details_->paintChart(painter);
        return painter.end();
    });
}

bool ChartSaving::saveTableTo(const QString& path)
{
    // The Copy Table text, turned from tab-separated cells into CSV with the locale's delimiter.
    const std::string csv = csvFromTabSeparated(details_->tableText().toStdString(), tableDelimiter(QLocale()));
    // The mark tells spreadsheets the file is UTF-8 (the header holds a per-mille sign).
    const QByteArray bytes = QByteArrayLiteral("\xEF\xBB\xBF") + QByteArray::fromStdString(csv);
    return writeWhole(path, tr("table saved"), [&](QIODevice& file) { return writeBytes(file, bytes); });
}

bool ChartSaving::saveReportTo(const QString& path)
{
    const QByteArray bytes = details_->reportText().toUtf8();
    return writeWhole(path, tr("report saved"), [&](QIODevice& file) { return writeBytes(file, bytes); });
}

void ChartSaving::saveChartAs()
{
    const QString path = askPath(tr("Save Chart As"), suggestedName(tr("chart")) + QStringLiteral(".png"),
                                 tr("PNG picture (*.png)") + QStringLiteral(";;") + tr("SVG drawing (*.svg)"));
    if (!path.isEmpty())
        saveChartTo(path);
}

void ChartSaving::saveTableAs()
{
    const QString path = askPath(tr("Save Table As"), suggestedName(tr("table")) + QStringLiteral(".csv"),
                                 tr("Comma-separated values (*.csv)"));
    if (!path.isEmpty())
        saveTableTo(path);
}

void ChartSaving::saveReportAs()
{
    const QString path =
        askPath(tr("Save Report As"), suggestedName(tr("report")) + QStringLiteral(".txt"), tr("Plain text (*.txt)"));
    if (!path.isEmpty())
        saveReportTo(path);
}

void ChartSaving::addMenuItems(QMenu* menu)
{
    // The key is shown, not given to the item: the window's own key does it.
    const auto add = [&](const QString& caption, const QKeySequence& key, void (ChartSaving::*save)()) {
        // The tab puts the key's text in the menu's shortcut column.
        menu->addAction(caption + u'\t' + key.toString(QKeySequence::NativeText), this, save);
    };
    add(tr("Save Chart As..."), SaveChartKey, &ChartSaving::saveChartAs);
    add(tr("Save Table As..."), SaveTableKey, &ChartSaving::saveTableAs);
    add(tr("Save Report As..."), SaveReportKey, &ChartSaving::saveReportAs);
}

bool ChartSaving::writeWhole(const QString& path, const QString& what, const std::function<bool(QIODevice&)>& write)
{
    QSaveFile file(path);
    QString reason;
    // A full disk shows when the buffered bytes are flushed; the reason is
    // taken then, as commit() forgets it.
    if (!file.open(QIODevice::WriteOnly) || !write(file) || !file.flush())
        reason = file.errorString();
    else if (!file.commit())
        reason = file.errorString();
    // Only a success moves folder_, so the next dialog opens where this file went.
    if (reason.isEmpty()) {
        folder_ = QFileInfo(path).absolutePath();
        Q_EMIT saved(what);
        return true;
    }
    file.cancelWriting(); // the temporary file goes; any earlier file stays as it was
    Q_EMIT failed(tr("Cannot save %1: %2.").arg(QDir::toNativeSeparators(path), reason));
    return false;
}

void ChartSaving::setSource(const QString& path)
{
    if (path == source_)
        return; // a save elsewhere since is where the next one starts
    source_ = path;
    if (!path.isEmpty())
        folder_ = QFileInfo(path).absolutePath();
}

QString ChartSaving::suggestedName(const QString& what) const
{
    // With no source the name is the plain word; "/data/ledger.txt" gives "ledger-chart", and
    // completeBaseName keeps inner dots, so "q1.ledger.txt" gives "q1.ledger-chart".
    if (source_.isEmpty())
        return what;
    return QFileInfo(source_).completeBaseName() + u'-' + what;
}

QString ChartSaving::askPath(const QString& title, const QString& name, const QString& filters)
{
    QString chosenFilter;
    // The dialog starts in folder_ with the suggested name, and chosenFilter receives the filter
    // the user picked.
    QString path = QFileDialog::getSaveFileName(window_, title, QDir(folder_).filePath(name), filters, &chosenFilter);
    if (path.isEmpty())
        return path;
    // A name ending in none of the filters' extensions gets the chosen filter's: "results" with
    // the SVG filter becomes "results.svg", and "results.jpg" with the PNG filter becomes
    // "results.jpg.png".
    if (!extensionsIn(filters).contains(QFileInfo(path).suffix().toLower())) {
        const QStringList chosen = extensionsIn(chosenFilter);
        path += u'.' + (chosen.isEmpty() ? extensionsIn(filters).front() : chosen.front());
    }
    return path;
}

} // namespace vorlind
