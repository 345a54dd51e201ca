// One property of a property-set section: id, optional name and value.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/String.h"
#include "base/storage/property/PropertyValue.h"

namespace Quiren::Ss::Property {

class Property {
public:
    Property(int32_t id, String name, PropertyValue value)
        : id_(id), name_(std::move(name)), value_(std::move(value)) {}

    [[nodiscard]] int32_t Id() const { return id_; }
    [[nodiscard]] const String& Name() const { return name_; }
    [[nodiscard]] const PropertyValue& Value() const { return value_; }
    [[nodiscard]] bool HasName() const { return !name_.IsEmpty(); }

private:
    int32_t id_ = 0;
    String name_;
    PropertyValue value_;
};

// The properties of a section, in order.
class PropertyCollection {
public:
    void Add(Property property) { items_.push_back(std::move(property)); }
    [[nodiscard]] int32_t Count() const { return static_cast<int32_t>(items_.size()); }
    // An index outside raises the argument-out-of-range error "index".
    [[nodiscard]] const Property& operator[](int32_t index) const;
    [[nodiscard]] bool HasNames() const { return CountOfPropertiesWithNames() > 0; }
    [[nodiscard]] int32_t CountOfPropertiesWithNames() const;
    [[nodiscard]] auto begin() const { return items_.begin(); }
    [[nodiscard]] auto end() const { return items_.end(); }

private:
    std::vector<Property> items_;
};

// One row of a section's property table.
struct PropIdOffset {
    int32_t id = 0;
    int32_t offset = 0;
};

}  // namespace Quiren::Ss::Property
