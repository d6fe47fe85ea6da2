#include "analysis/digit_tests/duplicated_numbers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <new>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>

#if defined(__x86_64__)
#include <emmintrin.h>
#endif
#if defined(__linux__)
#include <sys/mman.h>
#endif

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

[[nodiscard]] constexpr bool isLeadingDigit(char c) noexcept
{
    return c >= '1' && c <= '9';
}

// ---- Numbers packed into a word ----------------------------------------------
//
// A character of a number is a digit, a comma or a full stop; its low four
// bits plus one (digits 1-10, the comma 13, the full stop 15) are never zero,
// so up to 16 of them fill a 64-bit word, the first in the lowest four bits,
// and the word is zero only for no number at all: zero marks an empty slot.

constexpr std::size_t PackedChars = 16;

[[nodiscard]] std::uint64_t littleEndianWord(const char* at) noexcept
{
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    if constexpr (std::endian::native == std::endian::big)
        word = __builtin_bswap64(word);
    return word;
}

// The first `n` (at most 8) characters of a word read from the text, a
// character a byte, as eight four-bit codes in the low 32 bits.
[[nodiscard]] inline std::uint64_t packEight(std::uint64_t word, std::size_t n) noexcept
{
    static constexpr std::array<std::uint64_t, 9> Kept = {
        0, 0xFF, 0xFFFF, 0xFFFFFF, 0xFFFFFFFF, 0xFFFFFFFFFF, 0xFFFFFFFFFFFF, 0xFFFFFFFFFFFFFF, 0xFFFFFFFFFFFFFFFF};
    word = ((word & 0x0F0F0F0F0F0F0F0F) + 0x0101010101010101) & Kept[n];
    word = (word | (word >> 4)) & 0x00FF00FF00FF00FF;
    word = (word | (word >> 8)) & 0x0000FFFF0000FFFF;
    return (word | (word >> 16)) & 0x00000000FFFFFFFF;
}

// A number of `n` characters (1 to 16) at `at`, where 16 bytes can be read.
[[nodiscard]] inline std::uint64_t packNumber(const char* at, std::size_t n) noexcept
{
    const std::size_t first = std::min<std::size_t>(n, 8);
    return packEight(littleEndianWord(at), first) | (packEight(littleEndianWord(at + 8), n - first) << 32);
}

[[nodiscard]] std::string unpackNumber(std::uint64_t key)
{
    std::string number;
    for (; key != 0; key >>= 4) {
        const auto code = static_cast<char>((key & 15) - 1);
        number.push_back(code < 10 ? static_cast<char>('0' + code) : static_cast<char>(0x20 | code));
    }
    return number;
}

[[nodiscard]] std::uint64_t hashOf(std::uint64_t key) noexcept
{
    key ^= key >> 29;
    key *= 0x9E3779B97F4A7C15;
    return key ^ (key >> 32);
}

// ---- Where a run of digits, commas and full stops stands ---------------------

constexpr std::size_t BlockBytes = 64;

// The bytes of 64 in a row that are in runs, digits and digits 1-9: bit i
// for byte i.
struct BlockMasks {
    std::uint64_t inRun = 0;
    std::uint64_t digits = 0;
    std::uint64_t leading = 0;
};

