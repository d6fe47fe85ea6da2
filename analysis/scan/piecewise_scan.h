#pragma once

#include "analysis/digit_array.h"
#include "analysis/leading_digit_tally.h"

#include <cstdint>
#include <string_view>

namespace vorlind {

// The number scan fed a piece at a time, for text that never sits in memory
// whole (a file read in pieces, standard input). A number cut by a piece
// boundary counts once: whether the scan stands inside a number is carried
// from one piece to the next, which is all of a number's unfinished tail that
// matters (only digits, commas, full stops and zeros can continue it). Feeding
// any cutting of a text gives the tally of the whole text.
class PiecewiseScan {
public:
    void feed(std::string_view bytes) noexcept;
    void feed(std::u16string_view units) noexcept;

    // The next piece starts a new text: a number at the end of the last piece
    // does not continue into it (one file ends, the next begins).
    void endText() noexcept { insideNumber_ = false; }

    [[nodiscard]] LeadingDigitTally tally() const noexcept;

private:
    DigitArray<std::int64_t> counts_;
    bool insideNumber_ = false;
};

} // namespace vorlind
