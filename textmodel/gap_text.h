#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace vorlind::textbox {

// The characters of a text box in one QString with a gap at the last edit:
// typing and deleting where the gap is move nothing, so a key costs the same
// at the top of 200 MB as at its end. Moving the gap to a new place costs the
// distance moved, once; the gap grows by a fixed step, so a run of typing in
// one place moves the text behind it only every so many thousand characters.
//
// whole() closes the gap and hands the characters over in place: Go scans
// them without a copy. Reading a stretch that holds the gap moves the gap
// out of it, to the nearer end.
class GapText {
public:
    [[nodiscard]] qsizetype size() const noexcept { return buffer_.size() - gapLength_; }
    [[nodiscard]] QChar at(qsizetype position) const noexcept
    {
        return buffer_[position < gapStart_ ? position : position + gapLength_];
    }
    // The whole text with no gap (kept until the next edit).
    [[nodiscard]] const QString& whole() const;
    // [from, to) in place, valid until the next edit or read of another stretch.
    [[nodiscard]] QStringView view(qsizetype from, qsizetype to) const;
    // A copy of [from, to) that leaves the gap where it is.
    [[nodiscard]] QString copy(qsizetype from, qsizetype to) const;

    // Takes the text over; a text nobody else holds is kept without a copy.
    void assign(QString text);
    // Gives the whole text away without a copy and is left empty.
    [[nodiscard]] QString takeAll();
    void replace(qsizetype from, qsizetype to, QStringView text);
    // Moves the gap at most `most` characters toward `position`; true once
    // it is there. Idle time can bring the gap to where the cursor went, a
    // piece at a time, before the first key there.
    bool moveGapToward(qsizetype position, qsizetype most) const;

private:
    void moveGap(qsizetype to) const;
    // The gap lies within the buffer (debug builds check after every change).
    void checkGap() const noexcept
    {
        Q_ASSERT(gapStart_ >= 0 && gapLength_ >= 0 && gapStart_ + gapLength_ <= buffer_.size());
    }
    void widenGap(qsizetype atLeast) const;

    // Characters before the gap at [0, gapStart_), after it at
    // [gapStart_ + gapLength_, buffer_.size()). Mutable: reading in place
    // moves the gap but never changes the text.
    mutable QString buffer_;
    mutable qsizetype gapStart_ = 0;
    mutable qsizetype gapLength_ = 0;
};

} // namespace vorlind::textbox