[[nodiscard]] BlockMasks blockMasks(const char* at) noexcept
{
    BlockMasks masks;
#if defined(__x86_64__)
    // ',' '-' '.' '/' '0'..'9' lie together from 0x2C to 0x39; a byte above
    // 0x7F is negative and below them all.
    const __m128i belowRun = _mm_set1_epi8(0x2B);
    const __m128i belowDigits = _mm_set1_epi8('0' - 1);
    const __m128i belowLeading = _mm_set1_epi8('0');
    const __m128i aboveDigits = _mm_set1_epi8('9' + 1);
    const __m128i minus = _mm_set1_epi8('-');
    const __m128i slash = _mm_set1_epi8('/');
    for (std::size_t part = 0; part < BlockBytes; part += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at + part));
        const __m128i notAbove = _mm_cmplt_epi8(bytes, aboveDigits);
        const __m128i inRange = _mm_and_si128(_mm_cmpgt_epi8(bytes, belowRun), notAbove);
        const __m128i neither = _mm_or_si128(_mm_cmpeq_epi8(bytes, minus), _mm_cmpeq_epi8(bytes, slash));
        const __m128i digits = _mm_and_si128(_mm_cmpgt_epi8(bytes, belowDigits), notAbove);
        const __m128i leading = _mm_and_si128(_mm_cmpgt_epi8(bytes, belowLeading), notAbove);
        const auto bitsOf = [part](__m128i lanes) {
            return std::uint64_t{static_cast<unsigned>(_mm_movemask_epi8(lanes))} << part;
        };
        masks.inRun |= bitsOf(_mm_andnot_si128(neither, inRange));
        masks.digits |= bitsOf(digits);
        masks.leading |= bitsOf(leading);
    }
#else
    for (std::size_t i = 0; i < BlockBytes; ++i) {
        masks.inRun |= std::uint64_t{isInRun(at[i])} << i;
        masks.digits |= std::uint64_t{at[i] >= '0' && at[i] <= '9'} << i;
        masks.leading |= std::uint64_t{isLeadingDigit(at[i])} << i;
    }
#endif
    return masks;
}

void adviseHugePages(void* begin, std::size_t bytes) noexcept
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t HugePage = std::uintptr_t{2} << 20;
    const auto from = (reinterpret_cast<std::uintptr_t>(begin) + HugePage - 1) & ~(HugePage - 1);
    const auto to = (reinterpret_cast<std::uintptr_t>(begin) + bytes) & ~(HugePage - 1);
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE); // advice: failing is harmless
#else
    (void)begin;
    (void)bytes;
#endif
}

constexpr unsigned FirstSlotBits = 10;
// The numbers seen lately, counted in a small table that stays in the cache
// (512 KiB): a text's frequent numbers (years, days, percentages, round
// amounts) are counted there, and reach the big table only when another
// number takes their place.
constexpr std::size_t RecentNumbers = std::size_t{1} << 15;
// Numbers wait in batches of this many on their way to either table: a
// batch's places are asked for from memory together as it fills up, and it is
// counted when the next batch is full, so that the lookups of a table far
// larger than the caches wait on memory together instead of one after
// another.
constexpr std::size_t WaitingNumbers = 64;

} // namespace

// Open addressing on one flat array of slots, linear probing, the slot
// chosen by the top bits of the number's hash: growing reads the old slots in
// order and writes the new ones nearly in order too. In front of it, the
// recent numbers, one place each, chosen by the low bits of the hash. A number
// seen for the first time always goes on to the big table, in the order the
// numbers come, and that is where its order is given; a recent number's
// count there is behind by what it has counted since, which it hands on when
// another number takes its place.
struct DuplicateCount::Table {
    struct Slot {
        std::uint64_t key = 0;   // the packed number; 0: empty
        std::uint32_t count = 0; // its count's low 32 bits
        std::uint32_t order = 0; // the how-manyth different number it was
    };
    struct Recent {
        std::uint64_t key = 0;   // 0: empty
        std::uint64_t since = 0; // counted here, not yet in the big table
    };
    struct Waiting {
        std::uint64_t key;
        std::uint64_t hash;
        std::uint64_t count;
    };

