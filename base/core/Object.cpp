#include "base/core/Object.h"

#include <typeinfo>

#include "base/core/String.h"

namespace Quiren {

Object::~Object() = default;

int32_t Object::GetHashCode() const {
    auto bits = reinterpret_cast<uintptr_t>(this);
    return static_cast<int32_t>(static_cast<uint32_t>(bits ^ (bits >> 32)));
}

String Object::ToString() const {
    return String::FromUtf8(typeid(*this).name());
}

}  // namespace Quiren
