/*
 * Holds one DigitTestPage per test plus a DuplicatesPage as tabs, under a status line that says
 * what was analysed. setAnalysed marks the count stale. count() then runs while the window shows:
 * at once for a small text, or on a QThread with a progress dialog for a big one. counted() either
 * applies the result or, on a cancel, goes back to what was shown before. analysed_ is what was
 * asked for, counting_ is what is being counted and shown_ is what the pages show;
 * shownPartChanged passes shown_'s ranges on. Menus, copies and saves act on the current tab and
 * do nothing until a count exists.
 */
#include "window/digittests/digit_tests_window.h"

#include "analysis/digit_tests/bin_fit.h"
#include "report/table_csv.h"
#include "textmodel/utf16_view.h"
#include "window/announcer.h"
#include "window/chart/bin_chart.h"
#include "window/chart_saving.h"
#include "window/digittests/digit_test_page.h"
#include "window/digittests/digit_test_wording.h"
#include "window/digittests/duplicates_page.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QSaveFile>
#include <QSettings>
#include <QShortcut>
#include <QStringView>
#include <QTabWidget>
#include <QTableView>
#include <QThread>
#include <QVBoxLayout>

#include <string_view>
#include <utility>

namespace vorlind {

namespace {

// Counted on the event thread below this many code units (a few
// milliseconds); above it, on a thread of its own.
constexpr qsizetype BigText = 4 * 1024 * 1024;

// The window's size, stored on hide and read back when the window is built.
const QString SizeKey = QStringLiteral("DigitTests/size");

// A file's suggested name: the test's name on the command line.
[[nodiscard]] QString fileNameOf(const DigitTestPage* page)
{
    // A null page stands for the duplicates tab, which is not a DigitTestPage.
    return page != nullptr ? QString::fromUtf8(nameOf(page->test())) : QStringLiteral("duplicates");
}

} // namespace

DigitTestsWindow::DigitTestsWindow(QWidget* owner, TextReader readText)
    : QWidget(owner, Qt::Window), readText_(std::move(readText))
{
    setObjectName(QStringLiteral("DigitTests"));
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("Status"));
    status_->setWordWrap(true);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("Tests"));
    // Pages are made in the order of Tests, so tab i is Tests[i]; retranslate depends on that.
    for (DigitTest test : Tests) {
        auto* page = new DigitTestPage(tabs_, test);
        page->setObjectName(QString::fromUtf8(nameOf(test)));
        // Titles start empty and are set by retranslate(), so a language change renames them too.
        tabs_->addTab(page, QString());
        pages_.push_back(page);
        // test is captured by value, so each page's signal carries its own test.
        connect(page, &DigitTestPage::binActivated, this, [this, test](int bin) { Q_EMIT binActivated(test, bin); });
        connect(page, &DigitTestPage::menuOpening, this,
                [this, page](QMenu* menu, int bin) { addBinItems(menu, page, bin); });
        connect(page->chart(), &BinChart::saveRequested, this, &DigitTestsWindow::saveChartAs);
    }
    duplicates_ = new DuplicatesPage(tabs_);
    duplicates_->setObjectName(QStringLiteral("duplicates"));
    // Added after every test page, so it sits at index Tests.size().
    tabs_->addTab(duplicates_, QString());
    connect(duplicates_, &DuplicatesPage::numberActivated, this, &DigitTestsWindow::numberActivated);
    connect(duplicates_, &DuplicatesPage::menuOpening, this, &DigitTestsWindow::addNumberItems);
    connect(tabs_, &QTabWidget::currentChanged, this, &DigitTestsWindow::testChosen);

    announcer_ = new Announcer(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(status_);
    layout->addWidget(tabs_, 1);

    const auto key = [this](QKeySequence keys, void (DigitTestsWindow::*action)()) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, action);
    };
    key(ChartSaving::SaveChartKey, &DigitTestsWindow::saveChartAs);
    key(ChartSaving::SaveTableKey, &DigitTestsWindow::saveTableAs);
    key(ChartSaving::SaveReportKey, &DigitTestsWindow::saveReportAs);
    connect(new QShortcut(QKeySequence::Close, this), &QShortcut::activated, this, &QWidget::close);
    // The next and the previous test, going round, wherever the focus is.
    const auto turn = [this](int by) {
        // Adding count before the modulo keeps the index from going negative. For example, at tab
        // 0 with n tabs, -1 gives (0 - 1 + n) % n = n - 1, the last tab.
        tabs_->setCurrentIndex((tabs_->currentIndex() + by + tabs_->count()) % tabs_->count());
    };
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), this), &QShortcut::activated, this,
            [turn] { turn(1); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), this), &QShortcut::activated, this,
            [turn] { turn(-1); });

    folder_ = QDir::homePath();
    // Uses 960 by 600 until a size has been stored.
    resize(QSettings().value(SizeKey, QSize(960, 600)).toSize());
    retranslate();
}

