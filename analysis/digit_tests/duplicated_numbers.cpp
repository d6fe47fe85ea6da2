#include "analysis/digit_tests/duplicated_numbers.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <type_traits>

namespace vorlind {

namespace {

// A digit, comma or full stop: what a number's run is made of. Compared as
// they come, so a negative char or a unit outside ASCII is never one.
template <typename Unit>
[[nodiscard]] constexpr bool isInRun(Unit c) noexcept
{
    return (c >= Unit('0') && c <= Unit('9')) || c == Unit(',') || c == Unit('.');
}

[[nodiscard]] constexpr bool isPoint(char c) noexcept
{
    return c == ',' || c == '.';
}

constexpr std::size_t FirstSlots = 1024;

} // namespace

template <typename Unit>
void DuplicateCount::feedUnits(const Unit* p, const Unit* end)
{
    // The run characters are ASCII, so a run of code units is written as
    // bytes.
    const auto appendRun = [](std::string& to, const Unit* from, const Unit* until) {
        for (; from != until; ++from)
            to.push_back(static_cast<char>(*from));
    };
    if (runOpen_) {
        const Unit* runEnd = p;
        while (runEnd != end && isInRun(*runEnd))
            ++runEnd;
        appendRun(openRun_, p, runEnd);
        if (runEnd == end)
            return;
        addRun(openRun_);
        openRun_.clear();
        runOpen_ = false;
        p = runEnd;
    }
    std::string units;
    while (p != end) {
        if (!isInRun(*p)) {
            ++p;
            continue;
        }
        const Unit* start = p;
        while (p != end && isInRun(*p))
            ++p;
        if (p == end) {
            appendRun(openRun_, start, p);
            runOpen_ = true;
            return;
        }
        if constexpr (std::is_same_v<Unit, char>) {
            addRun(std::string_view(start, static_cast<std::size_t>(p - start)));
        } else {
            units.clear();
            appendRun(units, start, p);
            addRun(units);
        }
    }
}

void DuplicateCount::feed(std::string_view bytes)
{
    feedUnits(bytes.data(), bytes.data() + bytes.size());
    lookUpWaiting();
}

void DuplicateCount::feed(std::u16string_view units)
{
    feedUnits(units.data(), units.data() + units.size());
    lookUpWaiting();
}

void DuplicateCount::endText()
{
    if (!runOpen_)
        return;
    addRun(openRun_);
    openRun_.clear();
    runOpen_ = false;
    lookUpWaiting();
}

// A run holds a number when a digit 1-9 is in it; the number is the run less
// the commas and full stops at either end.
void DuplicateCount::addRun(std::string_view run)
{
    if (std::none_of(run.begin(), run.end(), [](char c) { return c >= '1' && c <= '9'; }))
        return;
    std::size_t begin = 0;
    while (isPoint(run[begin]))
        ++begin;
    std::size_t end = run.size();
    while (isPoint(run[end - 1]))
        --end;
    addNumber(run.substr(begin, end - begin));
}

namespace {

constexpr unsigned OffsetBits = 40;
constexpr std::uint64_t OffsetMask = (std::uint64_t{1} << OffsetBits) - 1;
constexpr std::size_t CountBytes = sizeof(std::uint64_t);
constexpr std::size_t HeaderBytes = CountBytes + sizeof(std::uint32_t);

[[nodiscard]] std::uint64_t hashOf(std::string_view number) noexcept
{
    return std::hash<std::string_view>{}(number);
}

template <typename T>
[[nodiscard]] T readAt(const std::string& records, std::size_t at) noexcept
{
    T value;
    std::memcpy(&value, records.data() + at, sizeof value);
    return value;
}

[[nodiscard]] std::string_view numberAt(const std::string& records, std::size_t at) noexcept
{
    return std::string_view(records).substr(at + HeaderBytes, readAt<std::uint32_t>(records, at + CountBytes));
}

// Numbers wait in batches of this many; the record of the number this many
// places on is asked for as one is looked up.
constexpr std::size_t WaitingNumbers = 32;
constexpr std::size_t RecordsAhead = 8;

void prefetch(const void* at) noexcept
{
    __builtin_prefetch(at);
}

} // namespace

void DuplicateCount::addNumber(std::string_view number)
{
    ++total_;
    const std::uint64_t hash = hashOf(number);
    if (!slots_.empty())
        prefetch(&slots_[hash & (slots_.size() - 1)]);
    waiting_.push_back({waitingChars_.size(), number.size(), hash});
    waitingChars_.append(number);
    if (waiting_.size() == WaitingNumbers)
        lookUpWaiting();
}

void DuplicateCount::lookUpWaiting()
{
    for (std::size_t i = 0; i < waiting_.size(); ++i) {
        if (i + RecordsAhead < waiting_.size() && !slots_.empty()) {
            // The slot was asked for when the number came; the record it
            // points to now, if its hash could be this number's.
            const Waiting& ahead = waiting_[i + RecordsAhead];
            const std::uint64_t slot = slots_[ahead.hash & (slots_.size() - 1)];
            if (slot != 0 && slot >> OffsetBits == ahead.hash >> OffsetBits)
                prefetch(records_.data() + ((slot & OffsetMask) - 1));
        }
        const Waiting& w = waiting_[i];
        countNumber(std::string_view(waitingChars_).substr(w.at, w.length), w.hash);
    }
    waiting_.clear();
    waitingChars_.clear();
}

void DuplicateCount::countNumber(std::string_view number, std::uint64_t hash)
{
    if ((different_ + 1) * 2 > slots_.size())
        grow();
    const std::uint64_t tag = hash >> OffsetBits;
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = hash & mask;
    for (; slots_[slot] != 0; slot = (slot + 1) & mask) {
        if (slots_[slot] >> OffsetBits != tag)
            continue;
        const std::size_t at = (slots_[slot] & OffsetMask) - 1;
        if (numberAt(records_, at) == number) {
            const std::uint64_t count = readAt<std::uint64_t>(records_, at) + 1;
            std::memcpy(records_.data() + at, &count, sizeof count);
            return;
        }
    }
    const std::size_t at = records_.size();
    const std::uint64_t count = 1;
    const auto length = static_cast<std::uint32_t>(number.size());
    records_.append(reinterpret_cast<const char*>(&count), sizeof count);
    records_.append(reinterpret_cast<const char*>(&length), sizeof length);
    records_.append(number);
    slots_[slot] = (tag << OffsetBits) | (at + 1);
    ++different_;
}

void DuplicateCount::grow()
{
    slots_.assign(std::max(FirstSlots, slots_.size() * 2), 0);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = 0; at < records_.size();) {
        const std::string_view number = numberAt(records_, at);
        const std::uint64_t hash = hashOf(number);
        std::size_t slot = hash & mask;
        while (slots_[slot] != 0)
            slot = (slot + 1) & mask;
        slots_[slot] = ((hash >> OffsetBits) << OffsetBits) | (at + 1);
        at += HeaderBytes + number.size();
    }
}

