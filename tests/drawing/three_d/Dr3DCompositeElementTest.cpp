#include "drawing/three_d/Dr3DCompositeElement.h"

#include <gtest/gtest.h>

#include <random>

namespace Quiren::Drawing {
namespace {

// Small elements standing in for points and figures of the model.
class Point3 final : public Dr3DElement {
public:
    explicit Point3(int32_t v) : value(v) {}
    int32_t value;
    void Accept(Dr3DModelVisitor&) override {}
    Ref<Dr3DElement> DeepCopy() const override { return MakeRef<Point3>(value); }
};

class Figure3 final : public Dr3DCompositeElement<Point3> {
public:
    int32_t tag = 0;

protected:
    Ref<Dr3DCompositeElement> CopyElement() const override {
        auto copy = MakeRef<Figure3>();
        copy->tag = tag;
        copy->CopyChildrenFrom(*this);
        return copy;
    }
};

TEST(Dr3DCompositeElementTest, ChildrenCopiesAndSorting) {
    Figure3 figure;
    figure.tag = 7;
    EXPECT_EQ(figure.Add(nullptr), -1);
    EXPECT_EQ(figure.Count(), 0);
    EXPECT_EQ(figure.Add(MakeRef<Point3>(3)), 0);
    figure.Add(MakeRef<Point3>(1));
    figure.Add(MakeRef<Point3>(2));
    auto copy = StaticCast<Figure3>(figure.DeepCopy());
    EXPECT_EQ(copy->tag, 7);
    ASSERT_EQ(copy->Count(), 3);
    copy->Item(0)->value = 99;
    EXPECT_EQ(figure.Item(0)->value, 3);
    figure.SortChildren([](const Point3& a, const Point3& b) { return a.value - b.value; });
    EXPECT_EQ(figure.Item(0)->value, 1);
    EXPECT_EQ(figure.Item(2)->value, 3);
    figure.ReverseChildren();
    EXPECT_EQ(figure.Item(0)->value, 3);
    figure.RemoveAt(0);
    EXPECT_EQ(figure.Count(), 2);
    EXPECT_THROW(figure.RemoveAt(5), ArgumentOutOfRangeException);
    // An inconsistent comparer reorders the same children without a fault.
    for (int i = 0; i < 200; ++i)
        figure.Add(MakeRef<Point3>(i));
    std::mt19937 random(44);
    figure.SortChildren([&](const Point3&, const Point3&) { return static_cast<int32_t>(random() % 3) - 1; });
    EXPECT_EQ(figure.Count(), 202);
    figure.InitializeChildElementList(8);
    EXPECT_EQ(figure.Count(), 0);
}

}  // namespace
}  // namespace Quiren::Drawing
