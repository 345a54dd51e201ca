#include "drawing/region/DrRegion.h"

#include "drawing/geometry/DrMatrix.h"
#include "drawing/paths/DrPath.h"
#include "drawing/region/DrRegionInternal.h"
#include "drawing/region/RegionPal.h"

namespace Quiren::Drawing {

namespace {

class DrRegionEmpty final : public DrRegion {
public:
    void Accept(IDrRegionVisitor& visitor) const override { visitor.VisitEmpty(); }
    [[nodiscard]] bool IsEmpty() const noexcept override { return true; }
};

class DrRegionInfinite final : public DrRegion {
public:
    void Accept(IDrRegionVisitor& visitor) const override { visitor.VisitInfinite(); }
    [[nodiscard]] bool IsInfinite() const noexcept override { return true; }
};

template <typename T>
const Ref<DrRegion>& Singleton() {
    static const Ref<DrRegion> instance = [] {
        Ref<DrRegion> region(new T());
        region->MakeImmortal();
        return region;
    }();
    return instance;
}

}  // namespace

const Ref<DrRegion>& DrRegion::Infinite() {
    return Singleton<DrRegionInfinite>();
}

const Ref<DrRegion>& DrRegion::Empty() {
    return Singleton<DrRegionEmpty>();
}

Ref<DrRegion> DrRegion::Intersect(const Ref<DrRegion>& other) const {
    return DrRegionComposite::Create(Self(), other, DrRegionOperator::Intersect);
}

Ref<DrRegion> DrRegion::Intersect(const RectangleF& rect) const {
    return Intersect(DrRegionRectangle::Create(rect));
}

Ref<DrRegion> DrRegion::Union(const Ref<DrRegion>& other) const {
    return DrRegionComposite::Create(Self(), other, DrRegionOperator::Union);
}

Ref<DrRegion> DrRegion::Union(const RectangleF& rect) const {
    return Union(DrRegionRectangle::Create(rect));
}

Ref<DrRegion> DrRegion::Xor(const Ref<DrRegion>& other) const {
    return DrRegionComposite::Create(Self(), other, DrRegionOperator::Xor);
}

Ref<DrRegion> DrRegion::Exclude(const Ref<DrRegion>& other) const {
    return DrRegionComposite::Create(Self(), other, DrRegionOperator::Exclude);
}

Ref<DrRegion> DrRegion::Complement(const Ref<DrRegion>& other) const {
    return DrRegionComposite::Create(Self(), other, DrRegionOperator::Complement);
}

Ref<DrRegion> DrRegion::Translate(float dx, float dy) const {
    auto m = DrMatrix::Create();
    m->Translate(dx, dy);
    return Transform(*m);
}

Ref<DrRegion> DrRegion::Transform(const DrMatrix& matrix) const {
    return TransformLeaf(matrix);
}

Ref<DrRegion> DrRegion::TransformLeaf(const DrMatrix&) const {
    return Self();
}

Ref<DrPath> DrRegion::ConvertToPath() const {
    Ref<DrRegion> simple = Simplify();
    return simple->ConvertToPathCore();
}

Ref<DrPath> DrRegion::ConvertToPathCore() const {
    return RegionPal::ToPath(*this);
}

DrRegionComposite::DrRegionComposite(Ref<DrRegion> left, Ref<DrRegion> right, DrRegionOperator op) noexcept
    : left_(std::move(left)), right_(std::move(right)), op_(op) {
    depth_ = std::max(left_->Depth(), right_->Depth()) + 1;
    const bool li = left_->IsInfinite(), ri = right_->IsInfinite(), le = left_->IsEmpty(),
               re = right_->IsEmpty();
    switch (op_) {
        case DrRegionOperator::Intersect:
            infinite_ = li && ri, empty_ = le || re;
            break;
        case DrRegionOperator::Union:
            infinite_ = li || ri, empty_ = le && re;
            break;
        case DrRegionOperator::Xor:
            infinite_ = (li && re) || (le && ri), empty_ = (li && ri) || (le && re);
            break;
        case DrRegionOperator::Exclude:
            infinite_ = li && re, empty_ = le || ri;
            break;
        case DrRegionOperator::Complement:
            infinite_ = le && ri, empty_ = li || re;
            break;
    }
}

Ref<DrRegionComposite> DrRegionComposite::Create(Ref<DrRegion> left, Ref<DrRegion> right,
                                                 DrRegionOperator op) {
    if (!left)
        throw ArgumentNullException(u"left");
    if (!right)
        throw ArgumentNullException(u"right");
    return Ref<DrRegionComposite>(new DrRegionComposite(std::move(left), std::move(right), op));
}

DrRegionComposite::~DrRegionComposite() {
    // Take apart the composites that only this tree holds, one at a time, so that releasing a deep
    // tree never recurses.
    std::vector<Ref<DrRegion>> pending;
    pending.push_back(std::move(left_));
    pending.push_back(std::move(right_));
    while (!pending.empty()) {
        Ref<DrRegion> region = std::move(pending.back());
        pending.pop_back();
        auto* composite = dynamic_cast<DrRegionComposite*>(region.Get());
        if (composite != nullptr && composite->HasSingleReference()) {
            pending.push_back(std::move(composite->left_));
            pending.push_back(std::move(composite->right_));
        }
    }
}

Ref<DrRegion> DrRegionComposite::ShortCut() const {
    if (infinite_)
        return Infinite();
    if (empty_)
        return Empty();
    switch (op_) {
        case DrRegionOperator::Intersect:
            if (left_->IsInfinite())
                return right_;
            if (right_->IsInfinite())
                return left_;
            break;
        case DrRegionOperator::Union:
        case DrRegionOperator::Xor:
            if (left_->IsEmpty())
                return right_;
            if (right_->IsEmpty())
                return left_;
            break;
        case DrRegionOperator::Exclude:
            if (right_->IsEmpty())
                return left_;
            break;
        case DrRegionOperator::Complement:
            if (left_->IsEmpty())
                return right_;
            break;
    }
    return nullptr;
}

Ref<DrRegion> DrRegionComposite::Simplify() const {
    return RegionInternal::Evaluate<Ref<DrRegion>>(
        *this, [](const DrRegion& leaf) { return leaf.Simplify(); },
        [](const DrRegionComposite& c) { return c.ShortCut(); },
        [](const DrRegionComposite& c, Ref<DrRegion> l, Ref<DrRegion> r) -> Ref<DrRegion> {
            return Create(std::move(l), std::move(r), c.op_);
        });
}

Ref<DrRegion> DrRegionComposite::Transform(const DrMatrix& matrix) const {
    return RegionInternal::Evaluate<Ref<DrRegion>>(
        *this, [&](const DrRegion& leaf) { return leaf.Transform(matrix); },
        [](const DrRegionComposite&) { return Ref<DrRegion>(); },
        [](const DrRegionComposite& c, Ref<DrRegion> l, Ref<DrRegion> r) -> Ref<DrRegion> {
            return Create(std::move(l), std::move(r), c.op_);
        });
}

DrPathRegion::DrPathRegion(Ref<DrPath> path) noexcept : path_(std::move(path)) {}

DrPathRegion::~DrPathRegion() = default;

Ref<DrPathRegion> DrPathRegion::Create(Ref<DrPath> path) {
    if (!path)
        throw ArgumentNullException(u"path");
    return Ref<DrPathRegion>(new DrPathRegion(std::move(path)));
}

Ref<DrPath> DrPathRegion::ConvertToPathCore() const {
    return path_->Clone();
}

Ref<DrRegion> DrPathRegion::TransformLeaf(const DrMatrix& matrix) const {
    auto copy = path_->Clone();
    copy->Transform(&matrix);
    return Create(std::move(copy));
}

Ref<DrPath> DrRegionRectangle::ConvertToPathCore() const {
    return DrPath::FromRectangle(rect_);
}

Ref<DrRegion> DrRegionRectangle::TransformLeaf(const DrMatrix& matrix) const {
    auto path = ConvertToPathCore();
    path->Transform(&matrix);
    return DrPathRegion::Create(std::move(path));
}

}  // namespace Quiren::Drawing