DigitTestsWindow::~DigitTestsWindow()
{
    if (counter_ != nullptr) {
        cancelRequested_ = true; // stops within a piece
        // The thread's function uses this window's members, so it must end before they are
        // destroyed.
        counter_->wait();
        delete counter_;
    }
}

void DigitTestsWindow::retranslate()
{
    setWindowTitle(tr("Digit Tests"));
    for (std::size_t i = 0; i < Tests.size(); ++i)
        tabs_->setTabText(static_cast<int>(i), DigitTestWording::tabTitle(Tests[i]));
    tabs_->setTabText(static_cast<int>(Tests.size()), tr("&Duplicated Numbers"));
    if (!analysed_.any)
        status_->setText(tr("Nothing analysed yet: press Go in the main window."));
    else if (analysed_.description.isEmpty())
        status_->setText(tr("Analysed: the whole text"));
    else
        status_->setText(tr("Analysed: %1").arg(analysed_.description));
    // The tabs stay disabled until a count exists, so nothing can be chosen before there are
    // figures.
    tabs_->setEnabled(count_.has_value());
}

void DigitTestsWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

DigitTestPage* DigitTestsWindow::page(DigitTest test) const
{
    for (DigitTestPage* page : pages_)
        if (page->test() == test)
            return page;
    return nullptr;
}

DigitTestPage* DigitTestsWindow::currentPage() const
{
    // Returns null on the duplicates tab, since the cast fails there; callers that need a test
    // page check for it.
    return qobject_cast<DigitTestPage*>(tabs_->currentWidget());
}

void DigitTestsWindow::setAnalysed(std::shared_ptr<const std::vector<TextRange>> ranges, const QString& description)
{
    // Setting any to true switches the status line from "nothing analysed" to the part's
    // description.
    analysed_ = {std::move(ranges), description, true};
    stale_ = true;
    retranslate(); // says what is analysed while it is counted
    // A hidden window is not counted now; showEvent counts it when it next shows, through stale_.
    if (isVisible())
        count();
}

void DigitTestsWindow::open()
{
    QWidget::show();
    raise();
    activateWindow();
}

void DigitTestsWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (stale_)
        count();
}

void DigitTestsWindow::hideEvent(QHideEvent* event)
{
    QSettings().setValue(SizeKey, size());
    QWidget::hideEvent(event);
}

// One pass over what was analysed; a big text on a thread of its own while
// the window goes on drawing itself, with a progress dialog past 0.4 s. The
// thread holds the text shared: an edit meanwhile makes the box a copy of its
// own and leaves this one as it was read. Cancel stops the thread within a
// few megabytes and leaves the window as it was before.
void DigitTestsWindow::count()
{
    if (counter_ != nullptr)
        return; // counted again when this count ends, since it is stale
    // Cleared before the text is read, so a setAnalysed during a thread's count sets it again and
    // counted() starts another pass.
    stale_ = false;
    QString text = readText_();
    // counting_ is a copy, so a later setAnalysed can change analysed_ without touching what is
    // being counted.
    counting_ = analysed_;
    if (text.size() < BigText) {
        shown_ = counting_;
        emit shownPartChanged(shown_.ranges);
        // No cancel flag is passed, so countDigitTests returns a value here and the dereference
        // holds.
        showCount(*countDigitTests(utf16View(text), counting_.ranges.get()));
        return;
    }
    cancelRequested_ = false;
    progress_ = new QProgressDialog(tr("Counting the digit tests..."), tr("Cancel"), 0, 100, this);
    progress_->setWindowModality(Qt::WindowModal);
    // The dialog waits 400 ms before showing, so a count that finishes sooner never shows it.
    progress_->setMinimumDuration(400);
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    // Cancel only sets the flag; the thread notices it before its next piece.
    connect(progress_, &QProgressDialog::canceled, this, [this] { cancelRequested_ = true; });
    progress_->setValue(0); // starts the wait before it shows
    // The lambda owns the text and a share of the ranges, so both outlive any edit or new
    // setAnalysed. It writes counted_, which is read only after the thread has finished.
    counter_ = QThread::create([this, text = std::move(text), ranges = counting_.ranges] {
        counted_ = countDigitTests(utf16View(text), ranges.get(), &cancelRequested_, [this](int percent) {
            // Progress is queued to the window's thread, because the dialog may only be touched
            // there.
            QMetaObject::invokeMethod(
                this, [this, percent] { showProgress(percent); }, Qt::QueuedConnection);
        });
    });
    // Queued, so counted() runs on the window's thread after the thread's function has returned.
    connect(counter_, &QThread::finished, this, &DigitTestsWindow::counted, Qt::QueuedConnection);
    counter_->start();
}

