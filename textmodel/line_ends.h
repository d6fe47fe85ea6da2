#pragma once

namespace vorlind {

// CR LF and a lone CR made LF, in place, over a text that may come a piece
// at a time: `afterCarriageReturn` carries from one piece to the next whether
// the last unit was a CR, so that a CR LF cut between pieces is one line end.
// Gives the new end of [begin, end); the text never grows. Runs of text
// without a CR are moved eight units a step.
[[nodiscard]] char16_t* makeLineFeeds(char16_t* begin, char16_t* end, bool& afterCarriageReturn) noexcept;

} // namespace vorlind
