#include "text/unicode/TextElementCollection.h"

#include <gtest/gtest.h>

#include <vector>

namespace Quiren {
namespace {

std::vector<String> Elements(const String& text) {
    TextElementCollection elements(text);
    std::vector<String> result;
    while (elements.MoveNext())
        result.push_back(elements.Current());
    return result;
}

TEST(TextElementCollectionTest, MarksJoinThePrecedingCodePoint) {
    struct Case {
        const char* label;
        String text;
        std::vector<String> elements;
    };
    const Case cases[] = {
        {"null", String(), {}},
        {"empty", u"", {}},
        {"two marks after a letter", u"a\u0301\u0302b", {u"a\u0301\u0302", u"b"}},
        {"leading mark", u"\u0301a", {u"\u0301", u"a"}},
        {"pair between letters", u"a\U0001F600b", {u"a", u"\U0001F600", u"b"}},
        {"supplementary code point is no mark", u"a\U00010300", {u"a", u"\U00010300"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Elements(c.text), c.elements) << c.label;
    const char16_t lone[] = {0xDC00, 0x0301, u'x'};
    EXPECT_EQ(Elements(String(lone, 3)), (std::vector<String>{String(lone, 2), u"x"}));
}

TEST(TextElementCollectionTest, IsDiacritic) {
    EXPECT_TRUE(TextElementCollection::IsDiacritic(0x0301));
    EXPECT_FALSE(TextElementCollection::IsDiacritic(u'a'));
    EXPECT_FALSE(TextElementCollection::IsDiacritic(0x1D167));  // above the basic plane
    EXPECT_FALSE(TextElementCollection::IsDiacritic(-1));
}

}  // namespace
}  // namespace Quiren