void DigitTestsWindow::showProgress(int percent)
{
    // After a cancel, progress messages still in the queue no longer move the bar.
    if (progress_ != nullptr && !cancelRequested_)
        progress_->setValue(percent);
}

void DigitTestsWindow::counted()
{
    // finished is emitted from the ending thread, so it is waited for before being deleted.
    counter_->wait();
    delete counter_;
    counter_ = nullptr;
    if (progress_ != nullptr) {
        progress_->disconnect(this);
        progress_->reset(); // stops its timer, which would show it after the count
        progress_->hide();
        progress_->deleteLater(); // this may run inside its own setValue()
        progress_ = nullptr;
    }
    // The exchange leaves counted_ empty for the next thread.
    std::optional<DigitTestsCount> result = std::exchange(counted_, std::nullopt);
    if (cancelRequested_ || !result) { // Cancel pressed after the last piece still cancels
        // What the pages show, said as before; counted again at the next Go.
        analysed_ = shown_;
        emit shownPartChanged(shown_.ranges);
        stale_ = false;
        retranslate();
        return;
    }
    // Only a count that finishes moves shown_ forward.
    shown_ = counting_;
    emit shownPartChanged(shown_.ranges);
    showCount(std::move(*result));
    // A setAnalysed that came during the count left stale_ set. The new part is counted now, or at
    // the next show if the window is hidden.
    if (stale_ && isVisible())
        count();
}

void DigitTestsWindow::showCount(DigitTestsCount count)
{
    // Every page is filled from the one tally: binCounts picks out the page's bins, and binFit
    // builds its BinFit from them.
    for (DigitTestPage* page : pages_)
        page->setFit(binFit(page->test(), binCounts(count.tally, page->test())));
    duplicates_->setDuplicates(count.duplicates);
    // count_ is set after the pages hold the new figures; retranslate then enables the tabs, and
    // testChosen announces the current one.
    count_ = std::move(count);
    retranslate();
    testChosen();
}

// The chosen test, said to a screen reader with its verdict's first lines.
void DigitTestsWindow::testChosen()
{
    // Before the first count there is nothing to announce.
    if (!count_)
        return;
    if (const DigitTestPage* page = currentPage()) {
        const DigitTestWording words;
        announcer_->say(tr("%1: %2").arg(DigitTestWording::testName(page->test()), words.verdict(page->fit())));
    } else {
        announcer_->say(tr("Duplicated Numbers: %1").arg(duplicates_->summary()));
    }
}

void DigitTestsWindow::addBinItems(QMenu* menu, DigitTestPage* page, int bin)
{
    if (!count_)
        return;
    if (menu->actions().isEmpty()) { // the table's menu: the chart's copies first
        menu->addAction(tr("Copy Chart"), page->chart(), [page] { page->chart()->copyPicture(); });
        menu->addAction(tr("Save Chart As...") + u'\t' + ChartSaving::SaveChartKey.toString(QKeySequence::NativeText),
                        this, &DigitTestsWindow::saveChartAs);
    }
    menu->addSeparator();
    menu->addAction(tr("Copy Table"), this, &DigitTestsWindow::copyTable);
    menu->addAction(tr("Copy Report"), this, &DigitTestsWindow::copyReport);
    menu->addAction(tr("Save Table As...") + u'\t' + ChartSaving::SaveTableKey.toString(QKeySequence::NativeText), this,
                    &DigitTestsWindow::saveTableAs);
    menu->addAction(tr("Save Report As...") + u'\t' + ChartSaving::SaveReportKey.toString(QKeySequence::NativeText),
                    this, &DigitTestsWindow::saveReportAs);
    // A bin of -1, or one outside the chart's bins, gets only the table and report items.
    if (bin < 0 || bin >= page->chart()->binCount())
        return;
    const DigitTest test = page->test();
    const QString words = DigitTestWording::binWords(test, bin);
    menu->addSeparator();
    menu->addAction(tr("Find Numbers %1 in the Text").arg(words), this,
                    [this, test, bin] { Q_EMIT binActivated(test, bin); });
    menu->addAction(tr("Copy Numbers %1").arg(words), this, [this, test, bin, words] {
        Q_EMIT copyNumbersRequested(test, bin);
        announcer_->say(tr("numbers %1 copied").arg(words));
    });
}

