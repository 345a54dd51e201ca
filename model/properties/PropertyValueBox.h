// One text or number held as an object, for the lists of mixed items a property can hold (the
// heading pairs: a heading text, then how many titles fall under it).
#pragma once

#include "model/properties/PropertyValue.h"

namespace Quiren::Tarnel::Properties {

class PropertyValueBox final : public Object {
public:
    explicit PropertyValueBox(PropertyValue value) noexcept : value_(std::move(value)) {}

    [[nodiscard]] const PropertyValue& Value() const noexcept { return value_; }

    // Object: equal boxes hold equal texts or equal numbers.
    bool Equals(const Object* other) const override;
    int32_t GetHashCode() const override;
    // The text, or the number in decimal; "" for any other value.
    String ToString() const override;

private:
    PropertyValue value_;
};

}  // namespace Quiren::Tarnel::Properties
