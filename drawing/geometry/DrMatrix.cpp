#include "drawing/geometry/DrMatrix.h"

#include <bit>
#include <cmath>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/util/MathUtil.h"

namespace Quiren::Drawing {

namespace {

// Element order of the array: Me00, Me10, Me01, Me11, Me02, Me12.
enum : size_t { k00, k10, k01, k11, k02, k12 };

}  // namespace

DrMatrix::DrMatrix(float m11, float m12, float m21, float m22, float dx, float dy) noexcept
    : e_{m11, m12, m21, m22, dx, dy} {
    UpdateState();
}

Ref<DrMatrix> DrMatrix::CreateStretchMatrix(const RectangleF& source, const RectangleF& target) {
    auto m = Create();
    m->Translate(-(source.Width * 0.5f + source.X), -(source.Height * 0.5f + source.Y), MatrixOrder::Append);
    m->Scale(target.Width / source.Width, target.Height / source.Height, MatrixOrder::Append);
    m->Translate(target.Width * 0.5f + target.X, target.Height * 0.5f + target.Y, MatrixOrder::Append);
    return m;
}

Ref<DrMatrix> DrMatrix::CreateStretchAndShearMatrix(const RectangleF& source,
                                                    std::span<const PointF> parallelogram) {
    if (parallelogram.size() != 3)
        throw ArgumentException(u"Parallelogram points array should contain 3 points.");
    const PointF p0 = parallelogram[0], p1 = parallelogram[1], p2 = parallelogram[2];
    const float m00 = (p1.X - p0.X) / source.Width, m10 = (p1.Y - p0.Y) / source.Width;
    const float m01 = (p2.X - p0.X) / source.Height, m11 = (p2.Y - p0.Y) / source.Height;
    const float m02 = p0.X - (m01 * source.Y + m00 * source.X);
    const float m12 = p0.Y - (m11 * source.Y + m10 * source.X);
    return Create(m00, m10, m01, m11, m02, m12);
}

Ref<DrMatrix> DrMatrix::Clone() const {
    Ref<DrMatrix> copy(new DrMatrix());
    copy->e_ = e_;
    copy->state_ = state_;
    return copy;
}

Ref<DrMatrix> DrMatrix::CreateInverseMatrix() const {
    const double d = Determinant();
    if (d == 0)
        throw InvalidOperationException(u"Can't inverse the matrix, because its determinant is zero.");
    const float n02 = Me01() * Me12() - Me02() * Me11();
    const float n12 = Me10() * Me02() - Me00() * Me12();
    return Create(static_cast<float>(Me11() / d), static_cast<float>(-Me10() / d),
                  static_cast<float>(-Me01() / d), static_cast<float>(Me00() / d),
                  static_cast<float>(n02 / d), static_cast<float>(n12 / d));
}

void DrMatrix::Reset() {
    SetElements({1, 0, 0, 1, 0, 0});
}

void DrMatrix::ThrowIfLocked() const {
    if (locked_)
        throw InvalidOperationException(u"Locked matrix cannot be changed.");
}

void DrMatrix::SetElements(const std::array<float, 6>& e) {
    ThrowIfLocked();
    e_ = e;
    UpdateState();
}

void DrMatrix::UpdateState() noexcept {
    int32_t state = 0;
    if (!(Me01() == 0) || !(Me10() == 0)) {
        state = kShear;
        if (!(Me00() == 0) || !(Me11() == 0))
            state |= kScale;
    } else if (!(Me00() == 1 && Me11() == 1)) {
        state = kScale;
    }
    if (!(Me02() == 0) || !(Me12() == 0))
        state |= kTranslation;
    state_ = state;
}

// The composition "inner, then outer" in single precision.
std::array<float, 6> DrMatrix::Product(const std::array<float, 6>& inner,
                                       const std::array<float, 6>& outer) const noexcept {
    const auto& m = inner;
    const auto& n = outer;
    return {n[k00] * m[k00] + n[k01] * m[k10],          n[k10] * m[k00] + n[k11] * m[k10],
            n[k00] * m[k01] + n[k01] * m[k11],          n[k10] * m[k01] + n[k11] * m[k11],
            n[k00] * m[k02] + n[k01] * m[k12] + n[k02], n[k10] * m[k02] + n[k11] * m[k12] + n[k12]};
}

void DrMatrix::Translate(float dx, float dy, MatrixOrder order) {
    ThrowIfLocked();
    if (order == MatrixOrder::Append) {
        e_[k02] += dx;
        e_[k12] += dy;
        // A stored translation keeps its bit even when it is (0, 0).
        state_ |= kTranslation;
        return;
    }
    e_[k02] += Me00() * dx + Me01() * dy;
    e_[k12] += Me10() * dx + Me11() * dy;
    UpdateState();
}

void DrMatrix::Scale(float sx, float sy, MatrixOrder order) {
    ThrowIfLocked();
    if (order == MatrixOrder::Append) {
        e_[k00] *= sx, e_[k01] *= sx, e_[k02] *= sx;
        e_[k10] *= sy, e_[k11] *= sy, e_[k12] *= sy;
    } else {
        e_[k00] *= sx, e_[k10] *= sx;
        e_[k01] *= sy, e_[k11] *= sy;
    }
    UpdateState();
}

void DrMatrix::Rotate(float angle, MatrixOrder order) {
    const auto normalized = static_cast<float>(MathUtil::NormalizeAngle(angle));
    if (normalized == 0)
        return;
    if (normalized == 90 || normalized == 180 || normalized == 270) {
        RotateQuarterTurns(static_cast<int32_t>(normalized) / 90, order);
        return;
    }
    const double radians = normalized * MathUtil::kRadiansPerDegree;
    const double c = std::cos(radians), s = std::sin(radians);
    if (c == 1)
        return;
    ThrowIfLocked();
    const double m00 = Me00(), m10 = Me10(), m01 = Me01(), m11 = Me11(), m02 = Me02(), m12 = Me12();
    auto f = [](double v) { return static_cast<float>(v); };
    if (order == MatrixOrder::Append) {
        e_ = {f(m00 * c - m10 * s), f(m00 * s + m10 * c), f(m01 * c - m11 * s),
              f(m01 * s + m11 * c), f(m02 * c - m12 * s), f(m02 * s + m12 * c)};
    } else {
        e_ = {f(m00 * c + m01 * s),
              f(m10 * c + m11 * s),
              f(m01 * c - m00 * s),
              f(m11 * c - m10 * s),
              Me02(),
              Me12()};
    }
    UpdateState();
}

// Quarter turns exchange and negate elements so that the results stay exact.
void DrMatrix::RotateQuarterTurns(int32_t turns, MatrixOrder order) {
    ThrowIfLocked();
    const float m00 = Me00(), m10 = Me10(), m01 = Me01(), m11 = Me11(), m02 = Me02(), m12 = Me12();
    if (order == MatrixOrder::Append) {
        if (turns == 1)
            e_ = {-m10, m00, -m11, m01, -m12, m02};
        else if (turns == 3)
            e_ = {m10, -m00, m11, -m01, m12, -m02};
        else
            e_ = {-m00, -m10, -m01, -m11, -m02, -m12};
    } else {
        if (turns == 1)
            e_ = {m01, m11, -m00, -m10, m02, m12};
        else if (turns == 3)
            e_ = {-m01, -m11, m00, m10, m02, m12};
        else
            e_ = {-m00, -m10, -m01, -m11, m02, m12};
    }
    UpdateState();
}

void DrMatrix::RotateAt(float angle, PointF centre, MatrixOrder order) {
    if (order == MatrixOrder::Prepend) {
        Translate(centre.X, centre.Y, MatrixOrder::Prepend);
        Rotate(angle, MatrixOrder::Prepend);
        Translate(-centre.X, -centre.Y, MatrixOrder::Prepend);
        return;
    }
    Translate(-centre.X, -centre.Y, MatrixOrder::Append);
    Rotate(angle, MatrixOrder::Append);
    Translate(centre.X, centre.Y, MatrixOrder::Append);
}

void DrMatrix::Multiply(const DrMatrix& other, MatrixOrder order) {
    if (order == MatrixOrder::Prepend && state_ == 0) {
        ThrowIfLocked();
        e_ = other.e_;
        state_ = other.state_;
        return;
    }
    if (other.state_ == 0)
        return;
    SetElements(order == MatrixOrder::Append ? Product(e_, other.e_) : Product(other.e_, e_));
}

PointF DrMatrix::TransformPoint(float x, float y) const noexcept {
    switch (state_) {
        case 0:
            return {x, y};
        case kTranslation:
            return {x + Me02(), y + Me12()};
        case kScale:
            return {x * Me00(), y * Me11()};
        case kScale | kTranslation:
            return {x * Me00() + Me02(), y * Me11() + Me12()};
        case kShear:
            return {y * Me01(), x * Me10()};
        case kShear | kTranslation:
            return {y * Me01() + Me02(), x * Me10() + Me12()};
        case kShear | kScale:
            return {x * Me00() + y * Me01(), x * Me10() + y * Me11()};
        default:
            return {x * Me00() + y * Me01() + Me02(), x * Me10() + y * Me11() + Me12()};
    }
}

void DrMatrix::TransformPoints(std::span<PointF> points) const noexcept {
    if (IsIdentity())
        return;
    for (PointF& p : points)
        p = TransformPoint(p);
}

void DrMatrix::TransformPoints(std::span<PointF> points, int32_t start, int32_t count) const noexcept {
    if (IsIdentity() || start < 0 || count <= 0)
        return;
    const int64_t end = std::min<int64_t>(static_cast<int64_t>(points.size()), int64_t{start} + count);
    for (int64_t i = start; i < end; ++i)
        points[static_cast<size_t>(i)] = TransformPoint(points[static_cast<size_t>(i)]);
}

RectangleF DrMatrix::Transform(const RectangleF& rect) const noexcept {
    const PointF a = TransformPoint(rect.X, rect.Y);
    const PointF b = TransformPoint(rect.Right(), rect.Bottom());
    return RectangleF::FromLTRB(std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X),
                                std::max(a.Y, b.Y));
}

