// The affine transform of the drawing model: six single-precision elements mapping a row vector
// (x, y, 1): x' = Me00·x + Me01·y + Me02, y' = Me10·x + Me11·y + Me12. A mutable shared object;
// once locked it refuses every change ("Locked matrix cannot be changed.") and is shared read-only.
// Operations that combine transforms take an order: prepend (the new transform acts first) or
// append (it acts last). A hidden state (bits 1 translation, 2 scale, 4 shear) drives the fast
// paths of point transformation; a clear bit is a guarantee, a set bit promises nothing.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "base/core/Array.h"
#include "base/core/Object.h"
#include "base/drawing/PointF.h"
#include "base/drawing/RectangleF.h"

namespace Quiren::Drawing {

enum class MatrixOrder : int32_t { Prepend = 0, Append = 1 };

class DrMatrix final : public Object {
public:
    // Identity, unlocked.
    [[nodiscard]] static Ref<DrMatrix> Create() { return Ref<DrMatrix>(new DrMatrix()); }
    // The elements in the order M11, M12, M21, M22, M31 (dx), M32 (dy).
    [[nodiscard]] static Ref<DrMatrix> Create(float m11, float m12, float m21, float m22, float dx,
                                              float dy) {
        return Ref<DrMatrix>(new DrMatrix(m11, m12, m21, m22, dx, dy));
    }
    // Maps the source rectangle onto the target, centre onto centre. A zero source size gives
    // non-finite elements.
    [[nodiscard]] static Ref<DrMatrix> CreateStretchMatrix(const RectangleF& source,
                                                           const RectangleF& target);
    // Maps the source's top-left, top-right and bottom-left corners to the three points; another
    // number of points fails "Parallelogram points array should contain 3 points.".
    [[nodiscard]] static Ref<DrMatrix> CreateStretchAndShearMatrix(const RectangleF& source,
                                                                   std::span<const PointF> parallelogram);
    [[nodiscard]] static bool IsNullOrIdentity(const DrMatrix* matrix) noexcept {
        return matrix == nullptr || matrix->IsIdentity();
    }

    // A new unlocked matrix with the same elements; the lock is never copied.
    [[nodiscard]] Ref<DrMatrix> Clone() const;
    // Fails "Can't inverse the matrix, because its determinant is zero." for a singular matrix.
    [[nodiscard]] Ref<DrMatrix> CreateInverseMatrix() const;
    void Reset();

    // Exact comparisons: a NaN element makes IsIdentity false and HasShear true.
    [[nodiscard]] bool IsIdentity() const noexcept {
        return e_[0] == 1 && e_[1] == 0 && e_[2] == 0 && e_[3] == 1 && e_[4] == 0 && e_[5] == 0;
    }
    [[nodiscard]] bool HasShear() const noexcept { return !(Me10() == 0) || !(Me01() == 0); }
    [[nodiscard]] double Determinant() const noexcept { return Me00() * Me11() - Me01() * Me10(); }
    [[nodiscard]] bool HasZeroDeterminant() const noexcept { return Determinant() == 0; }

    [[nodiscard]] float M11() const noexcept { return Me00(); }
    [[nodiscard]] float M12() const noexcept { return Me10(); }
    [[nodiscard]] float M21() const noexcept { return Me01(); }
    [[nodiscard]] float M22() const noexcept { return Me11(); }
    [[nodiscard]] float M31() const noexcept { return Me02(); }
    [[nodiscard]] float M32() const noexcept { return Me12(); }
    [[nodiscard]] bool Locked() const noexcept { return locked_; }
    void SetLocked(bool value) noexcept { locked_ = value; }
    void Lock() noexcept { locked_ = true; }

