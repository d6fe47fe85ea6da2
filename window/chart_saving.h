#pragma once

#include <QKeySequence>
#include <QObject>
#include <QString>

#include <functional>

class QIODevice;
class QLocale;
class QMenu;
class QWidget;

namespace vorlind {

class ChartDetails;

// Keeping the chart's results in files: the chart as a picture (PNG) or a
// drawing (SVG), the table as comma-separated values, the report as plain
// text. Each "Save ... As" asks for a path with a file dialog; each
// save...To(path) writes without asking.
//
// A file is written whole or not at all: into a temporary file beside it
// that takes its name only once everything is written, so a failed save
// (no permission, a full disk) leaves any earlier file as it was and no new
// one. It writes to no control: it says saved() or failed() with a message
// naming the path and the reason, and the window shows or says it.
class ChartSaving : public QObject {
    Q_OBJECT

public:
    // The dialogs show over `window`; the figures and the chart come from
    // `details`.
    ChartSaving(QWidget* window, const ChartDetails* details);

    // PNG, or SVG when the path ends in .svg (in any case).
    bool saveChartTo(const QString& path);
    // UTF-8 with a byte-order mark, the cells of Copy Table joined by the
    // locale's list delimiter (tableDelimiter()).
    bool saveTableTo(const QString& path);
    // The report as Copy Report gives it, UTF-8.
    bool saveReportTo(const QString& path);

    // The file the analysed text came from: the dialogs start in its folder
    // with names from it (ledger-report.txt); none, and they start where the
    // last file was saved, with plain names (report.txt).
    void setSource(const QString& path);

    void saveChartAs();
    void saveTableAs();
    void saveReportAs();

    // Save Chart As..., Save Table As... and Save Report As..., with their keys.
    void addMenuItems(QMenu* menu);
    // The keys, for the window to give them once there is a chart.
    static inline const QKeySequence SaveChartKey{Qt::CTRL | Qt::Key_S};
    static inline const QKeySequence SaveTableKey{Qt::CTRL | Qt::SHIFT | Qt::Key_S};
    static inline const QKeySequence SaveReportKey{Qt::CTRL | Qt::SHIFT | Qt::Key_R};

    // `;` where the locale writes a decimal comma, as spreadsheets there
    // expect; else `,`.
    [[nodiscard]] static char tableDelimiter(const QLocale& locale);

Q_SIGNALS:
    // What was saved, in words ("chart saved").
    void saved(const QString& what);
    // Why not: the path and the reason.
    void failed(const QString& message);

private:
    bool writeWhole(const QString& path, const QString& what, const std::function<bool(QIODevice&)>& write);
    // Asks for a path, suggesting `name` in the folder last saved to; the
    // extension follows the filter chosen when the name has none of them.
    [[nodiscard]] QString askPath(const QString& title, const QString& name, const QString& filters);
    // "report" as "ledger-report" after the source's name.
    [[nodiscard]] QString suggestedName(const QString& what) const;

    QWidget* window_;
    const ChartDetails* details_;
    QString folder_; // where the last file was saved, or the source's folder
    QString source_;
};

} // namespace vorlind