    Slot* slots = nullptr; // calloc'ed: a big table's pages come zeroed as they are first touched
    unsigned bits = 0;
    std::size_t used = 0;
    std::uint64_t different = 0;
    std::vector<Recent> recent; // from when the big table outgrows the cache
    // The counts that went past 32 bits: how many times, by number.
    std::unordered_map<std::uint64_t, std::uint64_t> carries;
    // Numbers of more than 16 characters, rare in most texts: each once in
    // `longRecords`, as its count (8 bytes), its order (8 bytes), its length
    // (4 bytes) and its characters, first seen first, found through slots of
    // their own: the record's offset + 1 in the low 40 bits, the top 24 bits
    // of its hash above them.
    std::string longRecords;
    std::vector<std::uint64_t> longSlots;
    std::size_t longDifferent = 0;
    // Two batches: the one filling, and the one whose places were asked for
    // from memory together, in a tight loop, when it filled, and which is
    // counted when the next one fills.
    struct Batches {
        std::array<std::array<Waiting, WaitingNumbers>, 2> batches{};
        std::size_t filling = 0;
        std::size_t comingCount = 0;
        std::size_t askedCount = 0;

        [[nodiscard]] Waiting* coming() noexcept { return batches[filling].data(); }
        [[nodiscard]] std::span<const Waiting> asked() const noexcept
        {
            return std::span<const Waiting>(batches[1 - filling].data(), askedCount);
        }
        void turn() noexcept
        {
            filling = 1 - filling;
            askedCount = std::exchange(comingCount, 0);
        }
    };
    Batches numbers; // on their way to the recent numbers
    Batches big;     // on their way to the big table

    Table() { allocate(FirstSlotBits); }
    ~Table() { std::free(slots); }
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    [[nodiscard]] std::size_t size() const noexcept { return std::size_t{1} << bits; }
    [[nodiscard]] std::size_t slotOf(std::uint64_t hash) const noexcept { return hash >> (64 - bits); }

    void allocate(unsigned newBits)
    {
        const std::size_t bytes = sizeof(Slot) << newBits;
        void* memory = std::calloc(std::size_t{1} << newBits, sizeof(Slot));
        if (memory == nullptr)
            throw std::bad_alloc();
        adviseHugePages(memory, bytes);
        slots = static_cast<Slot*>(memory);
        bits = newBits;
    }

    [[nodiscard]] std::uint32_t nextOrder() noexcept
    {
        // Past 2^32 different numbers (a table of 64 GiB) the last order is
        // shared, and ties among those fall to the numbers' own order.
        constexpr std::uint64_t Last = std::numeric_limits<std::uint32_t>::max();
        return static_cast<std::uint32_t>(std::min(different++, Last));
    }

    void grow()
    {
        Slot* const old = slots;
        const std::size_t oldSize = size();
        allocate(bits + 1);
        const std::size_t mask = size() - 1;
        for (std::size_t i = 0; i < oldSize; ++i) {
            if (old[i].key == 0)
                continue;
            std::size_t slot = slotOf(hashOf(old[i].key));
            while (slots[slot].key != 0)
                slot = (slot + 1) & mask;
            slots[slot] = old[i];
        }
        std::free(old);
        if (recent.empty() && sizeof(Slot) * size() > RecentNumbers * sizeof(Recent))
            recent.resize(RecentNumbers);
    }

    static void addTo(Slot& slot, std::uint64_t count, std::unordered_map<std::uint64_t, std::uint64_t>& carries)
    {
        const std::uint64_t sum = slot.count + count;
        slot.count = static_cast<std::uint32_t>(sum);
        if (sum >> 32 != 0)
            carries[slot.key] += sum >> 32;
    }

    void count(std::uint64_t key, std::uint64_t hash, std::uint64_t count)
    {
        const std::size_t mask = size() - 1;
        std::size_t slot = slotOf(hash);
        for (; slots[slot].key != 0; slot = (slot + 1) & mask) {
            if (slots[slot].key == key) {
                addTo(slots[slot], count, carries);
                return;
            }
        }
        // A new number: three quarters full at most.
        if ((used + 1) * 4 > size() * 3) {
            grow();
            slot = slotOf(hash);
            while (slots[slot].key != 0)
                slot = (slot + 1) & (size() - 1);
        }
        slots[slot] = {key, 0, nextOrder()};
        addTo(slots[slot], count, carries);
        ++used;
    }

