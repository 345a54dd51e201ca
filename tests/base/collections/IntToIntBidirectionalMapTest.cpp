#include "base/collections/IntToIntBidirectionalMap.h"

#include <gtest/gtest.h>

namespace Quiren::Collections {
namespace {

constexpr char16_t kMissing[] =
    u"A value for the specified key is missing and the default value is not provided.";

TEST(IntToIntBidirectionalMapTest, ReplacingKeepsTheOldReverseEntry) {
    IntToIntBidirectionalMap map;
    map.AddEntry(1, 10);
    map.SetItem(1, 20);
    EXPECT_EQ(map.TryGetValueDirect(1), 20);
    EXPECT_EQ(map.Item(1), 20);
    EXPECT_EQ(map.TryGetValueIndirect(20), 1);
    EXPECT_EQ(map.TryGetValueIndirect(10), 1);
    map.SetItem(BidirectionalMapUtil::kNullSubstitute, 5);
    EXPECT_EQ(map.TryGetValueDirect(BidirectionalMapUtil::kNullSubstitute),
              BidirectionalMapUtil::kNullSubstitute);
}

TEST(IntToIntBidirectionalMapTest, DefaultsAndValidation) {
    IntToIntBidirectionalMap map;
    map.AddEntry(1, 10);
    EXPECT_EQ(map.GetValueDirect(2, 7), 7);
    EXPECT_EQ(map.GetValueIndirect(10, 7), 1);
    try {
        (void)map.GetValueDirect(2, BidirectionalMapUtil::kNullSubstitute);
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), kMissing);
    }
}

TEST(IntToIntBidirectionalMapTest, FailedAddChangesNeitherMap) {
    IntToIntBidirectionalMap map;
    map.AddEntry(1, 10);
    for (auto [key, value] : {std::pair{1, 11}, std::pair{2, 10}}) {
        try {
            map.AddEntry(key, value);
            FAIL();
        } catch (const InvalidOperationException& e) {
            EXPECT_EQ(e.Message(), u"A value with the specified key has already been added.");
        }
    }
    EXPECT_EQ(map.TryGetValueDirect(2), BidirectionalMapUtil::kNullSubstitute);
    EXPECT_EQ(map.TryGetValueIndirect(11), BidirectionalMapUtil::kNullSubstitute);
    EXPECT_EQ(map.TryGetValueIndirect(10), 1);
}

}  // namespace
}  // namespace Quiren::Collections
