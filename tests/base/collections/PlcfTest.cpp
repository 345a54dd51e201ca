#include "base/collections/Plcf.h"

#include <gtest/gtest.h>

namespace Quiren::Collections {
namespace {

class Letter : public Object {
public:
    explicit Letter(char16_t c) : c(c) {}
    char16_t c;
};

class PlcfTest : public ::testing::Test {
protected:
    void SetUp() override {
        table.Add(0);
        table.Add(10, MakeRef<Letter>(u'a'));
        table.Add(20, MakeRef<Letter>(u'b'));
        table.Add(30, MakeRef<Letter>(u'c'));
    }
    char16_t ItemAt(int32_t i) const { return static_cast<Letter*>(table.GetItem(i).Get())->c; }

    Plcf table;
};

TEST_F(PlcfTest, RangeSearches) {
    const std::pair<int32_t, int32_t> fetch[] = {{0, 0}, {9, 0}, {10, 1}, {29, 2}, {30, 2}, {31, 2}, {-1, 2}};
    for (auto [position, index] : fetch)
        EXPECT_EQ(table.FetchIndexOfRange(position), index) << position;
    EXPECT_EQ(table.GetIndexOfPosition(10), 1);
    EXPECT_EQ(table.GetIndexOfPosition(0), 0);
    EXPECT_LT(table.GetIndexOfPosition(15), 0);
    EXPECT_LT(table.GetIndexOfPosition(30), 0);
    EXPECT_LT(table.GetIndexOfPosition(-5), 0);
    EXPECT_EQ(table.GetIndexOfAnyPosition(30), 3);
    EXPECT_EQ(table.GetIndexOfAnyPosition(15), -3);
    EXPECT_EQ(table.ToString(), u"0 10 20 30");
}

TEST_F(PlcfTest, CursorFromNoLessThan) {
    const struct {
        int32_t position, index, at;
        bool eof;
    } cases[] = {
        {15, 2, 20, false}, {31, 2147483647, 2147483647, true}, {30, 3, 30, true}, {-4, 0, 0, false}};
    for (const auto& c : cases) {
        auto cursor = table.GetIndexAndPositionNoLessThan(c.position);
        EXPECT_EQ(cursor.Index(), c.index) << c.position;
        EXPECT_EQ(cursor.Position(), c.at) << c.position;
        EXPECT_EQ(cursor.IsEof(), c.eof) << c.position;
    }
    auto cursor = table.GetIndexAndPositionNoLessThan(15);
    cursor.MoveNext();
    EXPECT_EQ(cursor.Position(), 30);
    EXPECT_THROW(cursor.MoveNext(), ArgumentOutOfRangeException);
    EXPECT_EQ(cursor.Index(), 3);
    auto end = table.GetIndexAndPositionNoLessThan(31);
    EXPECT_THROW(end.MoveNext(), ArgumentOutOfRangeException);
}

TEST_F(PlcfTest, RemoveAtMergesIntoThePreviousRange) {
    table.RemoveAt(1);
    EXPECT_EQ(table.ToString(), u"0 20 30");
    EXPECT_EQ(ItemAt(0), u'a');
    EXPECT_EQ(ItemAt(1), u'c');
    EXPECT_THROW(table.RemoveAt(2), ArgumentOutOfRangeException);  // a position without an item
    EXPECT_EQ(table.PositionCount(), 3);
}

TEST(PlcfStandaloneTest, EmptyRangesAndEmptyTables) {
    Plcf table;
    EXPECT_EQ(table.EndPosition(), 0);
    EXPECT_FALSE(table.IsValid());
    try {
        (void)table.FetchIndexOfRange(0);
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Cannot find an entry for the specified position in the PLCF.");
    }
    EXPECT_THROW((void)table.StartPosition(), ArgumentOutOfRangeException);
    EXPECT_THROW(table.SetEndPosition(4), ArgumentOutOfRangeException);
    EXPECT_EQ(table.GetIndexOfPosition(0), -1);

    EXPECT_EQ(table.Add(0, 10, nullptr), 0);
    EXPECT_EQ(table.Add(99, 20, nullptr), 1);
    EXPECT_EQ(table.ToString(), u"0 10 20");
    EXPECT_TRUE(table.IsValid());
    table.Clear();
    for (int32_t p : {0, 5, 5, 10})
        table.Add(p, nullptr);
    EXPECT_EQ(table.FetchIndexOfRange(5), 2);
    table.SetEndPosition(12);
    EXPECT_EQ(table.EndPosition(), 12);
    EXPECT_THROW((void)table.GetItem(4), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Quiren::Collections
