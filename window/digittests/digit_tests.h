#pragma once

#include "window/analysed_part.h"

#include <QObject>

class QAction;
class QWidget;

namespace vorlind {

class BinFinder;
class DigitTestsWindow;

namespace textbox {
class TextBox;
}

// The Digit Tests window as the main window holds it: the window itself
// (digit_tests_window.h), made at once and counted only while it shows, the
// action that opens it (Ctrl+T, "Digit Tests..." on the text box's and the
// chart's menus), and the BinFinder that takes a bin or a duplicated number
// chosen there back to its numbers in the main window's text box.
//
// The main window gives it what each Go or Analyse Selection analysed
// (analysed()), steps the finder with its F3 and Shift+F3 while the finder
// was the last to step, and shows what the finder says (BinFinder::stepped);
// the window is brought up when a bin is chosen. The text is read through
// the text box's text(), shared, never copied.
class DigitTests : public QObject {
    Q_OBJECT

public:
    DigitTests(QWidget* mainWindow, textbox::TextBox* textBox);

    void analysed(const AnalysedPart& part);

    [[nodiscard]] QAction* openAction() const noexcept { return openAction_; }
    [[nodiscard]] DigitTestsWindow* window() const noexcept { return window_; }
    [[nodiscard]] BinFinder* finder() const noexcept { return finder_; }

private:
    // The main window, raised and active, so that F3 steps on there.
    void bringUpMainWindow();

    QWidget* mainWindow_;
    DigitTestsWindow* window_ = nullptr;
    BinFinder* finder_ = nullptr;
    QAction* openAction_ = nullptr;
};

} // namespace vorlind