    // Changes; each fails on a locked matrix before writing anything, except those that write
    // nothing (a rotation by a whole turn, a multiplication by the identity).
    void Translate(float dx, float dy, MatrixOrder order = MatrixOrder::Prepend);
    void Scale(float s, MatrixOrder order = MatrixOrder::Prepend) { Scale(s, s, order); }
    void Scale(float sx, float sy, MatrixOrder order = MatrixOrder::Prepend);
    void Rotate(float angle, MatrixOrder order = MatrixOrder::Prepend);
    void RotateAt(float angle, PointF centre, MatrixOrder order = MatrixOrder::Prepend);
    // `other` must be another matrix than this one.
    void Multiply(const DrMatrix& other, MatrixOrder order = MatrixOrder::Prepend);

    // Point and shape transforms; the matrix is not changed.
    [[nodiscard]] PointF TransformPoint(PointF p) const noexcept { return TransformPoint(p.X, p.Y); }
    [[nodiscard]] PointF TransformPoint(float x, float y) const noexcept;
    void TransformPoints(std::span<PointF> points) const noexcept;
    // Indices from `start` while below both the length and start + count.
    void TransformPoints(std::span<PointF> points, int32_t start, int32_t count) const noexcept;
    // The bounds of the two mapped corners (Left, Top) and (Right, Bottom) only.
    [[nodiscard]] RectangleF Transform(const RectangleF& rect) const noexcept;
    // The four corners (LT, RT, RB, LB), each mapped.
    [[nodiscard]] std::array<PointF, 4> TransformToParallelogram(const RectangleF& rect) const noexcept;

    // (scaleX, scaleY, shear, angle in degrees, dx, dy); "Can't decompose the matrix, because its
    // determinant is zero." for a singular matrix.
    [[nodiscard]] std::array<float, 6> DecomposeMatrix() const;
    // The same with the translation that applies before the linear part.
    [[nodiscard]] std::array<float, 6> DecomposeMatrixTshr() const;

    // Exact element comparison; two nulls are equal, one null is not.
    [[nodiscard]] static bool Equals(const DrMatrix* a, const DrMatrix* b) noexcept;
    // The linear parts within 1e-10; translations are not compared.
    [[nodiscard]] static bool EqualsIgnoreTranslation(const DrMatrix* a, const DrMatrix* b) noexcept;
    friend bool operator==(const DrMatrix& a, const DrMatrix& b) noexcept { return Equals(&a, &b); }

    // Object:
    bool Equals(const Object* other) const override;
    int32_t GetHashCode() const override;
    // "m11, m12, m21, m22, dx, dy", invariant shortest forms.
    String ToString() const override;

    // The IEEE pattern of a float for hashing, 0 for both zeros and 0x7F800000 for every NaN.
    [[nodiscard]] static int32_t FloatHash(float value) noexcept;

    [[nodiscard]] int32_t StateForTesting() const noexcept { return state_; }

private:
    static constexpr int32_t kTranslation = 1;
    static constexpr int32_t kScale = 2;
    static constexpr int32_t kShear = 4;

    DrMatrix() noexcept = default;
    DrMatrix(float m11, float m12, float m21, float m22, float dx, float dy) noexcept;

    // Element layout: Me00, Me10, Me01, Me11, Me02, Me12 (the public order).
    float Me00() const noexcept { return e_[0]; }
    float Me10() const noexcept { return e_[1]; }
    float Me01() const noexcept { return e_[2]; }
    float Me11() const noexcept { return e_[3]; }
    float Me02() const noexcept { return e_[4]; }
    float Me12() const noexcept { return e_[5]; }

    void ThrowIfLocked() const;
    void SetElements(const std::array<float, 6>& e);
    void UpdateState() noexcept;
    void RotateQuarterTurns(int32_t turns, MatrixOrder order);
    [[nodiscard]] std::array<float, 6> Product(const std::array<float, 6>& first,
                                               const std::array<float, 6>& second) const noexcept;

    std::array<float, 6> e_{1, 0, 0, 1, 0, 0};
    int32_t state_ = 0;
    bool locked_ = false;
};

}  // namespace Quiren::Drawing
