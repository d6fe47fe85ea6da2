#pragma once

#include "analysis/leading_digit_tally.h"
#include "analysis/scan/piecewise_scan.h"
#include "textmodel/line_index.h"

#include <QStringView>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace vorlind {

// What the window would otherwise read a big text through for once it has
// it: where its lines start and the tally of its leading digits.
struct FoundInText {
    textbox::LineIndex lines;
    LeadingDigitTally tally;
};

// Finds a text's lines and tallies its leading digits on a thread of its own
// while the text is still being decoded, a piece behind the decoder: on two
// cores a 200 MB file's 4.7 million lines and 20 million numbers are found in
// the time its bytes take to decode, instead of after it, when the user is
// already waiting for the chart.
//
// The reader says how far the text is decoded with follow(); the follower
// reads only that far, so the decoder may go on writing past it. A text that
// is about to move or change where the follower has read (a bigger buffer,
// decoding again in another encoding) must be abandoned first: the follower
// stops reading it and finds nothing.
class TextFollower {
public:
    TextFollower();
    // Abandons the text and waits for the thread.
    ~TextFollower();

    TextFollower(const TextFollower&) = delete;
    TextFollower& operator=(const TextFollower&) = delete;

    // The text is decoded up to the end of `decoded`, which starts where every
    // earlier one started and is at least as long; it stays as it is until
    // abandon() or found().
    void follow(QStringView decoded);
    // Stops following, once and for all: found() then gives nothing.
    void abandon();

    // Waits for the follower to catch up with the last follow() and gives
    // what it found, or nothing when the text was abandoned (or memory ran
    // short for its lines).
    [[nodiscard]] std::optional<FoundInText> found();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable changed_;
    // Guarded by mutex_:
    const char16_t* text_ = nullptr;
    qsizetype decoded_ = 0;  // how far follow() said the text is decoded
    qsizetype followed_ = 0; // how far the thread has read
    bool finishing_ = false;
    bool abandoned_ = false;

    // The thread's own until it ends.
    FoundInText found_;
    PiecewiseScan scan_;

    std::thread thread_;
};

} // namespace vorlind
