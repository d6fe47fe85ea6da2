/*
 * A separate window that analyses every tab-separated column of the main text box and lists the
 * columns in a sortable table. analyseText copies the text and reads it on a QThread, with a
 * delayed progress dialog and a cancel flag; the thread's finish is queued back to finishAnalysis,
 * which hands the result to showColumns. Text box revisions mark the table as stale after an edit,
 * and chooseRow emits columnChosen. Copy and Save write the table or the report in the view's
 * current order, and QSettings keeps the window's geometry.
 */
#include "window/columns/columns_window.h"

#include "report/table_csv.h"
#include "window/announcer.h"
#include "window/chart_saving.h"
#include "window/columns/columns_model.h"
#include "window/columns/columns_texts.h"
#include "window/columns/shares_delegate.h"
#include "window/columns/text_columns.h"
#include "window/forms/message_box.h"
#include "window/textbox/text_box.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressDialog>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace vorlind {

namespace {

// A quick analysis shows no dialog at all.
constexpr int ProgressDelayMs = 400;

// Where the window's size is kept between runs.
[[nodiscard]] QSettings settings()
{
    return QSettings(QSettings::UserScope, QStringLiteral("Vorlind"), QStringLiteral("Vorlind"));
}
const QString GeometryKey = QStringLiteral("ColumnsWindow/geometry");

[[nodiscard]] bool hasTab(const QString& text)
{
    // A quick check before any thread starts: a text with no tab has no columns to read.
    return QStringView(text).contains(u'\t');
}

} // namespace

ColumnsWindow::ColumnsWindow(const textbox::TextBox* text, QWidget* owner)
    : QWidget(owner, Qt::Window), text_(text), owner_(owner), folder_(QDir::homePath())
{
    setObjectName(QStringLiteral("ColumnsWindow"));
    setWindowTitle(tr("Columns"));
    layOutControls();
    addCommands();
    connect(text_, &textbox::TextBox::textChanged, this, &ColumnsWindow::textChanged);

    const QFontMetrics metrics = fontMetrics();
    // The font-based default size holds until restoreGeometry brings back a saved one; sized_ then
    // tells showColumns not to widen the window.
    resize(110 * metrics.averageCharWidth(), 22 * metrics.height());
    sized_ = restoreGeometry(settings().value(GeometryKey).toByteArray());
}

ColumnsWindow::~ColumnsWindow()
{
    // The reading thread's function uses this window, so a reading still running is cancelled and
    // waited for before the window goes.
    if (reader_ != nullptr) {
        cancelled_ = true;
        reader_->wait();
        delete reader_;
    }
    // A window still shown keeps its size here; closeEvent keeps it when the window is closed
    // first.
    if (isVisible())
        settings().setValue(GeometryKey, saveGeometry());
}

// From the top: the note that the text changed, what the table is, the
// table, and the commands as buttons.
void ColumnsWindow::layOutControls()
{
    staleNote_ = new QLabel(this);
    staleNote_->setObjectName(QStringLiteral("StaleNote"));
    staleNote_->setWordWrap(true);
    staleNote_->setText(tr("The text has changed since: this table is of the text before. Press F5 to analyse it "
                           "again."));
    staleNote_->setFrameShape(QFrame::StyledPanel);
    staleNote_->hide();

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("Summary"));
    summary_->setWordWrap(true);

    model_ = new ColumnsModel(this);
    sorted_ = new QSortFilterProxyModel(this);
    sorted_->setSourceModel(model_);
    // The proxy sorts on SortRole, so figures sort as numbers rather than as their texts.
    sorted_->setSortRole(ColumnsModel::SortRole);
    table_ = new QTableView(this);
    table_->setObjectName(QStringLiteral("ColumnsTable"));
    table_->setAccessibleName(tr("Columns"));
    table_->setModel(sorted_);
    table_->setItemDelegateForColumn(ColumnsModel::Shares, new SharesDelegate(table_));
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setTabKeyNavigation(false); // Tab goes on to the buttons
    table_->setSortingEnabled(true);
    // A descending MAD sort puts the column furthest from the law first.
    table_->sortByColumn(ColumnsModel::Mad, Qt::DescendingOrder); // worst first
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    summary_->setBuddy(table_);
    // activated comes from Enter or a double-click, as the platform gives it.
    connect(table_, &QTableView::activated, this, &ColumnsWindow::chooseRow);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(staleNote_);
    layout->addWidget(summary_);
    layout->addWidget(table_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("Buttons"));
    layout->addLayout(buttons);
}

