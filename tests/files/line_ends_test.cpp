#include "textmodel/line_ends.h"

#include "tests/reference/reference_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>

namespace vorlind {
namespace {

std::u16string reference(std::u16string_view text)
{
    return reference::ReferenceText::withNewlines(std::u16string(text));
}

// The text cut in two at `cut`, each part made in place, the CR carried.
std::u16string madeInTwo(std::u16string text, std::size_t cut)
{
    bool afterCr = false;
    char16_t* const begin = text.data();
    char16_t* const firstEnd = makeLineFeeds(begin, begin + cut, afterCr);
    char16_t* const secondEnd = makeLineFeeds(begin + cut, begin + text.size(), afterCr);
    return std::u16string(begin, firstEnd) + std::u16string(begin + cut, secondEnd);
}

TEST(MakeLineFeeds, EveryKindOfLineEndAtEveryCut)
{
    const std::u16string_view texts[] = {
        u"",
        u"\r",
        u"\r\n",
        u"\n\r",
        u"\r\r\n\n",
        u"12\r\n34\r\n56",
        u"a\rb\rc",
        u"no line end in sixteen units at all",
        u"\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n",
        u"long run of text before the first\r\nand then\r\nshort\rlines\r\n€\r\n",
    };
    for (const std::u16string_view text : texts)
        for (std::size_t cut = 0; cut <= text.size(); ++cut)
            EXPECT_EQ(madeInTwo(std::u16string(text), cut), reference(text))
                << "cut at " << cut << " of \"" << std::string(text.begin(), text.end()) << '"';
}

// Runs of text of every length between CRs, LFs and other units, so that the
// eight-unit steps meet a CR at every place in a step, after line feeds were
// dropped and before.
TEST(MakeLineFeeds, AgreesWithThePlainWayOnRandomText)
{
    std::mt19937 random(20261213);
    const char16_t units[] = {u'\r', u'\n', u'7', u'x', u' ', u'\u20AC'};
    std::uniform_int_distribution<int> pick(0, 5);
    std::uniform_int_distribution<int> run(0, 40);
    for (int round = 0; round < 300; ++round) {
        std::u16string text;
        while (text.size() < 200) {
            text.append(std::size_t(run(random)), u'5');
            text += units[pick(random)];
        }
        std::uniform_int_distribution<std::size_t> cutAt(0, text.size());
        const std::size_t cut = cutAt(random);
        ASSERT_EQ(madeInTwo(text, cut), reference(text)) << "round " << round << ", cut at " << cut;
    }
}

} // namespace
} // namespace vorlind
