#include "drawing/geometry/DrCoord.h"

#include "drawing/geometry/DrMatrix.h"

namespace Quiren::Drawing {

bool DrCoord::AreEqual(const DrCoord* a, const DrCoord* b) noexcept {
    if (a == b)
        return true;
    if (a == nullptr || b == nullptr)
        return false;
    return a->value_ == b->value_ && a->isFraction_ == b->isFraction_;
}

bool DrCoord::Equals(const Object* other) const {
    const auto* coord = dynamic_cast<const DrCoord*>(other);
    return coord != nullptr && AreEqual(this, coord);
}

int32_t DrCoord::GetHashCode() const {
    return DrMatrix::FloatHash(value_) ^ (isFraction_ ? 1 : 0);
}

bool DrCoordPoint::AreEqual(const DrCoordPoint* a, const DrCoordPoint* b) noexcept {
    if (a == b)
        return true;
    if (a == nullptr || b == nullptr)
        return false;
    return DrCoord::AreEqual(a->x_.Get(), b->x_.Get()) && DrCoord::AreEqual(a->y_.Get(), b->y_.Get());
}

bool DrCoordPoint::Equals(const Object* other) const {
    const auto* point = dynamic_cast<const DrCoordPoint*>(other);
    return point != nullptr && AreEqual(this, point);
}

int32_t DrCoordPoint::GetHashCode() const {
    return x_->GetHashCode() ^ y_->GetHashCode();
}

}  // namespace Quiren::Drawing