// Each command is an action with its key, on a button and on the table's
// menu (Shift+F10, the Menu key).
void ColumnsWindow::addCommands()
{
    // Found by the object name set in layOutControls, which has to run first.
    auto* buttons = findChild<QHBoxLayout*>(QStringLiteral("Buttons"));
    const auto command = [&](const char* name, const QString& caption, const QKeySequence& key, auto slot) {
        auto* action = new QAction(caption, this);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(key);
        // The keys work anywhere in this window but not in the main one.
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, slot);
        addAction(action);
        // Also added to the table, which shows its actions as a context menu.
        table_->addAction(action);
        auto* button = new QToolButton(this);
        button->setDefaultAction(action);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setFocusPolicy(Qt::StrongFocus);
        buttons->addWidget(button);
        return action;
    };
    command("CopyTable", tr("Copy Table"), QKeySequence::Copy, &ColumnsWindow::copyTable);
    command("SaveTable", tr("Save Table As..."), ChartSaving::SaveTableKey, &ColumnsWindow::saveTableAs);
    command("CopyReport", tr("Copy Report"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
            &ColumnsWindow::copyReport);
    command("SaveReport", tr("Save Report As..."), ChartSaving::SaveReportKey, &ColumnsWindow::saveReportAs);
    // The stretch pushes Analyse Again and Close to the right end.
    buttons->addStretch();
    command("AnalyseAgain", tr("Analyse Again"), QKeySequence::Refresh, &ColumnsWindow::analyseText);
    command("Close", tr("Close"), QKeySequence(Qt::Key_Escape), &QWidget::close);
    table_->setContextMenuPolicy(Qt::ActionsContextMenu);
    announcer_ = new Announcer(this);
}

void ColumnsWindow::analyseText()
{
    if (isAnalysing())
        return;
    const QString text = text_->text(); // shared: an edit meanwhile makes the box a copy of its own
    // Messages and the progress dialog show over this window once it is visible, and over the
    // owner before that.
    QWidget* over = isVisible() ? static_cast<QWidget*>(this) : owner_;
    if (!hasTab(text)) {
        forms::showMessage(over, tr("No columns: the text has no tab-separated cells"));
        return;
    }
    cancelled_ = false;
    // The revision being read is kept, so a table made from it can be marked stale if the text
    // changes in the meantime.
    readingRevision_ = text_->revision();
    progress_ = new QProgressDialog(tr("Analysing every column..."), tr("Cancel"), 0, 100, over);
    progress_->setWindowModality(Qt::WindowModal);
    progress_->setMinimumDuration(ProgressDelayMs);
    // With auto close and auto reset off, reaching 100 neither hides nor resets the dialog;
    // finishAnalysis hides it.
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    connect(progress_, &QProgressDialog::canceled, this, [this] { cancelled_ = true; });
    progress_->setValue(0); // starts the wait before it shows

    // The thread's function stores its result in result_, which is read only after finished and
    // wait().
    reader_ = QThread::create([this, text] {
        result_ = std::make_unique<TextColumns>(columnsOfText(text, [this](double done) {
            // The callback runs on the reading thread: 0.437 done gives 43, which a queued call
            // hands to the dialog on the window's thread.
            const int percent = static_cast<int>(done * 100);
            QMetaObject::invokeMethod(
                this,
                [this, percent] {
                    if (progress_ != nullptr && !cancelled_)
                        progress_->setValue(percent);
                },
                Qt::QueuedConnection);
            return !cancelled_; // a cancel stops the reading within a piece
        }));
    });
    // Queued, so finishAnalysis runs on the window's thread although finished is emitted from the
    // reading thread.
    connect(reader_, &QThread::finished, this, &ColumnsWindow::finishAnalysis, Qt::QueuedConnection);
    reader_->start();
}

void ColumnsWindow::finishAnalysis()
{
    if (reader_ == nullptr)
        return;
    // Waiting ensures the thread's function has returned before result_ is read and the thread is
    // deleted.
    reader_->wait();
    delete reader_;
    reader_ = nullptr;
    if (progress_ != nullptr) {
        // Disconnected first, so nothing from the dialog reaches this window once it is going.
        progress_->disconnect(this);
        progress_->hide();
        progress_->deleteLater(); // this may run inside its own setValue()
        progress_ = nullptr;
    }
    // Moved out, so result_ is empty for the next reading.
    std::unique_ptr<TextColumns> result = std::move(result_);
    // A cancelled reading shows nothing, not even a message.
    if (cancelled_ || result == nullptr)
        return;
    if (!result->hasCells) {
        forms::showMessage(isVisible() ? static_cast<QWidget*>(this) : owner_,
                           tr("No columns: the text has no tab-separated cells"));
        return;
    }
    // Only a shown result moves shownRevision_, so the stale note compares the text with what the
    // table shows.
    shownRevision_ = readingRevision_;
    showColumns(std::move(*result));
}

