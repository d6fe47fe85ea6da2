#pragma once

#include "files/text_follower.h"

#include "analysis/scan/number_scan.h"

#include <gtest/gtest.h>

#include <QString>

#include <string_view>

namespace vorlind {

// Lines and leading digits found as a text was read are those the window
// finds once it holds the text whole.
inline void expectFoundIn(const FoundInText& found, const QString& text)
{
    textbox::LineIndex whole;
    whole.reset(text);
    ASSERT_EQ(found.lines.lineCount(), whole.lineCount());
    for (qsizetype line = 0; line < whole.lineCount(); ++line)
        ASSERT_EQ(found.lines.lineStart(line), whole.lineStart(line)) << "line " << line;
    EXPECT_EQ(found.lines.lineEnd(whole.lineCount() - 1), text.size());
    EXPECT_EQ(found.lines.longestLine(), whole.longestLine());
    const std::u16string_view units(reinterpret_cast<const char16_t*>(text.constData()),
                                    static_cast<std::size_t>(text.size()));
    EXPECT_EQ(found.tally, scanLeadingDigits(units));
}

} // namespace vorlind
