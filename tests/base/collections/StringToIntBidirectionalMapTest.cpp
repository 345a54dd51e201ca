#include "base/collections/StringToIntBidirectionalMap.h"

#include <gtest/gtest.h>

namespace Quiren::Collections {
namespace {

TEST(StringToIntBidirectionalMapTest, CaseInsensitiveKeysAnswerTheAddedForm) {
    StringToIntBidirectionalMap map(false);
    map.AddEntry(u"MixedCase", 3);
    map.AddEntry(4, u"other");
    EXPECT_EQ(map.GetValue(u"MIXEDCASE"), 3);
    EXPECT_EQ(map.GetValue(u"mixedcase", 9), 3);
    EXPECT_EQ(map.GetValue(3), u"MixedCase");
    EXPECT_EQ(map.TryGetValue(4), u"other");
    EXPECT_TRUE(map.ContainsValue(4));
    EXPECT_TRUE(StringToIntBidirectionalMap::IsNullSubstitute(map.TryGetValue(u"absent")));
}

TEST(StringToIntBidirectionalMapTest, MissesAndNulls) {
    StringToIntBidirectionalMap map;
    map.AddEntry(u"a", 1);
    EXPECT_EQ(map.TryGetValue(String()), BidirectionalMapUtil::kNullSubstitute);
    EXPECT_TRUE(map.TryGetValue(BidirectionalMapUtil::kNullSubstitute).IsNull());
    EXPECT_EQ(map.GetValue(9, u"dflt"), u"dflt");
    EXPECT_THROW((void)map.GetValue(String()), InvalidOperationException);
    EXPECT_THROW((void)map.GetValue(9), InvalidOperationException);
    EXPECT_THROW((void)map.GetValue(u"A"), InvalidOperationException);
    try {
        map.AddEntry(String(), 5);
        FAIL();
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), u"key");
    }
    EXPECT_THROW(map.AddEntry(u"b", 1), InvalidOperationException);  // value already present
    EXPECT_EQ(map.TryGetValue(u"b"), BidirectionalMapUtil::kNullSubstitute);
    EXPECT_EQ(map.GetValue(1), u"a");
}

}  // namespace
}  // namespace Quiren::Collections
