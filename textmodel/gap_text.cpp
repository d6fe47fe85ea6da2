#include "textmodel/gap_text.h"

#include <algorithm>
#include <cstring>

namespace vorlind::textbox {

namespace {

// How far the gap grows beyond what an edit needs: enough that typing in one
// place moves the text behind it seldom, little beside a text of megabytes.
constexpr qsizetype GapStep = 64 * 1024;

void moveUnits(QChar* to, const QChar* from, qsizetype count) noexcept
{
    if (count > 0)
        std::memmove(to, from, static_cast<std::size_t>(count) * sizeof(QChar));
}

} // namespace

const QString& GapText::whole() const
{
    if (gapLength_ > 0) {
        moveGap(size());
        buffer_.resize(size()); // keeps the capacity: the next edit reopens the gap in it
        gapLength_ = 0;
    }
    checkGap();
    return buffer_;
}

QStringView GapText::view(qsizetype from, qsizetype to) const
{
    if (gapLength_ > 0 && from < gapStart_ && gapStart_ < to)
        moveGap(gapStart_ - from <= to - gapStart_ ? from : to);
    const qsizetype shift = gapStart_ <= from ? gapLength_ : 0;
    return QStringView(buffer_).sliced(from + shift, to - from);
}

QString GapText::copy(qsizetype from, qsizetype to) const
{
    const QStringView before = QStringView(buffer_).first(gapStart_);
    const QStringView after = QStringView(buffer_).sliced(gapStart_ + gapLength_);
    QString result;
    result.reserve(to - from);
    if (from < gapStart_)
        result += before.sliced(from, std::min(to, gapStart_) - from);
    if (to > gapStart_) {
        const qsizetype start = std::max(from, gapStart_) - gapStart_;
        result += after.sliced(start, to - gapStart_ - start);
    }
    return result;
}

void GapText::assign(QString text)
{
    buffer_ = std::move(text);
    gapStart_ = buffer_.size();
    gapLength_ = 0;
    // Room for a gap now, while a paste is under way, rather than at the
    // first key: growing the buffer moves its pages, which costs a first
    // touch of all of them on some machines. A big decoded text comes with
    // this room already (text_decoding.cpp), so it is not moved here either.
    buffer_.reserve(buffer_.size() + 2 * GapStep);
    checkGap();
}

QString GapText::takeAll()
{
    static_cast<void>(whole());
    gapStart_ = 0;
    return std::exchange(buffer_, QString());
}

void GapText::replace(qsizetype from, qsizetype to, QStringView text)
{
    moveGap(to);
    gapStart_ = from; // [from, to) joins the gap
    gapLength_ += to - from;
    if (gapLength_ < text.size())
        widenGap(text.size());
    moveUnits(buffer_.data() + gapStart_, text.data(), text.size());
    gapStart_ += text.size();
    gapLength_ -= text.size();
    checkGap();
}

bool GapText::moveGapToward(qsizetype position, qsizetype most) const
{
    if (gapLength_ == 0) { // closed for whole(): open it at the end, where that moves nothing
        moveGap(size());
        widenGap(0);
    }
    moveGap(position < gapStart_ ? std::max(position, gapStart_ - most) : std::min(position, gapStart_ + most));
    checkGap();
    return gapStart_ == position;
}

void GapText::moveGap(qsizetype to) const
{
    if (to == gapStart_ || gapLength_ == 0) {
        gapStart_ = to;
        return;
    }
    QChar* data = buffer_.data();
    if (to < gapStart_)
        moveUnits(data + to + gapLength_, data + to, gapStart_ - to);
    else
        moveUnits(data + gapStart_, data + gapStart_ + gapLength_, to - gapStart_);
    gapStart_ = to;
}

void GapText::widenGap(qsizetype atLeast) const
{
    const qsizetype oldEnd = buffer_.size();
    const qsizetype wider = atLeast + GapStep;
    const qsizetype tail = oldEnd - gapStart_ - gapLength_;
    buffer_.resize(gapStart_ + wider + tail); // grows in place where the allocator can
    QChar* data = buffer_.data();
    moveUnits(data + gapStart_ + wider, data + gapStart_ + gapLength_, tail);
    gapLength_ = wider;
}

} // namespace vorlind::textbox
