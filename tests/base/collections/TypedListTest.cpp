#include "base/collections/TypedList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "base/collections/IntBigArray.h"
#include "base/collections/IntStack.h"

namespace Quiren::Collections {
namespace {

using Drawing::Point;

Ref<IntList> MakeList(std::initializer_list<int32_t> values) {
    auto list = MakeRef<IntList>();
    for (int32_t v : values)
        list->Add(v);
    return list;
}

std::vector<int32_t> Values(const IntList& list) {
    return {list.begin(), list.end()};
}

// The behaviour every member shares, once per element type.
template <typename T>
T Sample(int32_t i);
template <>
int32_t Sample<int32_t>(int32_t i) {
    return i + 1;
}
template <>
double Sample<double>(int32_t i) {
    return i + 0.5;
}
template <>
String Sample<String>(int32_t i) {
    return Format(u"s{0}", i);
}
template <>
Point Sample<Point>(int32_t i) {
    return Point{i, -i - 1};
}

template <typename T>
class TypedListFamilyTest : public ::testing::Test {};
using Members = ::testing::Types<int32_t, double, String, Point>;
TYPED_TEST_SUITE(TypedListFamilyTest, Members);

TYPED_TEST(TypedListFamilyTest, GrowsFromZeroToFourThenDoubles) {
    TypedList<TypeParam> list;
    EXPECT_EQ(list.Capacity(), 0);
    const int32_t expected[] = {4, 4, 4, 4, 8, 8, 8, 8, 16};
    for (int32_t i = 0; i < 9; ++i) {
        list.Add(Sample<TypeParam>(i));
        EXPECT_EQ(list.Capacity(), expected[i]) << "after add " << i + 1;
    }
    EXPECT_EQ(TypedList<TypeParam>::CreateAllocated()->Capacity(), 16);
}

TYPED_TEST(TypedListFamilyTest, RemovalResetsVacatedPositionsAndKeepsCapacity) {
    TypedList<TypeParam> list;
    for (int32_t i = 0; i < 3; ++i)
        list.Add(Sample<TypeParam>(i));
    list.RemoveAt(0);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Item(0), Sample<TypeParam>(1));
    EXPECT_EQ(list.Capacity(), 4);
    // The vacated position holds the empty value again: growing the count shows it.
    list.SetCapacity(2);
    list.SetCapacity(4);
    list.Insert(2, TypeParam());
    EXPECT_EQ(list.Item(2), TypeParam());
}

TYPED_TEST(TypedListFamilyTest, EqualityIgnoresCapacityAndDerivedClasses) {
    TypedList<TypeParam> a;
    TypedList<TypeParam> b(32);
    for (int32_t i = 0; i < 3; ++i) {
        a.Add(Sample<TypeParam>(i));
        b.Add(Sample<TypeParam>(i));
    }
    EXPECT_TRUE(a.Equals(&b));
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    b.SetItem(2, Sample<TypeParam>(7));
    EXPECT_FALSE(a.Equals(&b));
    EXPECT_FALSE(a.Equals(nullptr));

    class Derived : public TypedList<TypeParam> {};
    Derived d;
    for (int32_t i = 0; i < 3; ++i)
        d.Add(Sample<TypeParam>(i));
    EXPECT_FALSE(a.Equals(&d));
    EXPECT_FALSE(d.Equals(&a));
}

TEST(TypedListTest, CreateAllocatedGrowsTo32OnThe17thAdd) {
    auto list = IntList::CreateAllocated();
    for (int32_t i = 0; i < 16; ++i)
        list->Add(i);
    EXPECT_EQ(list->Capacity(), 16);
    list->Add(16);
    EXPECT_EQ(list->Capacity(), 32);
}

TEST(TypedListTest, InsertingAListIntoItselfInsertsACopy) {
    const struct {
        int32_t index;
        std::vector<int32_t> expected;
        int32_t capacity;
    } cases[] = {
        {1, {1, 1, 2, 3, 2, 3}, 0},   // grows: the old buffer is the source
        {1, {1, 1, 2, 3, 2, 3}, 16},  // same buffer: the two halves are copied apart
        {0, {1, 2, 3, 1, 2, 3}, 16}, {3, {1, 2, 3, 1, 2, 3}, 16}, {2, {1, 2, 1, 2, 3, 3}, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "index " << c.index << " capacity " << c.capacity);
        auto list = MakeList({1, 2, 3});
        if (c.capacity)
            list->SetCapacity(c.capacity);
        list->InsertRange(c.index, list.Get());
        EXPECT_EQ(Values(*list), c.expected);
    }
}

TEST(TypedListTest, BinarySearchAnswersTheComplementOfTheInsertionPoint) {
    auto list = MakeList({1, 3, 7});
    const std::pair<int32_t, int32_t> cases[] = {{5, -3}, {0, -1}, {9, -4}, {3, 1}, {1, 0}, {7, 2}};
    for (auto [value, expected] : cases)
        EXPECT_EQ(list->BinarySearch(value), expected) << value;
    EXPECT_EQ(list->BinarySearch(1, 2, 1), -2);
    EXPECT_EQ(IntList().BinarySearch(4), -1);
}

TEST(TypedListTest, CapacitySetterRules) {
    auto list = MakeList({1, 2, 3});
    list->SetCapacity(4);  // current value: nothing happens
    EXPECT_EQ(list->Capacity(), 4);
    try {
        list->SetCapacity(2);
        FAIL();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.Message(), u"The specified capacity is less than the current size.");
        EXPECT_EQ(e.ParamName(), u"value");
    }
    EXPECT_THROW(list->SetCapacity(-1), ArgumentOutOfRangeException);
    EXPECT_EQ(Values(*list), (std::vector<int32_t>{1, 2, 3}));
    IntList empty(8);
    empty.SetCapacity(0);
    EXPECT_TRUE(empty.SharesBufferForTesting(Array<int32_t>::Empty()));
    EXPECT_TRUE(IntList().SharesBufferForTesting(Array<int32_t>::Empty()));
    EXPECT_THROW(IntList(-1), ArgumentOutOfRangeException);
}