    // The slot of a number in the big table.
    [[nodiscard]] std::size_t find(std::uint64_t key) const noexcept
    {
        std::size_t slot = slotOf(hashOf(key));
        while (slots[slot].key != key)
            slot = (slot + 1) & (size() - 1);
        return slot;
    }

    void toBigTable(std::uint64_t key, std::uint64_t hash, std::uint64_t count)
    {
        big.coming()[big.comingCount++] = {key, hash, count};
        if (big.comingCount == WaitingNumbers)
            advanceBig();
    }

    void advanceBig()
    {
        for (const Waiting& w : big.asked())
            count(w.key, w.hash, w.count);
        big.turn();
        for (const Waiting& w : big.asked())
            __builtin_prefetch(&slots[slotOf(w.hash)]);
    }

    void add(std::uint64_t key)
    {
        const std::uint64_t hash = hashOf(key);
        if (recent.empty()) {
            toBigTable(key, hash, 1);
            return;
        }
        numbers.coming()[numbers.comingCount++] = {key, hash, 1};
        if (numbers.comingCount == WaitingNumbers)
            advanceNumbers();
    }

    void countRecent(std::uint64_t key, std::uint64_t hash)
    {
        Recent& place = recent[hash & (RecentNumbers - 1)];
        if (place.key == key) {
            ++place.since;
            return;
        }
        if (place.since != 0)
            toBigTable(place.key, hashOf(place.key), place.since);
        place = {key, 0};
        toBigTable(key, hash, 1);
    }

    void advanceNumbers()
    {
        for (const Waiting& w : numbers.asked())
            countRecent(w.key, w.hash);
        numbers.turn();
        for (const Waiting& w : numbers.asked())
            __builtin_prefetch(&recent[w.hash & (RecentNumbers - 1)]);
    }

    // Everything waiting counted, in the order it came.
    void lookUpWaiting()
    {
        if (numbers.comingCount + numbers.askedCount + big.comingCount + big.askedCount == 0)
            return;
        advanceNumbers();
        advanceNumbers();
        advanceBig();
        advanceBig();
    }

    static constexpr unsigned OffsetBits = 40;
    static constexpr std::size_t LongHeader = 2 * sizeof(std::uint64_t) + sizeof(std::uint32_t);

    template <typename T>
    [[nodiscard]] T longField(std::size_t at) const noexcept
    {
        T value;
        std::memcpy(&value, longRecords.data() + at, sizeof value);
        return value;
    }
    [[nodiscard]] std::string_view longNumberAt(std::size_t at) const noexcept
    {
        return std::string_view(longRecords).substr(at + LongHeader, longField<std::uint32_t>(at + 16));
    }
    [[nodiscard]] static std::uint64_t longHash(std::string_view number) noexcept
    {
        return std::hash<std::string_view>{}(number);
    }

    void growLong()
    {
        longSlots.assign(std::max<std::size_t>(64, longSlots.size() * 2), 0);
        const std::size_t mask = longSlots.size() - 1;
        for (std::size_t at = 0; at < longRecords.size(); at += LongHeader + longNumberAt(at).size()) {
            const std::uint64_t hash = longHash(longNumberAt(at));
            std::size_t slot = hash & mask;
            while (longSlots[slot] != 0)
                slot = (slot + 1) & mask;
            longSlots[slot] = ((hash >> OffsetBits) << OffsetBits) | (at + 1);
        }
    }

