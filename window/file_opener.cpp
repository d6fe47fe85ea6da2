#include "window/file_opener.h"

#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMimeData>
#include <QProgressDialog>
#include <QThread>
#include <QUrl>
#include <QWidget>

#include <utility>

namespace vorlind {

namespace {

// A quick open shows no dialog at all.
constexpr int ProgressDelayMs = 400;

// The texts of `paths` one after another, each from the start of a line:
// Loaded, or the first file's failure, or Cancelled. Runs on the reading
// thread; `progress` gets the part of all the files done, in per cent.
LoadedFile loadTextFiles(const QStringList& paths, const std::function<void(int)>& progress,
                         const std::atomic<bool>* cancelRequested)
{
    LoadedFile all;
    all.outcome = LoadedFile::Outcome::Loaded;
    const auto count = static_cast<int>(paths.size());
    for (int i = 0; i < count; ++i) {
        LoadedFile file = loadTextFile(
            paths[i],
            [&](int percent) {
                if (progress)
                    progress((100 * i + percent) / count);
            },
            cancelRequested);
        if (file.outcome != LoadedFile::Outcome::Loaded)
            return file;
        if (i == 0) {
            all.text = std::move(file.text); // one file: no copy
            all.found = std::move(file.found);
            continue;
        }
        if (!all.text.isEmpty() && !all.text.endsWith(u'\n'))
            all.text += u'\n';
        all.text += file.text;
        all.found.reset(); // found in the first file alone
    }
    return all;
}

} // namespace

FileOpener::FileOpener(QWidget* window) : QObject(window), window_(window), folder_(QDir::homePath())
{
}

FileOpener::~FileOpener()
{
    if (reader_ != nullptr) {
        cancel();
        reader_->wait();
        delete reader_;
    }
}

bool FileOpener::open(const QStringList& paths)
{
    if (!paths.isEmpty())
        folder_ = QFileInfo(paths.back()).absolutePath();
    if (isOpening() || paths.isEmpty())
        return false;
    paths_ = paths;
    cancelRequested_ = false;
    text_.clear();
    found_.reset();

    const QString name = paths.size() == 1 ? QFileInfo(paths.front()).fileName()
                                           : tr("%n files", nullptr, static_cast<int>(paths.size()));
    progress_ = new QProgressDialog(tr("Opening %1...").arg(name), tr("Cancel"), 0, 100, window_);
    progress_->setWindowModality(Qt::WindowModal);
    progress_->setMinimumDuration(ProgressDelayMs);
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    connect(progress_, &QProgressDialog::canceled, this, &FileOpener::cancel);
    progress_->setValue(0); // starts the wait before it shows

    reader_ = QThread::create([this, paths] {
        result_ = loadTextFiles(
            paths,
            [this](int percent) {
                QMetaObject::invokeMethod(
                    this, [this, percent] { showProgress(percent); }, Qt::QueuedConnection);
            },
            &cancelRequested_);
    });
    connect(reader_, &QThread::finished, this, &FileOpener::finish, Qt::QueuedConnection);
    reader_->start();
    return true;
}

void FileOpener::openFromDialog()
{
    if (isOpening())
        return;
    const QString filters = tr("Text and comma-separated files (*.txt *.csv *.tsv *.tab *.text *.log)") +
        QStringLiteral(";;") + tr("Comma-separated values (*.csv)") + QStringLiteral(";;") +
        tr("Tab-separated values (*.tsv *.tab)") + QStringLiteral(";;") + tr("All files (*)");
    open(QFileDialog::getOpenFileNames(window_, tr("Open File"), folder_, filters));
}

void FileOpener::cancel()
{
    cancelRequested_ = true;
}

void FileOpener::showProgress(int percent)
{
    if (progress_ != nullptr && !cancelRequested_)
        progress_->setValue(percent);
}

void FileOpener::finish()
{
    if (reader_ == nullptr)
        return;
    reader_->wait();
    delete reader_;
    reader_ = nullptr;
    if (progress_ != nullptr) {
        progress_->disconnect(this);
        progress_->reset(); // stops its timer, which would show it over a message about this open
        progress_->hide();
        progress_->deleteLater(); // this may run inside its own setValue()
    }

    LoadedFile result = std::exchange(result_, LoadedFile());
    if (cancelRequested_) // Cancel pressed after the last read still cancels
        result.outcome = LoadedFile::Outcome::Cancelled;
    switch (result.outcome) {
    case LoadedFile::Outcome::Loaded:
        text_ = std::move(result.text);
        found_ = std::move(result.found);
        Q_EMIT loaded();
        break;
    case LoadedFile::Outcome::Failed:
        Q_EMIT failed(result.error);
        break;
    case LoadedFile::Outcome::Cancelled:
        Q_EMIT cancelled();
        break;
    }
}

void FileOpener::openDropsOn(QWidget* target)
{
    target->setAcceptDrops(true);
    target->installEventFilter(this);
}

bool FileOpener::eventFilter(QObject* /*watched*/, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return dragOfFiles(static_cast<QDropEvent*>(event));
    default:
        return false;
    }
}

QStringList FileOpener::localFiles(const QMimeData* data)
{
    QStringList paths;
    if (data == nullptr || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile())
            return {}; // a link from a web page goes in as its text
        paths << url.toLocalFile();
    }
    return paths;
}

bool FileOpener::dragOfFiles(QDropEvent* event)
{
    QStringList paths = localFiles(event->mimeData());
    if (event->type() != QEvent::Drop)
        draggedFiles_ = paths;
    else if (paths.isEmpty())
        paths = std::exchange(draggedFiles_, {}); // on X11 a drop's own list can come back empty
    if (paths.isEmpty() || isOpening())
        return false;
    event->setDropAction(Qt::CopyAction);
    event->accept();
    if (event->type() == QEvent::Drop) // opened once the drag has ended
        QMetaObject::invokeMethod(
            this, [this, paths] { open(paths); }, Qt::QueuedConnection);
    return true;
}

} // namespace vorlind
