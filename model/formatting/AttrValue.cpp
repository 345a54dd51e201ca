#include "model/formatting/AttrValue.h"

#include <cstring>
#include <limits>

namespace Quiren::Tarnel {

void AttrValue::CopyFrom(const AttrValue& other) noexcept {
    kind_ = other.kind_;
    switch (kind_) {
        case Kind::String:
            new (&u_.string) String(other.u_.string);
            break;
        case Kind::Object:
            u_.object = other.u_.object;
            u_.object->AddRef();
            break;
        case Kind::Double:
            u_.number = other.u_.number;
            break;
        case Kind::Color:
            u_.color = other.u_.color;
            break;
        default:
            u_.enumeration = other.u_.enumeration;
            break;
    }
}

void AttrValue::MoveFrom(AttrValue& other) noexcept {
    if (other.kind_ == Kind::String) {
        kind_ = Kind::String;
        new (&u_.string) String(std::move(other.u_.string));
        other.Reset();
        return;
    }
    // Every other payload is trivially relocatable; the object reference moves with it.
    kind_ = other.kind_;
    std::memcpy(static_cast<void*>(&u_), static_cast<const void*>(&other.u_), sizeof u_);
    other.kind_ = Kind::Null;
}

void AttrValue::Reset() noexcept {
    if (kind_ == Kind::String)
        u_.string.~String();
    else if (kind_ == Kind::Object)
        u_.object->Release();
    kind_ = Kind::Null;
}

bool AttrValue::Equals(const AttrValue& other) const noexcept {
    if (kind_ != other.kind_)
        return false;
    switch (kind_) {
        case Kind::Null:
            return true;
        case Kind::Double:
            // NaN equals NaN, as boxed doubles compare.
            return u_.number == other.u_.number ||
                   (u_.number != u_.number && other.u_.number != other.u_.number);
        case Kind::Color:
            return u_.color == other.u_.color;
        case Kind::String:
            return u_.string == other.u_.string;
        case Kind::Object:
            return u_.object == other.u_.object || u_.object->Equals(other.u_.object);
        case Kind::Enum:
            return u_.enumeration.value == other.u_.enumeration.value &&
                   *u_.enumeration.type == *other.u_.enumeration.type;
        default:
            return u_.enumeration.value == other.u_.enumeration.value;
    }
}

int32_t AttrValue::GetHashCode() const noexcept {
    switch (kind_) {
        case Kind::Null:
            return 0;
        case Kind::Double: {
            double number = u_.number == 0 ? 0.0 : u_.number;  // -0 and 0 are equal
            if (number != number)
                number = std::numeric_limits<double>::quiet_NaN();  // every NaN is equal
            uint64_t bits = 0;
            std::memcpy(&bits, &number, sizeof bits);
            return static_cast<int32_t>(static_cast<uint32_t>(bits) ^ static_cast<uint32_t>(bits >> 32));
        }
        case Kind::Color:
            return static_cast<int32_t>(u_.color);
        case Kind::String:
            return u_.string.GetHashCode();
        case Kind::Object:
            return u_.object->GetHashCode();
        default:
            return u_.enumeration.value;
    }
}

}  // namespace Quiren::Tarnel
