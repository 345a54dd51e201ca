// The value of a document property: nothing, or one value of the kinds a property can hold. A null
// string, array or object is stored as nothing. Cheap to copy (strings and arrays share buffers).
#pragma once

#include <cstdint>
#include <variant>

#include "base/core/Array.h"
#include "base/core/DateTime.h"
#include "base/core/Object.h"
#include "base/core/String.h"
#include "model/properties/PropertyType.h"

namespace Quiren::Tarnel::Properties {

class PropertyValue {
public:
    PropertyValue() noexcept = default;
    PropertyValue(std::nullptr_t) noexcept {}
    PropertyValue(bool value) noexcept : value_(value) {}
    PropertyValue(DateTime value) noexcept : value_(value) {}
    PropertyValue(double value) noexcept : value_(value) {}
    PropertyValue(int32_t value) noexcept : value_(value) {}
    PropertyValue(const char16_t* value) : PropertyValue(String(std::u16string_view(value))) {}
    PropertyValue(String value) noexcept;
    PropertyValue(Array<String> value) noexcept;
    PropertyValue(Array<Ref<Object>> value) noexcept;
    PropertyValue(Array<uint8_t> value) noexcept;
    PropertyValue(Ref<Object> value) noexcept;
    // Out of line: inlined moves of the variant draw false uninitialised-use warnings from GCC 12.
    PropertyValue(const PropertyValue& other) noexcept;
    PropertyValue(PropertyValue&& other) noexcept;
    PropertyValue& operator=(const PropertyValue& other) noexcept;
    PropertyValue& operator=(PropertyValue&& other) noexcept;
    ~PropertyValue();

    [[nodiscard]] bool IsNull() const noexcept { return std::holds_alternative<std::monostate>(value_); }
    // The kind of the value: Other for nothing and for objects of any other kind.
    [[nodiscard]] PropertyType Type() const noexcept;

    // Null when the value is of another kind.
    template <typename T>
    [[nodiscard]] const T* As() const noexcept {
        return std::get_if<T>(&value_);
    }
    [[nodiscard]] Object* AsObject() const noexcept;

private:
    std::variant<std::monostate, bool, DateTime, double, int32_t, String, Array<String>, Array<Ref<Object>>,
                 Array<uint8_t>, Ref<Object>>
        value_;
};

}  // namespace Quiren::Tarnel::Properties