    void addLong(std::string_view number)
    {
        lookUpWaiting(); // the numbers before it take their orders first
        if ((longDifferent + 1) * 2 > longSlots.size())
            growLong();
        const std::uint64_t hash = longHash(number);
        const std::uint64_t tag = hash >> OffsetBits;
        const std::size_t mask = longSlots.size() - 1;
        std::size_t slot = hash & mask;
        for (; longSlots[slot] != 0; slot = (slot + 1) & mask) {
            const std::size_t at = (longSlots[slot] & ((std::uint64_t{1} << OffsetBits) - 1)) - 1;
            if (longSlots[slot] >> OffsetBits == tag && longNumberAt(at) == number) {
                const std::uint64_t count = longField<std::uint64_t>(at) + 1;
                std::memcpy(longRecords.data() + at, &count, sizeof count);
                return;
            }
        }
        const std::size_t at = longRecords.size();
        const std::uint64_t header[2] = {1, nextOrder()};
        const auto length = static_cast<std::uint32_t>(number.size());
        longRecords.append(reinterpret_cast<const char*>(header), sizeof header);
        longRecords.append(reinterpret_cast<const char*>(&length), sizeof length);
        longRecords.append(number);
        longSlots[slot] = (tag << OffsetBits) | (at + 1);
        ++longDifferent;
    }
};

DuplicateCount::DuplicateCount() : table_(std::make_unique<Table>())
{
}

DuplicateCount::~DuplicateCount() = default;
DuplicateCount::DuplicateCount(DuplicateCount&&) noexcept = default;
DuplicateCount& DuplicateCount::operator=(DuplicateCount&&) noexcept = default;

// The runs of digits, commas and full stops, found 64 bytes at a time from a
// mask of the bytes in them: a run starts at a set bit after a clear one and
// ends at the next clear bit, across blocks too.
void DuplicateCount::feedBytes(const char* p, const char* const end)
{
    if (runOpen_) {
        const char* runEnd = p;
        while (runEnd != end && isInRun(*runEnd))
            ++runEnd;
        openRun_.append(p, runEnd);
        if (runEnd == end)
            return;
        addRun(openRun_.data(), openRun_.data() + openRun_.size(), openRun_.data() + openRun_.size());
        openRun_.clear();
        runOpen_ = false;
        p = runEnd;
    }
    bool open = false;
    const char* runStart = nullptr;
    for (const char* block = p; block < end; block += BlockBytes) {
        const auto left = static_cast<std::size_t>(end - block);
        BlockMasks masks;
        std::uint64_t within = ~std::uint64_t{0};
        if (left >= BlockBytes) {
            masks = blockMasks(block);
        } else {
            std::array<char, BlockBytes> tail;
            tail.fill(' ');
            std::memcpy(tail.data(), block, left);
            masks = blockMasks(tail.data());
            within = (std::uint64_t{1} << left) - 1;
        }
        const std::uint64_t before = (masks.inRun << 1) | std::uint64_t{open};
        std::uint64_t starts = masks.inRun & ~before;
        std::uint64_t ends = ~masks.inRun & before & within; // a run reaching the end stays open
        for (;;) {
            if (!open) {
                if (starts == 0)
                    break;
                runStart = block + std::countr_zero(starts);
                starts &= starts - 1;
                open = true;
            }
            if (ends == 0)
                break;
            const int endBit = std::countr_zero(ends);
            ends &= ends - 1;
            open = false;
            if (runStart < block) { // begun in an earlier block
                addRun(runStart, block + endBit, end);
                continue;
            }
            // The run within this block: a number if a digit 1-9 is in it,
            // from its first digit to its last.
            const std::uint64_t run =
                ((std::uint64_t{1} << endBit) - 1) & ~((std::uint64_t{1} << (runStart - block)) - 1);
            if ((masks.leading & run) == 0)
                continue;
            const std::uint64_t digits = masks.digits & run;
            addNumber(block + std::countr_zero(digits), block + (64 - std::countl_zero(digits)), end);
        }
    }
    if (open) {
        openRun_.assign(runStart, end);
        runOpen_ = true;
    }
}

void DuplicateCount::feed(std::string_view bytes)
{
    feedBytes(bytes.data(), bytes.data() + bytes.size());
    table_->lookUpWaiting();
}