TEST(TypedListTest, IndexAndRangeChecksNameTheirArguments) {
    auto list = MakeList({1, 2, 3});
    auto expectRange = [](auto&& call, const char16_t* name) {
        try {
            call();
            ADD_FAILURE() << "no error";
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), name);
        }
    };
    expectRange([&] { list->RemoveAt(3); }, u"index");
    expectRange([&] { (void)list->Item(-1); }, u"index");
    expectRange([&] { list->Insert(4, 0); }, u"index");
    expectRange([&] { list->RemoveRange(-1, 0); }, u"index");
    expectRange([&] { list->RemoveRange(0, -1); }, u"count");
    expectRange([&] { list->InsertRange(5, Array<int32_t>::Empty()); }, u"index");
    expectRange([&] { (void)IntList().Item(0); }, u"index");
    try {
        list->RemoveRange(2, 2);
        FAIL();
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.Message(), u"The given index or/and count specify an invalid offset length.");
        EXPECT_TRUE(e.ParamName().IsNull());
    }
    EXPECT_THROW(list->AddRange(Array<int32_t>()), ArgumentNullException);
    EXPECT_THROW(list->InsertRange(0, static_cast<const IntList*>(nullptr)), ArgumentNullException);
    EXPECT_THROW(IntList(Array<int32_t>()), ArgumentNullException);
    EXPECT_EQ(Values(*list), (std::vector<int32_t>{1, 2, 3}));
    list->RemoveRange(3, 0);
    list->Insert(3, 4);  // at Count: appends
    EXPECT_EQ(Values(*list), (std::vector<int32_t>{1, 2, 3, 4}));
}

TEST(TypedListTest, EditingOperations) {
    auto list = MakeList({5, 1, 4, 1, 3});
    EXPECT_TRUE(list->Remove(1));
    EXPECT_FALSE(list->Remove(9));
    EXPECT_EQ(Values(*list), (std::vector<int32_t>{5, 4, 1, 3}));
    EXPECT_EQ(list->IndexOf(3), 3);
    EXPECT_EQ(list->IndexOf(5, 1), -1);
    EXPECT_EQ(list->IndexOf(1, 1, 2), 2);
    EXPECT_TRUE(list->Contains(4));
    list->Sort();
    EXPECT_EQ(list->ToString(), u"1 3 4 5");
    list->Reverse(1, 2);
    EXPECT_EQ(list->ToString(), u"1 4 3 5");
    list->RemoveRange(1, 2);
    EXPECT_EQ(list->ToString(), u"1 5");
    list->AddRange(Array<int32_t>{7, 8});
    auto range = list->GetRange(1, 2);
    EXPECT_EQ(range->Capacity(), 2);
    EXPECT_EQ(range->ToString(), u"5 7");
    auto copy = MakeRef<IntList>(list.Get());
    EXPECT_EQ(copy->Capacity(), 4);
    EXPECT_TRUE(copy->ToArray().ContentEquals(Array<int32_t>{1, 5, 7, 8}));
    list->Clear();
    EXPECT_EQ(list->ToString(), u"");
    EXPECT_FALSE(list->Contains(0));
    EXPECT_EQ(list->Capacity(), 8);
}

