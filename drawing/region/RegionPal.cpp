#include "drawing/region/RegionPal.h"

#include <optional>

#include "drawing/paths/PathPal.h"
#include "drawing/region/DrRegionInternal.h"

namespace Quiren::Drawing {

namespace {

// Turns one leaf into its polygon region.
class LeafBuilder final : public IDrRegionVisitor {
public:
    std::optional<Region> region;

    void VisitEmpty() override {
        region.emplace();
        region->MakeEmpty();
    }
    void VisitInfinite() override { region.emplace(); }
    void VisitRectangle(const DrRegionRectangle& r) override { region.emplace(r.Rectangle()); }
    void VisitPath(const DrPathRegion& r) override { region.emplace(PathPal::ToNative(*r.Path())); }
    void VisitComposite(const DrRegionComposite&) override {}
};

}  // namespace

Region RegionPal::ToNative(const DrRegion& root) {
    auto result = RegionInternal::Evaluate<std::optional<Region>>(
        root,
        [](const DrRegion& leaf) {
            LeafBuilder builder;
            leaf.Accept(builder);
            return std::move(builder.region);
        },
        [](const DrRegionComposite&) { return std::optional<Region>(); },
        [](const DrRegionComposite& c, std::optional<Region> left, std::optional<Region> right) {
            switch (c.Operator()) {
                case DrRegionOperator::Intersect:
                    left->Intersect(*right);
                    break;
                case DrRegionOperator::Union:
                    left->Union(*right);
                    break;
                case DrRegionOperator::Xor:
                    left->Xor(*right);
                    break;
                case DrRegionOperator::Exclude:
                    left->Exclude(*right);
                    break;
                case DrRegionOperator::Complement:
                    left->Complement(*right);
                    break;
            }
            return left;
        });
    return std::move(*result);
}

Ref<DrPath> RegionPal::ToPath(const DrRegion& region) {
    const Region native = ToNative(region);
    auto path = DrPath::Create();
    for (const auto& points : native.GetRegionPathPoints())
        path->AddFigure(DrPathFigure::FromPolyLine(points, true));
    return path;
}

}  // namespace Quiren::Drawing
