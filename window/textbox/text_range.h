#pragma once

#include <QtGlobal>

namespace vorlind::textbox {

// A stretch [from, to) of a text box's text, in UTF-16 positions.
struct TextRange {
    qsizetype from = 0;
    qsizetype to = 0;

    [[nodiscard]] qsizetype length() const noexcept { return to - from; }
    bool operator==(const TextRange&) const = default;
};

} // namespace vorlind::textbox
