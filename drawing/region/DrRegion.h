// Regions as immutable expressions: leaves (empty, infinite, rectangle, path) and composites that
// combine two regions by an operator. Nothing is computed when a node is made; emptiness and
// infiniteness are fixed at construction from the operands, simplification looks only at those
// flags, and geometry is made only when a caller asks for the outline. Metafile clip trees can be
// very deep: no operation here recurses over the depth, and releasing a tree does not either.
#pragma once

#include <cstdint>

#include "base/core/Enum.h"
#include "base/core/Object.h"
#include "base/drawing/RectangleF.h"

namespace Quiren::Drawing {

class DrMatrix;
class DrPath;
class DrRegionComposite;
class DrPathRegion;
class DrRegionRectangle;

#define QUIREN_DR_REGION_OPERATOR(X) X(Intersect, 1) X(Union, 2) X(Xor, 3) X(Exclude, 4) X(Complement, 5)
QUIREN_ENUM(DrRegionOperator, QUIREN_DR_REGION_OPERATOR)

class IDrRegionVisitor {
public:
    virtual ~IDrRegionVisitor() = default;
    virtual void VisitEmpty() = 0;
    virtual void VisitInfinite() = 0;
    virtual void VisitRectangle(const DrRegionRectangle& region) = 0;
    virtual void VisitPath(const DrPathRegion& region) = 0;
    virtual void VisitComposite(const DrRegionComposite& region) = 0;
};

class DrRegion : public Object {
public:
    // The shared singletons.
    [[nodiscard]] static const Ref<DrRegion>& Infinite();
    [[nodiscard]] static const Ref<DrRegion>& Empty();

    // New composites with this region on the left; nothing is simplified.
    [[nodiscard]] Ref<DrRegion> Intersect(const Ref<DrRegion>& other) const;
    [[nodiscard]] Ref<DrRegion> Intersect(const RectangleF& rect) const;
    [[nodiscard]] Ref<DrRegion> Union(const Ref<DrRegion>& other) const;
    [[nodiscard]] Ref<DrRegion> Union(const RectangleF& rect) const;
    [[nodiscard]] Ref<DrRegion> Xor(const Ref<DrRegion>& other) const;
    [[nodiscard]] Ref<DrRegion> Exclude(const Ref<DrRegion>& other) const;
    [[nodiscard]] Ref<DrRegion> Complement(const Ref<DrRegion>& other) const;

    virtual void Accept(IDrRegionVisitor& visitor) const = 0;
    [[nodiscard]] virtual Ref<DrRegion> Translate(float dx, float dy) const;
    // Leaves become path regions (rectangles included); composites keep their operators.
    [[nodiscard]] virtual Ref<DrRegion> Transform(const DrMatrix& matrix) const;
    [[nodiscard]] virtual Ref<DrRegion> Simplify() const {
        return Ref<DrRegion>(const_cast<DrRegion*>(this));
    }
    [[nodiscard]] virtual bool IsInfinite() const noexcept { return false; }
    [[nodiscard]] virtual bool IsEmpty() const noexcept { return false; }
    [[nodiscard]] virtual int32_t Depth() const noexcept { return 1; }
    // A new path the caller owns: Simplify, then the outline.
    [[nodiscard]] Ref<DrPath> ConvertToPath() const;

protected:
    DrRegion() noexcept = default;
    [[nodiscard]] virtual Ref<DrPath> ConvertToPathCore() const;
    // A leaf's transformed copy.
    [[nodiscard]] virtual Ref<DrRegion> TransformLeaf(const DrMatrix& matrix) const;
    [[nodiscard]] Ref<DrRegion> Self() const { return Ref<DrRegion>(const_cast<DrRegion*>(this)); }
};

class DrRegionComposite final : public DrRegion {
public:
    [[nodiscard]] static Ref<DrRegionComposite> Create(Ref<DrRegion> left, Ref<DrRegion> right,
                                                       DrRegionOperator op);
    ~DrRegionComposite() override;

    [[nodiscard]] const Ref<DrRegion>& Left() const noexcept { return left_; }
    [[nodiscard]] const Ref<DrRegion>& Right() const noexcept { return right_; }
    [[nodiscard]] DrRegionOperator Operator() const noexcept { return op_; }

    // DrRegion:
    void Accept(IDrRegionVisitor& visitor) const override { visitor.VisitComposite(*this); }
    [[nodiscard]] Ref<DrRegion> Transform(const DrMatrix& matrix) const override;
    [[nodiscard]] Ref<DrRegion> Simplify() const override;
    [[nodiscard]] bool IsInfinite() const noexcept override { return infinite_; }
    [[nodiscard]] bool IsEmpty() const noexcept override { return empty_; }
    [[nodiscard]] int32_t Depth() const noexcept override { return depth_; }

private:
    DrRegionComposite(Ref<DrRegion> left, Ref<DrRegion> right, DrRegionOperator op) noexcept;
    // Step 1 and 2 of simplification: a singleton or an operand, or null when both operands
    // must be simplified into a new composite.
    [[nodiscard]] Ref<DrRegion> ShortCut() const;

    Ref<DrRegion> left_;
    Ref<DrRegion> right_;
    DrRegionOperator op_;
    int32_t depth_ = 2;
    bool infinite_ = false;
    bool empty_ = false;
};

class DrPathRegion final : public DrRegion {
public:
    // The path is held, not copied.
    [[nodiscard]] static Ref<DrPathRegion> Create(Ref<DrPath> path);
    ~DrPathRegion() override;
    [[nodiscard]] const Ref<DrPath>& Path() const noexcept { return path_; }

    // DrRegion:
    void Accept(IDrRegionVisitor& visitor) const override { visitor.VisitPath(*this); }

protected:
    [[nodiscard]] Ref<DrPath> ConvertToPathCore() const override;
    [[nodiscard]] Ref<DrRegion> TransformLeaf(const DrMatrix& matrix) const override;

private:
    explicit DrPathRegion(Ref<DrPath> path) noexcept;

    Ref<DrPath> path_;
};

class DrRegionRectangle final : public DrRegion {
public:
    [[nodiscard]] static Ref<DrRegionRectangle> Create(const RectangleF& rect) {
        return Ref<DrRegionRectangle>(new DrRegionRectangle(rect));
    }
    [[nodiscard]] RectangleF Rectangle() const noexcept { return rect_; }

    // DrRegion:
    void Accept(IDrRegionVisitor& visitor) const override { visitor.VisitRectangle(*this); }
    [[nodiscard]] Ref<DrRegion> Translate(float dx, float dy) const override {
        return Create({rect_.X + dx, rect_.Y + dy, rect_.Width, rect_.Height});
    }

protected:
    [[nodiscard]] Ref<DrPath> ConvertToPathCore() const override;
    [[nodiscard]] Ref<DrRegion> TransformLeaf(const DrMatrix& matrix) const override;

private:
    explicit DrRegionRectangle(const RectangleF& rect) noexcept : rect_(rect) {}

    RectangleF rect_;
};

}  // namespace Quiren::Drawing