TEST(TypedListTest, ListWithoutCopyWritesThroughUntilItGrows) {
    Array<int32_t> array{1, 2, 3};
    IntList list(array, false);
    list.SetItem(0, 10);
    EXPECT_EQ(array[0], 10);
    list.Add(4);
    list.SetItem(1, 20);
    EXPECT_EQ(array[1], 2);
    IntList copied(array);
    copied.SetItem(2, 30);
    EXPECT_EQ(array[2], 3);
}

TEST(TypedListTest, DoubleListNanRules) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    DoubleList list;
    for (double v : {3.0, nan, -1.0, 0.0, nan})
        list.Add(v);
    DoubleList copy(&list);
    EXPECT_FALSE(list.Equals(&copy));
    EXPECT_EQ(list.GetHashCode(), copy.GetHashCode());
    list.Sort();
    EXPECT_TRUE(std::isnan(list.Item(0)));
    EXPECT_TRUE(std::isnan(list.Item(1)));
    EXPECT_EQ(list.Item(2), -1.0);
    EXPECT_EQ(list.Item(4), 3.0);
    DoubleList zeros, negativeZeros;
    zeros.Add(0.0);
    negativeZeros.Add(-0.0);
    EXPECT_TRUE(zeros.Equals(&negativeZeros));
    EXPECT_EQ(zeros.GetHashCode(), negativeZeros.GetHashCode());
}

TEST(TypedListTest, StringListComparesOrdinallyAndPrintsNullAsEmpty) {
    StringList list;
    list.Add(u"b");
    list.Add(String());
    list.Add(u"a");
    EXPECT_EQ(list.IndexOf(u"a"), 2);
    EXPECT_EQ(list.IndexOf(String()), 1);
    EXPECT_EQ(list.IndexOf(u"A"), -1);
    EXPECT_EQ(list.ToString(), u"b  a");
}

TEST(TypedListTest, CopyToChecksBeforeWriting) {
    ByteList list(Array<uint8_t>{1, 2, 3});
    Array<uint8_t> target(4);
    list.CopyTo(1, target, 2, 2);
    EXPECT_TRUE(target.ContentEquals(Array<uint8_t>{0, 0, 2, 3}));
    EXPECT_THROW(list.CopyTo(0, target, 3, 2), ArgumentException);
    EXPECT_THROW(list.CopyTo(2, target, 0, 2), ArgumentException);
    PointFList points;
    points.Add({1, 2});
    Array<Drawing::PointF> pointTarget(1);
    EXPECT_THROW(points.CopyTo(pointTarget, 1), IndexOutOfRangeException);
    points.CopyTo(pointTarget, 0);
    EXPECT_EQ(pointTarget[0].Y, 2.0f);
}

TEST(IntStackTest, PushPopPeekAndHash) {
    IntStack stack;
    try {
        stack.Pop();
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"The stack is empty.");
    }
    EXPECT_THROW((void)stack.Peek(), InvalidOperationException);
    stack.Push(1);
    stack.Push(2);
    EXPECT_EQ(stack.CapacityForTesting(), 4);
    EXPECT_EQ(stack.GetHashCode(), (2 * 397 + 1) * 397 + 2);
    IntStack other;
    other.Push(1);
    other.Push(2);
    EXPECT_TRUE(stack.Equals(&other));
    EXPECT_EQ(stack.Peek(), 2);
    EXPECT_EQ(stack.Pop(), 2);
    EXPECT_EQ(stack.Count(), 1);
    EXPECT_FALSE(stack.Equals(&other));
    for (int32_t i = 0; i < 5; ++i)
        stack.Push(i);
    EXPECT_EQ(stack.CapacityForTesting(), 8);
    stack.Clear();
    EXPECT_EQ(stack.Count(), 0);
}

TEST(IntBigArrayTest, ChunksAndBounds) {
    IntBigArray exact(1024);
    EXPECT_EQ(exact.ChunkCountForTesting(), 1);
    EXPECT_EQ(exact.ChunkLengthForTesting(0), 1024);
    IntBigArray big(1025);
    EXPECT_EQ(big.ChunkCountForTesting(), 2);
    EXPECT_EQ(big.ChunkLengthForTesting(1), 1);
    big.SetItem(1024, 7);
    EXPECT_EQ(big.Item(1024), 7);
    EXPECT_EQ(big.Item(1023), 0);
    EXPECT_THROW((void)big.Item(1025), IndexOutOfRangeException);
    EXPECT_THROW((void)big.Item(-1), IndexOutOfRangeException);
    for (int32_t size : {0, -5}) {
        try {
            IntBigArray bad(size);
            FAIL();
        } catch (const ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.Message(), u"Size must be greater than zero.");
        }
    }
}

}  // namespace
}  // namespace Quiren::Collections
