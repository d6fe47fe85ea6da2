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
}

void DuplicateCount::feed(std::u16string_view units)
{
    feedUnits(units.data(), units.data() + units.size());
}

void DuplicateCount::endText()
{
    if (!runOpen_)
        return;
    addRun(openRun_);
    openRun_.clear();
    runOpen_ = false;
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

void DuplicateCount::addNumber(std::string_view number)
{
    ++total_;
    if ((entries_.size() + 1) * 2 > slots_.size())
        grow();
    const auto hash = static_cast<std::uint32_t>(std::hash<std::string_view>{}(number));
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = hash & mask;
    for (; slots_[slot] != 0; slot = (slot + 1) & mask) {
        Entry& entry = entries_[slots_[slot] - 1];
        if (entry.hash == hash && entry.length == number.size() &&
            std::memcmp(written_.data() + entry.offset, number.data(), number.size()) == 0) {
            ++entry.count;
            return;
        }
    }
    entries_.push_back({written_.size(), 1, static_cast<std::uint32_t>(number.size()), hash});
    written_.append(number);
    slots_[slot] = static_cast<std::uint32_t>(entries_.size());
}

void DuplicateCount::grow()
{
    slots_.assign(std::max(FirstSlots, slots_.size() * 2), 0);
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        std::size_t slot = entries_[i].hash & mask;
        while (slots_[slot] != 0)
            slot = (slot + 1) & mask;
        slots_[slot] = static_cast<std::uint32_t>(i + 1);
    }
}

std::vector<DuplicatedNumber> DuplicateCount::duplicates() const
{
    std::vector<const Entry*> repeated;
    for (const Entry& entry : entries_) {
        if (entry.count > 1)
            repeated.push_back(&entry);
    }
    // Stable: entries stand in the order their numbers first appear.
    std::stable_sort(repeated.begin(), repeated.end(),
                     [](const Entry* a, const Entry* b) { return a->count > b->count; });
    std::vector<DuplicatedNumber> numbers;
    numbers.reserve(repeated.size());
    for (const Entry* entry : repeated)
        numbers.push_back({written_.substr(entry->offset, entry->length), static_cast<std::int64_t>(entry->count)});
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