void DuplicateCount::feed(std::u16string_view units)
{
    // The run characters are ASCII: the units are narrowed a stretch at a
    // time, every one outside ASCII to a byte that is none of them.
    constexpr std::size_t Stretch = 4096;
    std::array<char, Stretch> bytes;
    for (std::size_t from = 0; from < units.size(); from += Stretch) {
        const std::size_t n = std::min(Stretch, units.size() - from);
        for (std::size_t i = 0; i < n; ++i) {
            const char16_t unit = units[from + i];
            bytes[i] = unit < 0x80 ? static_cast<char>(unit) : ' ';
        }
        feedBytes(bytes.data(), bytes.data() + n);
    }
    table_->lookUpWaiting();
}

void DuplicateCount::endText()
{
    if (!runOpen_)
        return;
    addRun(openRun_.data(), openRun_.data() + openRun_.size(), openRun_.data() + openRun_.size());
    openRun_.clear();
    runOpen_ = false;
    table_->lookUpWaiting();
}

// A run holds a number when a digit 1-9 is in it; the number is the run less
// the commas and full stops at either end. Bytes up to `readable` can be read.
void DuplicateCount::addRun(const char* begin, const char* end, const char* readable)
{
    while (begin != end && isPoint(*begin))
        ++begin;
    while (end != begin && isPoint(end[-1]))
        --end;
    if (std::none_of(begin, end, isLeadingDigit))
        return;
    addNumber(begin, end, readable);
}

// A number, trimmed; bytes up to `readable` can be read.
void DuplicateCount::addNumber(const char* begin, const char* end, const char* readable)
{
    ++total_;
    const auto length = static_cast<std::size_t>(end - begin);
    if (length > PackedChars) {
        table_->addLong(std::string_view(begin, length));
        return;
    }
    if (readable - begin >= static_cast<std::ptrdiff_t>(PackedChars)) {
        table_->add(packNumber(begin, length));
        return;
    }
    std::array<char, PackedChars> chars{};
    std::memcpy(chars.data(), begin, length);
    table_->add(packNumber(chars.data(), length));
}

std::vector<DuplicatedNumber> DuplicateCount::duplicates() const
{
    struct Repeated {
        std::uint64_t count;
        std::uint64_t order;
        std::uint64_t key;        // 0: a long number
        std::string_view written; // a long number
    };
    std::vector<Repeated> repeated;
    const Table& table = *table_;
    // What the recent numbers have counted since they last handed it on,
    // by their slots in the big table.
    std::vector<std::pair<std::size_t, std::uint64_t>> since;
    for (const Table::Recent& recent : table.recent)
        if (recent.since != 0)
            since.emplace_back(table.find(recent.key), recent.since);
    std::sort(since.begin(), since.end());
    auto nextSince = since.begin();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Table::Slot& slot = table.slots[i];
        if (slot.key == 0)
            continue;
        std::uint64_t count = slot.count;
        if (nextSince != since.end() && nextSince->first == i)
            count += (nextSince++)->second;
        if (const auto carried = table.carries.find(slot.key); carried != table.carries.end())
            count += carried->second << 32;
        if (count > 1)
            repeated.push_back({count, slot.order, slot.key, {}});
    }
    for (std::size_t at = 0; at < table.longRecords.size(); at += Table::LongHeader + table.longNumberAt(at).size()) {
        if (const auto count = table.longField<std::uint64_t>(at); count > 1)
            repeated.push_back({count, table.longField<std::uint64_t>(at + 8), 0, table.longNumberAt(at)});
    }
    std::sort(repeated.begin(), repeated.end(), [](const Repeated& a, const Repeated& b) {
        if (a.count != b.count)
            return a.count > b.count;
        if (a.order != b.order)
            return a.order < b.order;
        return a.key < b.key;
    });
    std::vector<DuplicatedNumber> numbers;
    numbers.reserve(repeated.size());
    for (const Repeated& r : repeated)
        numbers.push_back(
            {r.key == 0 ? std::string(r.written) : unpackNumber(r.key), static_cast<std::int64_t>(r.count)});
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
