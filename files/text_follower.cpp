#include "files/text_follower.h"

#include <new>
#include <string_view>
#include <system_error>

namespace vorlind {

TextFollower::TextFollower()
{
    try {
        thread_ = std::thread([this] { run(); });
    } catch (const std::system_error&) {
        abandoned_ = true; // no thread to spare: the window finds the lines itself
    }
}

TextFollower::~TextFollower()
{
    abandon();
}

void TextFollower::follow(QStringView decoded)
{
    {
        const std::lock_guard lock(mutex_);
        if (abandoned_)
            return;
        Q_ASSERT(decoded.size() >= decoded_);
        text_ = decoded.utf16();
        decoded_ = decoded.size();
    }
    changed_.notify_one();
}

void TextFollower::abandon()
{
    {
        const std::lock_guard lock(mutex_);
        abandoned_ = true;
    }
    changed_.notify_one();
    // Once the thread has ended nothing reads the text any more.
    if (thread_.joinable())
        thread_.join();
}

std::optional<FoundInText> TextFollower::found()
{
    {
        const std::lock_guard lock(mutex_);
        finishing_ = true;
    }
    changed_.notify_one();
    if (thread_.joinable())
        thread_.join();
    if (abandoned_)
        return std::nullopt;
    found_.tally = scan_.tally();
    return std::move(found_);
}

void TextFollower::run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return abandoned_ || finishing_ || decoded_ > followed_; });
        if (abandoned_ || decoded_ == followed_)
            return; // abandoned, or finished and caught up
        const qsizetype from = followed_;
        const qsizetype to = decoded_;
        const char16_t* const text = text_;
        lock.unlock();
        bool failed = false;
        try {
            // What the text gained since the last look; the lines at its end
            // are made again with it, the rest of the index stays.
            const QStringView gained(text + from, to - from);
            found_.lines.replace(from, from, gained);
            scan_.feed(std::u16string_view(text + from, static_cast<std::size_t>(to - from)));
        } catch (const std::bad_alloc&) {
            failed = true; // the window finds the lines itself, or says the file is too large
        }
        lock.lock();
        followed_ = to;
        abandoned_ = abandoned_ || failed;
    }
}

} // namespace vorlind
