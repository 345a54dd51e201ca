#include "base/core/Object.h"

#include <gtest/gtest.h>

#include "base/core/Array.h"
#include "base/core/Enum.h"
#include "base/core/Exceptions.h"

namespace Quiren {
namespace {

class Counted : public Object {
public:
    explicit Counted(int* alive) : alive_(alive) { ++*alive_; }
    ~Counted() override { --*alive_; }

private:
    int* alive_;
};

TEST(ObjectTest, FreedExactlyWhenTheLastRefGoes) {
    int alive = 0;
    Ref<Counted> a = MakeRef<Counted>(&alive);
    Ref<Object> b = a;
    EXPECT_EQ(alive, 1);
    a = nullptr;
    EXPECT_EQ(alive, 1);
    b = nullptr;
    EXPECT_EQ(alive, 0);
}

TEST(ObjectTest, ImmortalObjectsIgnoreCounting) {
    int alive = 0;
    auto* p = new Counted(&alive);
    p->MakeImmortal();
    { Ref<Counted> r(p); }
    EXPECT_EQ(alive, 1);
    EXPECT_TRUE(p->IsImmortal());
    delete p;
}

TEST(ArrayTest, SharesElementsAndChecksBounds) {
    Array<int32_t> a{1, 2, 3};
    Array<int32_t> b = a;
    b[0] = 9;
    EXPECT_EQ(a[0], 9);
    try {
        (void)a[3];
        FAIL();
    } catch (const IndexOutOfRangeException& e) {
        EXPECT_EQ(e.Message(), u"Index was outside the bounds of the array.");
    }
    EXPECT_TRUE(Array<int32_t>().IsNull());
    EXPECT_EQ(Array<uint8_t>::Empty(), Array<uint8_t>::Empty());
    EXPECT_FALSE(a.Clone() == a);
    EXPECT_TRUE(a.Clone().ContentEquals(a));
}

#define TEST_COLOR(X) X(Red, 1) X(Green, 2) X(Crimson, 1) X(Minus, -5)
QUIREN_ENUM(TestColor, TEST_COLOR)

TEST(EnumTest, TableHasNamesAndValuesInOrder) {
    auto members = Enum::Members<TestColor>();
    ASSERT_EQ(members.size(), 4u);
    EXPECT_EQ(members[3].name, u"Minus");
    EXPECT_EQ(members[3].value, -5);
    EXPECT_EQ(Enum::GetName(TestColor::Crimson), u"Red");
    EXPECT_TRUE(Enum::GetName(static_cast<TestColor>(77)).IsNull());
    TestColor c{};
    EXPECT_TRUE(Enum::TryParse(u"green", true, c));
    EXPECT_EQ(c, TestColor::Green);
    EXPECT_FALSE(Enum::TryParse(u"green", false, c));
    EXPECT_EQ(Enum::TypeName<TestColor>(), u"TestColor");
}

}  // namespace
}  // namespace Quiren
