#include "model/warnings/WarningInfoCollection.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel {
namespace {

TEST(WarningInfoCollectionTest, CollectsInOrderNullIncluded) {
    auto warnings = MakeRef<WarningInfoCollection>();
    EXPECT_EQ(warnings->Count(), 0);
    auto first = MakeRef<WarningInfo>(WarningType::DataLoss, WarningSource::Doc, String(u"a"));
    warnings->Warning(first.Get());
    warnings->Warning(nullptr);
    ASSERT_EQ(warnings->Count(), 2);
    EXPECT_EQ(warnings->Item(0).Get(), first.Get());
    EXPECT_EQ(warnings->Item(1), nullptr);

    auto e = warnings->GetEnumerator();
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current().Get(), first.Get());
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current(), nullptr);
    EXPECT_FALSE(e.MoveNext());

    warnings->Clear();
    EXPECT_EQ(warnings->Count(), 0);
}

TEST(WarningInfoCollectionTest, IndexerRange) {
    auto warnings = MakeRef<WarningInfoCollection>();
    warnings->Warning(nullptr);
    for (int32_t index : {-1, 1, INT32_MAX}) {
        try {
            (void)warnings->Item(index);
            ADD_FAILURE() << index;
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_EQ(
                e.Message(),
                u"Index was out of range. Must be non-negative and less than the size of the collection.");
            EXPECT_EQ(e.ParamName(), u"index");
        }
    }
}

TEST(WarningInfoCollectionTest, EnumerationFailsAfterAChange) {
    auto warnings = MakeRef<WarningInfoCollection>();
    warnings->Warning(nullptr);
    for (bool clear : {false, true}) {
        auto e = warnings->GetEnumerator();
        ASSERT_TRUE(e.MoveNext());
        if (clear)
            warnings->Clear();
        else
            warnings->Warning(nullptr);
        try {
            (void)e.MoveNext();
            ADD_FAILURE() << clear;
        } catch (const InvalidOperationException& ex) {
            EXPECT_EQ(ex.Message(), u"Collection was modified; enumeration operation may not execute.");
        }
    }
}

TEST(WarningInfoCollectionTest, EnumeratorOutlivesTheCollection) {
    auto warnings = MakeRef<WarningInfoCollection>();
    warnings->Warning(nullptr);
    auto e = warnings->GetEnumerator();
    warnings = nullptr;
    EXPECT_TRUE(e.MoveNext());
    EXPECT_FALSE(e.MoveNext());
}

}  // namespace
}  // namespace Quiren::Tarnel
