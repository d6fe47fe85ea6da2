#include "window/digittests/bin_finder.h"

#include "analysis/digit_tests/bin_numbers.h"
#include "textmodel/utf16_view.h"
#include "window/digittests/digit_test_wording.h"
#include "window/textbox/text_box.h"

#include <QLocale>
#include <QProgressDialog>
#include <QStringView>
#include <QThread>

#include <algorithm>
#include <string_view>
#include <utility>

namespace vorlind {

namespace {

// Looked for on the event thread below this many code units (a few
// milliseconds); above it, on a thread of its own.
constexpr qsizetype BigText = 4 * 1024 * 1024;
// A quick look shows no dialog at all.
constexpr int ProgressDelayMs = 400;

// Every number `lookIn` finds in the analysed text, in text order; each
// range read as a text of its own.
template <typename LookIn>
[[nodiscard]] std::vector<NumberExtent> inAnalysed(std::u16string_view text, const std::vector<TextRange>* ranges,
                                                   LookIn lookIn)
{
    if (ranges == nullptr)
        return lookIn(text);
    std::vector<NumberExtent> numbers;
    for (const TextRange& range : *ranges) {
        const std::size_t end = std::min(range.end, text.size());
        if (range.begin >= end)
            continue;
        for (NumberExtent number : lookIn(text.substr(range.begin, end - range.begin))) {
            number.begin += range.begin;
            number.end += range.begin;
            numbers.push_back(number);
        }
    }
    return numbers;
}

// The numbers as written, one a line.
[[nodiscard]] QString lines(const QString& text, const std::vector<NumberExtent>& numbers)
{
    QString lines;
    for (const NumberExtent& n : numbers) {
        lines += QStringView(text).sliced(static_cast<qsizetype>(n.begin), static_cast<qsizetype>(n.end - n.begin));
        lines += u'\n';
    }
    return lines;
}

} // namespace

BinFinder::BinFinder(QObject* parent, textbox::TextBox* textBox) : QObject(parent), textBox_(textBox)
{
}

BinFinder::~BinFinder()
{
    if (looker_ != nullptr) {
        looker_->wait();
        delete looker_;
    }
}

void BinFinder::setAnalysed(std::shared_ptr<const std::vector<TextRange>> ranges)
{
    ranges_ = std::move(ranges);
    foundRevision_.reset();
    ++generation_;
}

std::vector<NumberExtent> BinFinder::look(const QString& whole, const std::vector<TextRange>* ranges,
                                          const Sought& sought)
{
    if (sought.what == What::Bin)
        return inAnalysed(utf16View(whole), ranges,
                          [&sought](std::u16string_view part) { return numbersInBin(part, sought.test, sought.bin); });
    return inAnalysed(utf16View(whole), ranges,
                      [&sought](std::u16string_view part) { return occurrencesOf(part, sought.written); });
}

void BinFinder::findBin(DigitTest test, int bin)
{
    what_ = What::Bin;
    test_ = test;
    bin_ = bin;
    words_ = DigitTestWording::binWords(test, bin);
    foundRevision_.reset();
    ++generation_;
    selectedRevision_.reset();
    step(Direction::Forward);
}

void BinFinder::findNumber(const QString& written)
{
    what_ = What::Number;
    written_ = written.toStdString();
    words_ = tr("written %1").arg(written);
    foundRevision_.reset();
    ++generation_;
    selectedRevision_.reset();
    step(Direction::Forward);
}

// F3 and Shift+F3 wait while the first number is looked for.
void BinFinder::findNext()
{
    if (isStepping() && !waitingStep_)
        step(Direction::Forward);
}

void BinFinder::findPrevious()
{
    if (isStepping() && !waitingStep_)
        step(Direction::Backward);
}

void BinFinder::step(Direction direction)
{
    if (foundRevision_ != textBox_->revision()) {
        const QString text = textBox_->text(); // shared, kept while the numbers are read in place
        if (text.size() >= BigText) {
            startLooking(text, direction);
            return;
        }
        found_ = look(text, ranges_.get(), {what_, test_, bin_, written_});
        foundRevision_ = textBox_->revision();
    }
    if (found_.empty()) {
        selectedRevision_.reset();
        Q_EMIT stepped(tr("no number %1 in the text as it is now").arg(words_), false);
        return;
    }
    // From the number selected here while the box still holds it, else from
    // the cursor.
    const bool steppingOn = selectedRevision_ == textBox_->revision() && textBox_->hasSelection() &&
        static_cast<std::size_t>(textBox_->cursorPosition()) == selectedEnd_;
    const std::size_t cursor = static_cast<std::size_t>(textBox_->cursorPosition());
    const std::size_t from = steppingOn ? (direction == Direction::Forward ? selectedEnd_ : selectedBegin_) : cursor;
    std::size_t index = 0;
    bool wrapped = false;
    if (direction == Direction::Forward) {
        const auto next = std::lower_bound(found_.begin(), found_.end(), from,
                                           [](const NumberExtent& n, std::size_t at) { return n.begin < at; });
        wrapped = next == found_.end();
        index = wrapped ? 0 : static_cast<std::size_t>(next - found_.begin());
    } else {
        const auto after = std::lower_bound(found_.begin(), found_.end(), from,
                                            [](const NumberExtent& n, std::size_t at) { return n.end <= at; });
        wrapped = after == found_.begin();
        index = wrapped ? found_.size() - 1 : static_cast<std::size_t>(after - found_.begin()) - 1;
    }
    const NumberExtent& number = found_[index];
    selectedBegin_ = number.begin;
    selectedEnd_ = number.end;
    // The cursor at the number's end: that is where the text box scrolls to.
    textBox_->setSelection(static_cast<qsizetype>(number.begin), static_cast<qsizetype>(number.end));
    selectedRevision_ = textBox_->revision();

    const QLocale locale;
    QString where = tr("number %1 of %2 %3")
                        .arg(locale.toString(static_cast<qlonglong>(index + 1)),
                             locale.toString(static_cast<qlonglong>(found_.size())), words_);
    if (wrapped && steppingOn)
        where += direction == Direction::Forward ? tr(", wrapped to the top") : tr(", wrapped to the bottom");
    Q_EMIT stepped(where, true);
}

// The step waits for the numbers, looked for on a thread of their own; a look
// already under way ends first, and the step then looks again if what is
// sought or the text changed meanwhile. The thread holds the text shared: an
// edit meanwhile makes the box a copy of its own and leaves this one as it
// was read.
void BinFinder::startLooking(const QString& text, Direction direction)
{
    waitingStep_ = direction;
    if (looker_ != nullptr)
        return;
    lookedGeneration_ = generation_;
    lookedRevision_ = textBox_->revision();
    progress_ = new QProgressDialog(tr("Finding the numbers..."), QString(), 0, 0, textBox_->window());
    progress_->setWindowModality(Qt::WindowModal);
    progress_->setMinimumDuration(ProgressDelayMs);
    looker_ = QThread::create([this, text, ranges = ranges_, sought = Sought{what_, test_, bin_, written_}] {
        lookedFound_ = look(text, ranges.get(), sought);
    });
    connect(looker_, &QThread::finished, this, &BinFinder::looked, Qt::QueuedConnection);
    looker_->start();
}

void BinFinder::looked()
{
    looker_->wait();
    delete looker_;
    looker_ = nullptr;
    if (progress_ != nullptr) {
        progress_->reset(); // stops its timer, which would show it after the look
        progress_->hide();
        progress_->deleteLater();
        progress_ = nullptr;
    }
    if (lookedGeneration_ == generation_ && lookedRevision_ == textBox_->revision()) {
        found_ = std::move(lookedFound_);
        foundRevision_ = lookedRevision_;
    }
    lookedFound_ = {};
    if (const std::optional<Direction> direction = std::exchange(waitingStep_, std::nullopt))
        step(*direction);
}

QString BinFinder::numbersOfBin(DigitTest test, int bin) const
{
    const QString text = textBox_->text(); // shared, kept while the numbers are read in place
    return lines(text, inAnalysed(utf16View(text), ranges_.get(), [test, bin](std::u16string_view part) {
                     return numbersInBin(part, test, bin);
                 }));
}

QString BinFinder::occurrencesOfNumber(const QString& written) const
{
    const QString text = textBox_->text();
    const std::string number = written.toStdString();
    return lines(text, inAnalysed(utf16View(text), ranges_.get(), [&number](std::u16string_view part) {
                     return occurrencesOf(part, number);
                 }));
}

} // namespace vorlind
