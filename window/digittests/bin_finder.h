#pragma once

#include "analysis/digit_tests/digit_test.h"
#include "analysis/find/number_extents.h"
#include "analysis/text_range.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QProgressDialog;
class QThread;

namespace vorlind {

namespace textbox {
class TextBox;
}

// From a digit test's bin, or a duplicated number, back to its numbers in the
// main window's text box: the sibling of NumberFinder for the Digit Tests
// window. findBin (a bin clicked there) and findNumber (a duplicated number
// chosen there) select the first such number after the cursor, from the top
// if there is none; findNext and findPrevious (F3, Shift+F3 in the main
// window) step on, wrapping at the ends.
//
// It reads what was analysed (the whole text, or the ranges of a selection
// or a column, each read as a text of its own), as the text is now: the
// numbers are looked for once a text box revision and kept while the text is
// unchanged; in a big text on a thread of their own while the windows go on
// drawing themselves, with a progress dialog past 0.4 s, and the first number
// is selected once they are found. It says where it is through stepped(), and
// the main window, which owns the text box's words, shows and speaks it.
class BinFinder : public QObject {
    Q_OBJECT

public:
    BinFinder(QObject* parent, textbox::TextBox* textBox);
    // A look under way is waited for.
    ~BinFinder() override;

    BinFinder(const BinFinder&) = delete;
    BinFinder& operator=(const BinFinder&) = delete;

    // What the main window analysed last (null: the whole text).
    void setAnalysed(std::shared_ptr<const std::vector<TextRange>> ranges);

    void findBin(DigitTest test, int bin);
    void findNumber(const QString& written);
    void findNext();
    void findPrevious();
    // Whether a bin or a number is being stepped through.
    [[nodiscard]] bool isStepping() const noexcept { return what_ != What::Nothing; }
    // Whether numbers are being looked for on a thread of their own.
    [[nodiscard]] bool isLooking() const noexcept { return looker_ != nullptr; }

    // The numbers of a bin, or a duplicated number's places, one a line.
    [[nodiscard]] QString numbersOfBin(DigitTest test, int bin) const;
    [[nodiscard]] QString occurrencesOfNumber(const QString& written) const;

Q_SIGNALS:
    // "number k of n with first two digits 49", or why there is none.
    void stepped(const QString& where, bool found);

private:
    enum class What { Nothing, Bin, Number };
    enum class Direction { Forward, Backward };

    // What is looked for: a bin's numbers or a number as written.
    struct Sought {
        What what = What::Nothing;
        DigitTest test = DigitTest::Second;
        int bin = 0;
        std::string written;
    };
    [[nodiscard]] static std::vector<NumberExtent> look(const QString& text, const std::vector<TextRange>* ranges,
                                                        const Sought& sought);
    void step(Direction direction);
    void startLooking(const QString& text, Direction direction);
    void looked();

    textbox::TextBox* textBox_;
    std::shared_ptr<const std::vector<TextRange>> ranges_;
    What what_ = What::Nothing;
    DigitTest test_ = DigitTest::Second;
    int bin_ = 0;
    std::string written_;
    // Counted up with each new search and each new analysis, so that a look
    // that ends after either is let go.
    quint64 generation_ = 0;
    QString words_; // "with first two digits 49"
    // The numbers found, at the text box revision they were looked for at.
    std::vector<NumberExtent> found_;
    std::optional<quint64> foundRevision_;
    // The number last selected here, while the text box still holds it.
    std::size_t selectedBegin_ = 0;
    std::size_t selectedEnd_ = 0;
    std::optional<quint64> selectedRevision_;
    // The look on a thread of its own: what it was asked at, the step waiting
    // for it, and what it found (written by the thread, read once it ends).
    QThread* looker_ = nullptr;
    QPointer<QProgressDialog> progress_;
    quint64 lookedGeneration_ = 0;
    quint64 lookedRevision_ = 0;
    std::optional<Direction> waitingStep_;
    std::vector<NumberExtent> lookedFound_;
};

} // namespace vorlind