std::array<PointF, 4> DrMatrix::TransformToParallelogram(const RectangleF& rect) const noexcept {
    return {TransformPoint(rect.X, rect.Y), TransformPoint(rect.Right(), rect.Y),
            TransformPoint(rect.Right(), rect.Bottom()), TransformPoint(rect.X, rect.Bottom())};
}

std::array<float, 6> DrMatrix::DecomposeMatrix() const {
    const double d = Determinant();
    if (d == 0)
        throw InvalidOperationException(u"Can't decompose the matrix, because its determinant is zero.");
    if (std::fabs(M22()) < MathUtil::kDefaultFloatTolerance)
        return {M12(), -M21(), -M11() / M12(), 90, M31(), M32()};
    const double theta = std::atan(-M21() / M22());
    const double scaleY = M22() / std::cos(theta);
    const double scaleX = d / scaleY;
    const double shear = (M12() * M22() + M11() * M21()) / d;
    return {static_cast<float>(scaleX),
            static_cast<float>(scaleY),
            static_cast<float>(shear),
            static_cast<float>(theta * MathUtil::kDegreesPerRadian),
            M31(),
            M32()};
}

std::array<float, 6> DrMatrix::DecomposeMatrixTshr() const {
    auto result = DecomposeMatrix();
    const double d = Determinant();
    result[4] = static_cast<float>((M22() * M31() - M21() * M32()) / d);
    result[5] = static_cast<float>((M11() * M32() - M12() * M31()) / d);
    return result;
}