void ColumnsWindow::showColumns(TextColumns columns)
{
    // The count is taken before the columns are moved into the model.
    const auto count = static_cast<int>(columns.columns.size());
    model_->setColumns(std::move(columns.columns));
    table_->resizeColumnsToContents();
    staleNote_->setVisible(text_->revision() != shownRevision_);
    summary_->setText(tr("%n columns, the worst first when sorted by MAD. Enter or a double-click analyses a "
                         "column in the main window.",
                         nullptr, count));
    // Row 0 of the proxy is the first row in sorted order, not the first column of the text.
    table_->setCurrentIndex(sorted_->index(0, 0));
    if (!sized_) {
        // The first time, wide enough for every figure, as the screen allows.
        sized_ = true;
        // The widths of all columns, the scroll bar, both frame edges and the margins: the width
        // that shows every figure.
        const int wide = table_->horizontalHeader()->length() + table_->verticalScrollBar()->sizeHint().width() +
            2 * table_->frameWidth() + layout()->contentsMargins().left() + layout()->contentsMargins().right();
        const QScreen* screen = owner_->screen();
        // At most nine tenths of the screen's width, 1728 on a 1920-pixel screen, and never
        // narrower than the window already is.
        const int most = screen != nullptr ? screen->availableGeometry().width() * 9 / 10 : wide;
        resize(std::max(width(), std::min(wide, most)), height());
    }
    show();
    raise();
    activateWindow();
    table_->setFocus();
    // The count is announced for screen readers once the table is shown.
    announcer_->say(tr("%n columns analysed", nullptr, count));
}

// After an edit, a paste or a new file the table stays, marked as the text's
// before.
void ColumnsWindow::textChanged()
{
    // Before any table has been shown, the note stays hidden.
    if (model_->rowCount() > 0)
        staleNote_->setVisible(text_->revision() != shownRevision_);
}

void ColumnsWindow::chooseRow(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // A proxy index reads its data from the source model, so the sorted row gives its own column's
    // cell index.
    Q_EMIT columnChosen(static_cast<qsizetype>(index.data(ColumnsModel::CellIndexRole).toULongLong()));
}

QString ColumnsWindow::tableText() const
{
    std::vector<const ColumnFigures*> shown;
    // Rows in the view's sorted order, each mapped back to the model's row.
    for (int row = 0; row < sorted_->rowCount(); ++row)
        shown.push_back(&model_->column(sorted_->mapToSource(sorted_->index(row, 0)).row()));
    return ColumnsTexts().table(shown);
}

QString ColumnsWindow::reportText() const
{
    std::vector<const ColumnFigures*> shown;
    for (int row = 0; row < sorted_->rowCount(); ++row)
        shown.push_back(&model_->column(sorted_->mapToSource(sorted_->index(row, 0)).row()));
    return ColumnsTexts().report(shown);
}

void ColumnsWindow::copyTable()
{
    QApplication::clipboard()->setText(tableText());
    announcer_->say(tr("table copied"));
}

void ColumnsWindow::copyReport()
{
    QApplication::clipboard()->setText(reportText());
    announcer_->say(tr("report copied"));
}

void ColumnsWindow::saveTableAs()
{
    const QString path =
        askPath(tr("Save Table As"), tr("columns") + QStringLiteral(".csv"), tr("Comma-separated values (*.csv)"));
    if (path.isEmpty())
        return;
    // The same delimiter as the chart's table: ';' where the locale writes a decimal comma.
    const std::string csv = csvFromTabSeparated(tableText().toStdString(), ChartSaving::tableDelimiter(QLocale()));
    // The mark tells spreadsheets the file is UTF-8 (names may be any script).
    saveWhole(path, QByteArrayLiteral("\xEF\xBB\xBF") + QByteArray::fromStdString(csv), tr("table saved"));
}

void ColumnsWindow::saveReportAs()
{
    const QString path =
        askPath(tr("Save Report As"), tr("columns") + QStringLiteral(".txt"), tr("Plain text (*.txt)"));
    if (!path.isEmpty())
        saveWhole(path, reportText().toUtf8(), tr("report saved"));
}

// Whole or not at all: an earlier file stays as it was when the save fails.
void ColumnsWindow::saveWhole(const QString& path, const QByteArray& bytes, const QString& what)
{
    QSaveFile file(path);
    QString reason;
    // Flushing before commit catches a full disk while errorString still holds the reason.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        reason = file.errorString();
    else if (!file.commit())
        reason = file.errorString();
    if (!reason.isEmpty()) {
        file.cancelWriting();
        forms::showMessage(this, tr("Cannot save %1: %2.").arg(QDir::toNativeSeparators(path), reason));
        return;
    }
    // Only a success moves folder_, where the next dialog opens.
    folder_ = QFileInfo(path).absolutePath();
    announcer_->say(what);
}

QString ColumnsWindow::askPath(const QString& title, const QString& name, const QString& filter)
{
    QString path = QFileDialog::getSaveFileName(this, title, QDir(folder_).filePath(name), filter);
    // Only a name with no extension gets the suggested one: "summary" becomes "summary.csv", and
    // "summary.txt" stays as typed.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += u'.' + QFileInfo(name).suffix();
    return path;
}

void ColumnsWindow::closeEvent(QCloseEvent* event)
{
    // Saved on every close, since the destructor saves the geometry only for a window still
    // visible.
    settings().setValue(GeometryKey, saveGeometry());
    QWidget::closeEvent(event);
}

} // namespace vorlind
