#include "base/collections/SortedStringListGeneric.h"

#include <gtest/gtest.h>

namespace Quiren::Collections::Generic {
namespace {

TEST(SortedStringListGenericTest, CaseOptionDecidesKeyEquality) {
    SortedStringListGeneric<int32_t> insensitive(false);
    insensitive.Add(u"Abc", 1);
    EXPECT_THROW(insensitive.Add(u"aBC", 2), ArgumentException);
    EXPECT_EQ(insensitive.Item(u"ABC"), 1);
    SortedStringListGeneric<int32_t> sensitive;
    sensitive.Add(u"aBC", 2);
    sensitive.Add(u"Abc", 1);
    EXPECT_EQ(sensitive.GetKey(0), u"Abc");
    EXPECT_EQ(sensitive.GetKey(1), u"aBC");
    EXPECT_THROW((void)sensitive.Item(u"abc"), KeyNotFoundException);
    EXPECT_THROW(sensitive.Add(String(), 0), ArgumentNullException);
    EXPECT_THROW((void)sensitive.GetByIndex(2), ArgumentOutOfRangeException);
    EXPECT_EQ(sensitive.GetSafe(u"x", 7), 7);

    SortedStringListGeneric<int32_t> other;
    other.Add(u"0", 0);
    other.Add(u"Abc", 9);
    other.Add(u"z", 9);
    EXPECT_THROW(sensitive.AddRange(other), ArgumentException);
    EXPECT_EQ(sensitive.Count(), 3);  // "0" went in before the duplicate
    EXPECT_TRUE(sensitive.Remove(u"0"));
    EXPECT_FALSE(sensitive.Remove(u"0"));
}

}  // namespace
}  // namespace Quiren::Collections::Generic