std::vector<DuplicatedNumber> DuplicateCount::duplicates() const
{
    struct Repeated {
        std::uint64_t count;
        std::size_t at;
    };
    std::vector<Repeated> repeated;
    for (std::size_t at = 0; at < records_.size(); at += HeaderBytes + numberAt(records_, at).size()) {
        if (const auto count = readAt<std::uint64_t>(records_, at); count > 1)
            repeated.push_back({count, at});
    }
    // Stable: the records stand in the order their numbers first appear.
    std::stable_sort(repeated.begin(), repeated.end(),
                     [](const Repeated& a, const Repeated& b) { return a.count > b.count; });
    std::vector<DuplicatedNumber> numbers;
    numbers.reserve(repeated.size());
    for (const Repeated& r : repeated)
        numbers.push_back({std::string(numberAt(records_, r.at)), static_cast<std::int64_t>(r.count)});
    return numbers;
}

Duplicates duplicatedNumbers(std::string_view text)
{
    DuplicateCount count;
    count.feed(text);
    count.endText();
    return {count.duplicates(), count.total()};
}

Duplicates duplicatedNumbers(std::u16string_view text)
{
    DuplicateCount count;
    count.feed(text);
    count.endText();
    return {count.duplicates(), count.total()};
}

} // namespace vorlind
