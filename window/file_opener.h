#pragma once

#include "files/text_file_loader.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <atomic>
#include <optional>
#include <utility>

class QDropEvent;
class QMimeData;
class QProgressDialog;
class QThread;
class QWidget;

namespace vorlind {

// Opening files for the window: they are read and decoded on a thread of
// their own (text_file_loader.h) while a progress dialog with Cancel shows
// over the window, which goes on drawing itself. The texts of several files
// follow one another, each from the start of a line.
//
// It writes to no control: once every file is read it says loaded(), and the
// window takes the text, without a copy, into its text box. A file that
// cannot be read ends the open with failed() and a message naming it and the
// reason; a cancelled open ends with cancelled(). Either way the text is
// let go and nothing else changes.
class FileOpener : public QObject {
    Q_OBJECT

public:
    // The progress dialog shows over `window`.
    explicit FileOpener(QWidget* window);
    // An open under way is cancelled and waited for.
    ~FileOpener() override;

    FileOpener(const FileOpener&) = delete;
    FileOpener& operator=(const FileOpener&) = delete;

    // Starts reading `paths`, in order. Does nothing and says false while
    // another open is under way, or when there is no path.
    bool open(const QStringList& paths);
    // Ctrl+O and Open File...: asks for files with a dialog over the window,
    // starting in the folder last opened from, then opens them.
    void openFromDialog();
    [[nodiscard]] bool isOpening() const noexcept { return reader_ != nullptr; }
    // A drag that carries files from this machine (a file manager's) over
    // `target` is taken to open them; other drags carry on as they were.
    // Watched before the target acts, so a text box that takes any drag
    // carrying text still opens dropped files.
    void openDropsOn(QWidget* target);
    // Asks the reading to stop; it ends with cancelled() within a few megabytes.
    void cancel();

    // The text of the files, once loaded() has been said, and its lines and
    // leading digits when they were found as it was read; handed over once.
    [[nodiscard]] QString takeText() { return std::exchange(text_, QString()); }
    [[nodiscard]] std::optional<FoundInText> takeFound() { return std::exchange(found_, std::nullopt); }
    // The paths of the open under way, or of the last one.
    [[nodiscard]] const QStringList& paths() const noexcept { return paths_; }

Q_SIGNALS:
    void loaded();
    void failed(const QString& message);
    void cancelled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] static QStringList localFiles(const QMimeData* data);
    bool dragOfFiles(QDropEvent* event);
    void showProgress(int percent);
    void finish();

    QWidget* window_;
    QString folder_; // where the last file was opened from
    QStringList paths_;
    QStringList draggedFiles_; // what the drag over the window carries, as it moved
    QThread* reader_ = nullptr;
    QPointer<QProgressDialog> progress_;
    std::atomic<bool> cancelRequested_{false};
    // Written by the reading thread, read here once it has finished.
    LoadedFile result_;
    QString text_;
    std::optional<FoundInText> found_;
};

} // namespace vorlind
