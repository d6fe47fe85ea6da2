#pragma once

#include <cstdint>
#include <memory>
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
// once, with the order it first appears in: a number of up to 16 characters
// (digits, commas, full stops: four bits each) is packed into one 64-bit word
// that sits in its slot beside its count, so finding it touches one place in
// memory; longer ones are kept apart. The memory grows with the different
// numbers, never beyond a small multiple of the text's size.
class DuplicateCount {
public:
    DuplicateCount();
    ~DuplicateCount();
    DuplicateCount(const DuplicateCount&) = delete;
    DuplicateCount& operator=(const DuplicateCount&) = delete;
    DuplicateCount(DuplicateCount&&) noexcept;
    DuplicateCount& operator=(DuplicateCount&&) noexcept;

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
    struct Table;
    void feedBytes(const char* begin, const char* end);
    void addRun(const char* begin, const char* end, const char* readable);
    void addNumber(const char* begin, const char* end, const char* readable);

    std::unique_ptr<Table> table_;
    std::int64_t total_ = 0;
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