bool DrMatrix::Equals(const DrMatrix* a, const DrMatrix* b) noexcept {
    if (a == b)
        return true;
    if (a == nullptr || b == nullptr)
        return false;
    return a->e_ == b->e_;
}

bool DrMatrix::EqualsIgnoreTranslation(const DrMatrix* a, const DrMatrix* b) noexcept {
    if (a == b)
        return true;
    if (a == nullptr || b == nullptr)
        return false;
    for (size_t i : {k00, k10, k01, k11}) {
        if (!MathUtil::AreEqual(a->e_[i], b->e_[i]))
            return false;
    }
    return true;
}

bool DrMatrix::Equals(const Object* other) const {
    const auto* matrix = dynamic_cast<const DrMatrix*>(other);
    return matrix != nullptr && Equals(this, matrix);
}

int32_t DrMatrix::FloatHash(float value) noexcept {
    if (value == 0)
        return 0;
    if (value != value)
        return 0x7F800000;
    return std::bit_cast<int32_t>(value);
}

int32_t DrMatrix::GetHashCode() const {
    // 64-bit wrap-around arithmetic, done unsigned to stay defined.
    uint64_t h = static_cast<uint64_t>(static_cast<int64_t>(FloatHash(Me00())));
    for (float v : {Me01(), Me02(), Me10(), Me11(), Me12()})
        h = 31 * h + static_cast<uint64_t>(static_cast<int64_t>(FloatHash(v)));
    const auto signedH = static_cast<int64_t>(h);
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(signedH ^ (signedH >> 32))));
}

String DrMatrix::ToString() const {
    return Format(u"{0}, {1}, {2}, {3}, {4}, {5}", Me00(), Me10(), Me01(), Me11(), Me02(), Me12());
}

}  // namespace Quiren::Drawing
