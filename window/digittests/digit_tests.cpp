#include "window/digittests/digit_tests.h"

#include "window/digittests/bin_finder.h"
#include "window/digittests/digit_tests_window.h"
#include "window/textbox/text_box.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>

#include <memory>

namespace vorlind {

DigitTests::DigitTests(QWidget* mainWindow, textbox::TextBox* textBox) : QObject(mainWindow), mainWindow_(mainWindow)
{
    window_ = new DigitTestsWindow(mainWindow, [textBox] { return textBox->text(); });
    finder_ = new BinFinder(this, textBox);
    openAction_ = new QAction(tr("Digit Tests..."), mainWindow);
    openAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    openAction_->setShortcutContext(Qt::WindowShortcut);
    connect(openAction_, &QAction::triggered, window_, &DigitTestsWindow::open);

    // A bin is looked for in what the figures shown are of: after a
    // cancelled count that is the part counted before, not the latest Go's.
    connect(window_, &DigitTestsWindow::shownPartChanged, finder_, &BinFinder::setAnalysed);
    connect(window_, &DigitTestsWindow::binActivated, this, [this](DigitTest test, int bin) {
        bringUpMainWindow();
        finder_->findBin(test, bin);
    });
    connect(window_, &DigitTestsWindow::numberActivated, this, [this](const QString& written) {
        bringUpMainWindow();
        finder_->findNumber(written);
    });
    connect(window_, &DigitTestsWindow::copyNumbersRequested, this,
            [this](DigitTest test, int bin) { QApplication::clipboard()->setText(finder_->numbersOfBin(test, bin)); });
    connect(window_, &DigitTestsWindow::copyOccurrencesRequested, this, [this](const QString& written) {
        QApplication::clipboard()->setText(finder_->occurrencesOfNumber(written));
    });
}

void DigitTests::analysed(const AnalysedPart& part)
{
    // One copy of a column's cells, shared by the window and the finder.
    std::shared_ptr<const std::vector<TextRange>> ranges;
    if (part.ranges)
        ranges = std::make_shared<const std::vector<TextRange>>(*part.ranges);
    finder_->setAnalysed(ranges);
    window_->setAnalysed(std::move(ranges), part.description);
}

void DigitTests::bringUpMainWindow()
{
    mainWindow_->raise();
    mainWindow_->activateWindow();
}

} // namespace vorlind
