#include "files/text_follower.h"

#include "files/found_in_text_check.h"

#include <gtest/gtest.h>

#include <QString>

#include <string_view>
#include <vector>

namespace vorlind {
namespace {

// Followed however the decoding cuts it (line feeds, numbers and surrogate
// pairs across the cuts), the text gives what it gives whole.
TEST(TextFollower, FindsWhatTheWholeTextHoldsWhereverItIsCut)
{
    const QString ends[] = {QStringLiteral("\n"), QStringLiteral(",5 \u20AC"), QString::fromUtf16(u"\U0001F600\n")};
    QString text;
    for (int i = 0; i < 20'000; ++i)
        text += QString::number(i * 7919 % 100'003) + ends[i % 3];
    for (const qsizetype cut : {qsizetype{1}, qsizetype{7}, qsizetype{4099}, text.size()}) {
        TextFollower follower;
        for (qsizetype decoded = 0; decoded < text.size();) {
            decoded = std::min(text.size(), decoded + cut);
            follower.follow(QStringView(text).first(decoded));
        }
        const std::optional<FoundInText> found = follower.found();
        ASSERT_TRUE(found) << "cut " << cut;
        expectFoundIn(*found, text);
    }
}

TEST(TextFollower, EdgesOfTheText)
{
    for (const QString& text : {QString(), QStringLiteral("\n"), QStringLiteral("12"), QStringLiteral("\n\n3\n")}) {
        TextFollower follower;
        follower.follow(text);
        const std::optional<FoundInText> found = follower.found();
        ASSERT_TRUE(found);
        expectFoundIn(*found, text);
    }
    TextFollower neverFed;
    const std::optional<FoundInText> nothing = neverFed.found();
    ASSERT_TRUE(nothing);
    EXPECT_EQ(nothing->lines.lineCount(), 1);
    EXPECT_EQ(nothing->tally.total, 0);
}

// A text that will change where the follower read gives nothing, however
// far it got; the text can be let go at once.
TEST(TextFollower, AnAbandonedTextGivesNothing)
{
    QString text(1 << 20, u'7');
    TextFollower follower;
    follower.follow(QStringView(text).first(text.size() / 2));
    follower.abandon();
    text.fill(u'\n'); // the follower no longer reads it
    follower.follow(text);
    EXPECT_FALSE(follower.found());

    TextFollower fromTheStart;
    fromTheStart.abandon();
    EXPECT_FALSE(fromTheStart.found());
}

} // namespace
} // namespace vorlind
