#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorlind {

// A number as written that occurs more than once, and how often.
struct DuplicatedNumber {
    std::string number;
    std::int64_t count = 0;

    friend bool operator==(const DuplicatedNumber&, const DuplicatedNumber&) = default;
};

// Counts every number of a text as written (what the drill-down calls a
// number, number_extents.h: "1,234.50", "0.0071"), fed a piece at a time; a
// number cut by a piece boundary counts once. Each different number is kept
// once, in the order it first appears, with a small table of where it is: the
// memory grows with the different numbers, never beyond a small multiple of
// the text's size.
class DuplicateCount {
public:
    void feed(std::string_view bytes);
    // Every code unit outside ASCII separates numbers.
    void feed(std::u16string_view units);

    // The next piece starts a new text: an open number ends here.
    void endText();

    // How many numbers were counted. A number still open at the end of the
    // last piece counts once endText() ends it.
    [[nodiscard]] std::int64_t total() const noexcept { return total_; }

    // The numbers that occur more than once, most frequent first, those as
    // frequent in the order they first appear.
    [[nodiscard]] std::vector<DuplicatedNumber> duplicates() const;

private:
    template <typename Unit>
    void feedUnits(const Unit* begin, const Unit* end);
    void addRun(std::string_view run);
    void addNumber(std::string_view number);
    void lookUpWaiting();
    void countNumber(std::string_view number, std::uint64_t hash);
    void grow();

    // Each different number once, first seen first, as a record: its count
    // (8 bytes), its length (4 bytes), its characters. A number's count sits
    // beside its characters, so finding it touches the slot and one place in
    // the records.
    std::string records_;
    std::size_t different_ = 0;
    // Open addressing, linear probing: 0 for an empty slot, else the record's
    // offset + 1 in the low 40 bits and the top 24 bits of the number's hash
    // above them, so most slots of other numbers are passed without reading
    // their records.
    std::vector<std::uint64_t> slots_;
    std::int64_t total_ = 0;
    // Numbers waiting for their lookup, in the order they came, and their
    // characters: each one's slot is asked for from memory as it comes, and
    // its record a few numbers before its turn, so that the lookups of a
    // table far larger than the caches wait on memory together instead of
    // one after another. Looked up before a feed returns.
    struct Waiting {
        std::size_t at;
        std::size_t length;
        std::uint64_t hash;
    };
    std::vector<Waiting> waiting_;
    std::string waitingChars_;
    std::string openRun_; // a run of digits, commas and full stops cut by a piece boundary
    bool runOpen_ = false;
};

// The duplicated numbers of a whole text, and how many numbers it holds.
struct Duplicates {
    std::vector<DuplicatedNumber> numbers;
    std::int64_t total = 0;
};
[[nodiscard]] Duplicates duplicatedNumbers(std::string_view text);
[[nodiscard]] Duplicates duplicatedNumbers(std::u16string_view text);

} // namespace vorlind
