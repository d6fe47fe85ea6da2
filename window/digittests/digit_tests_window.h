#pragma once

// The Digit Tests window: the tests an auditor runs after the leading digit,
// over what the main window last analysed.
//
//   text      the main window's text, read in place (a TextReader), and the
//             ranges it analysed (none: the whole text)
//   → count   countDigitTests (digit_tests_count.h): one pass, every test's
//             tally and the duplicated numbers; on a thread of its own for a
//             big text, with a progress dialog past 0.4 s whose Cancel stops
//             the thread and leaves the window as it was
//   → figures binFit per test (analysis/digit_tests/bin_fit.h)
//   → pages   a tab a test: DigitTestPage (chart, sortable table, verdict),
//             and DuplicatesPage for the numbers written more than once
//
// Switching tabs reads only the count. A bin or a duplicated number chosen
// here is said through binActivated() and numberActivated(); the owner
// (DigitTests, digit_tests.h) finds its numbers in the main window. The
// window writes only to its own children, copies and saves its chart, table
// and report, and speaks the chosen test and each copy through an Announcer.

#include "analysis/digit_tests/digit_test.h"
#include "analysis/text_range.h"
#include "window/digittests/digit_tests_count.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QMenu;
class QProgressDialog;
class QTabWidget;
class QThread;

namespace vorlind {

class Announcer;
class DigitTestPage;
class DuplicatesPage;

class DigitTestsWindow : public QWidget {
    Q_OBJECT

public:
    // The main window's text as it is now, shared rather than copied.
    using TextReader = std::function<QString()>;

    // The tests that have a tab, in order; the duplicated numbers follow.
    static constexpr std::array<DigitTest, 4> Tests{DigitTest::Second, DigitTest::FirstTwo, DigitTest::FirstThree,
                                                    DigitTest::LastTwo};

    DigitTestsWindow(QWidget* owner, TextReader readText);
    ~DigitTestsWindow() override;

    DigitTestsWindow(const DigitTestsWindow&) = delete;
    DigitTestsWindow& operator=(const DigitTestsWindow&) = delete;

    // What the main window analysed at its last Go or Analyse Selection
    // (null ranges: the whole text) and its words; counted now if the window
    // shows, else when it next shows.
    void setAnalysed(std::shared_ptr<const std::vector<TextRange>> ranges, const QString& description);
    // Shows the window, raised and active.
    void open();

    [[nodiscard]] bool hasCount() const noexcept { return count_.has_value(); }
    [[nodiscard]] bool isCounting() const noexcept { return counter_ != nullptr; }
    [[nodiscard]] QTabWidget* tabs() const noexcept { return tabs_; }
    [[nodiscard]] DigitTestPage* page(DigitTest test) const;
    [[nodiscard]] DuplicatesPage* duplicatesPage() const noexcept { return duplicates_; }
    // The page of the chosen tab, or null on the duplicated numbers.
    [[nodiscard]] DigitTestPage* currentPage() const;
    [[nodiscard]] Announcer* announcer() const noexcept { return announcer_; }

    // Copy and save, as the menus and keys do; a save writes whole or not at
    // all, and says false with a message when it cannot.
    void copyTable() const;
    void copyReport() const;
    bool saveChartTo(const QString& path);
    bool saveTableTo(const QString& path);
    bool saveReportTo(const QString& path);

Q_SIGNALS:
    void binActivated(vorlind::DigitTest test, int bin);
    void numberActivated(const QString& written);
    void copyNumbersRequested(vorlind::DigitTest test, int bin);
    void copyOccurrencesRequested(const QString& written);
    // What the figures shown are of, after a count ends or is cancelled (the
    // figures then stay as they were): the ranges analysed, none for the
    // whole text.
    void shownPartChanged(std::shared_ptr<const std::vector<vorlind::TextRange>> ranges);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void count();
    void counted();
    void showProgress(int percent);
    void showCount(DigitTestsCount count);
    void testChosen();
    void addBinItems(QMenu* menu, DigitTestPage* page, int bin);
    void addNumberItems(QMenu* menu, const QString& written);
    void saveChartAs();
    void saveTableAs();
    void saveReportAs();
    [[nodiscard]] QString askPath(const QString& title, const QString& name, const QString& filters);
    bool writeWhole(const QString& path, const QByteArray& bytes);
    [[nodiscard]] QString tableText() const;

    TextReader readText_;
    QLabel* status_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    std::vector<DigitTestPage*> pages_;
    DuplicatesPage* duplicates_ = nullptr;
    Announcer* announcer_ = nullptr;

    // What the main window analysed last, and what the pages show: a
    // cancelled count goes back to the latter.
    struct Analysed {
        std::shared_ptr<const std::vector<TextRange>> ranges;
        QString description;
        bool any = false;
    };
    Analysed analysed_;
    Analysed shown_;
    Analysed counting_;
    bool stale_ = false; // analysed again since the last count
    std::optional<DigitTestsCount> count_;
    QThread* counter_ = nullptr;
    QPointer<QProgressDialog> progress_;
    std::atomic<bool> cancelRequested_{false};
    std::optional<DigitTestsCount> counted_; // written by the counting thread, read once it ends
    QString folder_;                         // where the last file was saved
};

} // namespace vorlind
