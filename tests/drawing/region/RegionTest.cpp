#include "drawing/region/RegionPal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "drawing/geometry/DrMatrix.h"

namespace Quiren::Drawing {
namespace {

Ref<DrRegion> Rect(float x, float y, float w, float h) {
    return DrRegionRectangle::Create({x, y, w, h});
}

TEST(DrRegionTest, FlagsAndSimplification) {
    const auto& empty = DrRegion::Empty();
    const auto& infinite = DrRegion::Infinite();
    auto r = Rect(0, 0, 10, 10);
    EXPECT_EQ(empty->Union(r)->Simplify().Get(), r.Get());
    EXPECT_EQ(infinite->Intersect(r)->Simplify().Get(), r.Get());
    EXPECT_TRUE(r->Exclude(infinite)->IsEmpty());
    EXPECT_EQ(r->Exclude(infinite)->Simplify().Get(), empty.Get());
    EXPECT_TRUE(empty->Complement(infinite)->IsInfinite());
    struct Case {
        Ref<DrRegion> region;
        bool isEmpty, isInfinite;
    };
    for (const Case& c :
         {Case{infinite->Xor(infinite), true, false}, Case{empty->Xor(empty), true, false},
          Case{infinite->Xor(empty), false, true}, Case{r->Intersect(Rect(20, 20, 1, 1)), false, false}}) {
        EXPECT_EQ(c.region->IsEmpty(), c.isEmpty);
        EXPECT_EQ(c.region->IsInfinite(), c.isInfinite);
    }
    auto two = r->Union(Rect(1, 1, 1, 1));
    EXPECT_EQ(two->Depth(), 2);
    EXPECT_EQ(two->Union(r)->Depth(), 3);
    EXPECT_NE(dynamic_cast<DrRegionRectangle*>(r->Translate(1, 2).Get()), nullptr);
    auto moved = two->Translate(1, 2);
    auto* composite = dynamic_cast<DrRegionComposite*>(moved.Get());
    ASSERT_NE(composite, nullptr);
    EXPECT_NE(dynamic_cast<DrPathRegion*>(composite->Left().Get()), nullptr);
    EXPECT_EQ(empty->Transform(*DrMatrix::Create(2, 0, 0, 2, 0, 0)).Get(), empty.Get());
}

TEST(DrRegionTest, OutlinesOfRegions) {
    auto rect = Rect(1, 2, 3, 4)->ConvertToPath();
    ASSERT_EQ(rect->Count(), 1);
    EXPECT_TRUE(rect->Figures()[0]->IsClosed());
    auto emptyPath = DrRegion::Empty()->ConvertToPath();
    ASSERT_EQ(emptyPath->Count(), 1);
    EXPECT_EQ(emptyPath->Figures()[0]->GetFirstPoint(), PointF{});
    auto infinitePath = DrRegion::Infinite()->ConvertToPath();
    EXPECT_EQ(infinitePath->Figures()[0]->GetFirstPoint(), (PointF{-4194304, -4194304}));
    auto disjoint = Rect(0, 0, 1, 1)->Intersect(Rect(2, 2, 1, 1))->ConvertToPath();
    EXPECT_EQ(disjoint->Count(), 0);
    auto joined = RegionPal::ToNative(*Rect(0, 0, 2, 2)->Union(Rect(1, 1, 2, 2)));
    EXPECT_EQ(joined.Polygons().size(), 1u);
    auto other = RegionPal::ToNative(
        *DrRegionComposite::Create(Rect(0, 0, 2, 2), Rect(5, 5, 1, 1), static_cast<DrRegionOperator>(0)));
    EXPECT_EQ(other.GetRegionPathPoints()[0][2], (PointF{2, 2}));
}

TEST(RegionTest, PolygonsAndCoordinates) {
    Region infinite;
    const auto points = infinite.GetRegionPathPoints();
    ASSERT_EQ(points.size(), 1u);
    ASSERT_EQ(points[0].size(), 6u);
    EXPECT_EQ(points[0][0], (PointF{-4194304, -4194304}));
    EXPECT_EQ(points[0][2], (PointF{8388608, 8388608}));
    EXPECT_EQ(points[0][5], points[0][0]);
    EXPECT_EQ(Region::ToInteger(0.00001f), 0);
    EXPECT_EQ(Region::ToInteger(-0.00005f), 0);
    EXPECT_EQ(Region::ToInteger(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_GT(Region::ToInteger(1e38f), 0);
    Region a(RectangleF{0, 0, 4, 4});
    a.Intersect(a);
    EXPECT_EQ(a.Polygons().size(), 1u);
    a.Complement(a);
    EXPECT_TRUE(a.Polygons().empty());
    // Hostile coordinates neither crash nor throw.
    Region wild(RectangleF{std::numeric_limits<float>::quiet_NaN(), 1e38f, 1e38f, -1e38f});
    wild.Union(Region(RectangleF{0, 0, 1, 1}));
    wild.Xor(Region());
}

TEST(RegionTest, ContoursMergeByTheNonZeroRule) {
    const std::vector<PointF> outer{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const std::vector<PointF> overlapping{{5, 5}, {15, 5}, {15, 15}, {5, 15}};
    const std::vector<PointF> hole{{2, 2}, {2, 8}, {8, 8}, {8, 2}};  // wound the other way
    struct Case {
        const char* label;
        std::vector<std::vector<PointF>> contours;
        size_t polygons;
    };
    const Case cases[] = {{"overlaps join", {outer, overlapping}, 1},
                          {"a hole stays", {outer, hole}, 2},
                          {"nothing", {}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(Region::FromContours(c.contours).Polygons().size(), c.polygons);
    }
}

TEST(RegionTest, DeepCompositesConvertWithoutRecursion) {
    constexpr int kDepth = 100000;
    Ref<DrRegion> region = Rect(0, 0, 100, 100);
    for (int i = 0; i < kDepth; ++i)
        region = region->Intersect(Rect(0, 0, 100, 100));
    EXPECT_EQ(region->Depth(), kDepth + 1);
    auto path = region->ConvertToPath();
    ASSERT_EQ(path->Count(), 1);
    auto moved = region->Translate(1, 1);
    EXPECT_FALSE(moved->Simplify()->IsEmpty());
}

}  // namespace
}  // namespace Quiren::Drawing
