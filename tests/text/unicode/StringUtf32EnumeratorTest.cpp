#include "text/unicode/StringUtf32Enumerator.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "base/core/Exceptions.h"

namespace Quiren {
namespace {

std::vector<int32_t> CodePoints(StringUtf32Enumerator& e) {
    std::vector<int32_t> result;
    while (e.MoveNext())
        result.push_back(e.Current());
    return result;
}

TEST(StringUtf32EnumeratorTest, CombinesPairsAndKeepsLoneSurrogates) {
    const char16_t units[] = {0xD83D, 0xDE00, 0xD800};
    StringUtf32Enumerator e(String(units, 3));
    EXPECT_EQ(CodePoints(e), (std::vector<int32_t>{0x1F600, 0xD800}));
    const char16_t reversed[] = {u'a', 0xDE00, 0xD83D, u'b', 0xDBFF, 0xDFFF};
    EXPECT_EQ(CodePoints(e.SetText(String(reversed, 6))),
              (std::vector<int32_t>{u'a', 0xDE00, 0xD83D, u'b', 0x10FFFF}));
    EXPECT_TRUE(CodePoints(e.SetText(String())).empty());
}

TEST(StringUtf32EnumeratorTest, CurrentBeforeMoveNextFails) {
    StringUtf32Enumerator e(u"x");
    try {
        (void)e.Current();
        ADD_FAILURE();
    } catch (const InvalidOperationException& ex) {
        EXPECT_EQ(ex.Message(), u"Enumerator has not been started.");
    }
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current(), u'x');
    e.SetText(u"y");  // a new text starts over
    EXPECT_THROW((void)e.Current(), InvalidOperationException);
}

TEST(StringUtf32EnumeratorTest, OffsetsOfLoneTailLetterAndPair) {
    const char16_t units[] = {0xDC00, u'a', 0xD83D, 0xDE00};
    StringUtf32Enumerator e(String(units, 4));
    std::vector<std::pair<int32_t, int32_t>> seen;
    while (e.MoveNext())
        seen.emplace_back(e.Current(), e.Offset());
    EXPECT_EQ(seen, (std::vector<std::pair<int32_t, int32_t>>{{0xDC00, 0}, {u'a', 1}, {0x1F600, 2}}));
    EXPECT_EQ(e.Current(), 0x1F600);  // the last one stays after the end
    e.Reset();
    EXPECT_EQ(e.Offset(), 0);
    EXPECT_THROW((void)e.Current(), InvalidOperationException);
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current(), 0xDC00);
}

}  // namespace
}  // namespace Quiren