void DigitTestsWindow::addNumberItems(QMenu* menu, const QString& written)
{
    menu->addAction(tr("Copy Table"), this, &DigitTestsWindow::copyTable);
    menu->addAction(tr("Save Table As...") + u'\t' + ChartSaving::SaveTableKey.toString(QKeySequence::NativeText), this,
                    &DigitTestsWindow::saveTableAs);
    // With no number given, only the table items are offered.
    if (written.isEmpty())
        return;
    menu->addSeparator();
    menu->addAction(tr("Find %1 in the Text").arg(written), this, [this, written] { Q_EMIT numberActivated(written); });
    menu->addAction(tr("Copy Each %1").arg(written), this, [this, written] {
        Q_EMIT copyOccurrencesRequested(written);
        announcer_->say(tr("each %1 copied").arg(written));
    });
}

QString DigitTestsWindow::tableText() const
{
    const DigitTestWording words;
    if (const DigitTestPage* page = currentPage())
        return words.spreadsheetTable(page->fit());
    return words.duplicatesTable(duplicates_->duplicates());
}

void DigitTestsWindow::copyTable() const
{
    if (!count_)
        return;
    QApplication::clipboard()->setText(tableText());
    announcer_->say(tr("table copied"));
}

void DigitTestsWindow::copyReport() const
{
    const DigitTestPage* page = currentPage();
    // A report exists only for a test, so on the duplicates tab nothing is copied.
    if (!count_ || page == nullptr)
        return;
    QApplication::clipboard()->setText(DigitTestWording().report(page->fit()));
    announcer_->say(tr("report copied"));
}

bool DigitTestsWindow::writeWhole(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a short
    // write or a failed commit leaves any earlier file as it was.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    QMessageBox::warning(this, windowTitle(), tr("Could not save %1: %2").arg(path, file.errorString()));
    return false;
}

bool DigitTestsWindow::saveChartTo(const QString& path)
{
    DigitTestPage* page = currentPage();
    if (!count_ || page == nullptr)
        return false;
    QString reason;
    if (!page->chart()->savePicture(path, &reason)) {
        QMessageBox::warning(this, windowTitle(), tr("Could not save %1: %2").arg(path, reason));
        return false;
    }
    announcer_->say(tr("chart saved"));
    return true;
}

bool DigitTestsWindow::saveTableTo(const QString& path)
{
    if (!count_)
        return false;
    // UTF-8 with a byte-order mark, the cells joined by the locale's list
    // delimiter, as the main window saves its table.
    const std::string csv = csvFromTabSeparated(tableText().toStdString(), ChartSaving::tableDelimiter(QLocale()));
    if (!writeWhole(path, QByteArray("\xEF\xBB\xBF") + QByteArray::fromStdString(csv)))
        return false;
    announcer_->say(tr("table saved"));
    return true;
}

bool DigitTestsWindow::saveReportTo(const QString& path)
{
    const DigitTestPage* page = currentPage();
    if (!count_ || page == nullptr)
        return false;
    if (!writeWhole(path, DigitTestWording().report(page->fit()).toUtf8()))
        return false;
    announcer_->say(tr("report saved"));
    return true;
}

QString DigitTestsWindow::askPath(const QString& title, const QString& name, const QString& filters)
{
    // The dialog opens in the folder used last, which starts as the home folder.
    const QString path = QFileDialog::getSaveFileName(this, title, QDir(folder_).filePath(name), filters);
    // A cancelled dialog returns an empty path and leaves folder_ as it was.
    if (!path.isEmpty())
        folder_ = QFileInfo(path).absolutePath();
    return path;
}

void DigitTestsWindow::saveChartAs()
{
    if (!count_ || currentPage() == nullptr)
        return;
    // PNG comes first, so it is the default; SVG is offered as the second filter.
    const QString path = askPath(tr("Save Chart As"), fileNameOf(currentPage()) + QStringLiteral(".png"),
                                 tr("PNG picture (*.png)") + QStringLiteral(";;") + tr("SVG drawing (*.svg)"));
    if (!path.isEmpty())
        saveChartTo(path);
}

void DigitTestsWindow::saveTableAs()
{
    if (!count_)
        return;
    // On the duplicates tab the page is null, so the suggested name is "duplicates.csv".
    const QString path = askPath(tr("Save Table As"), fileNameOf(currentPage()) + QStringLiteral(".csv"),
                                 tr("Comma-separated values (*.csv)"));
    if (!path.isEmpty())
        saveTableTo(path);
}

void DigitTestsWindow::saveReportAs()
{
    if (!count_ || currentPage() == nullptr)
        return;
    const QString path =
        askPath(tr("Save Report As"), fileNameOf(currentPage()) + QStringLiteral(".txt"), tr("Text (*.txt)"));
    if (!path.isEmpty())
        saveReportTo(path);
}

} // namespace vorlind
