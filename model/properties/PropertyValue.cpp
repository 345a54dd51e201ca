#include "model/properties/PropertyValue.h"

namespace Quiren::Tarnel::Properties {

PropertyValue::PropertyValue(String value) noexcept {
    if (!value.IsNull())
        value_ = std::move(value);
}

PropertyValue::PropertyValue(Array<String> value) noexcept {
    if (!value.IsNull())
        value_ = std::move(value);
}

PropertyValue::PropertyValue(Array<Ref<Object>> value) noexcept {
    if (!value.IsNull())
        value_ = std::move(value);
}

PropertyValue::PropertyValue(Array<uint8_t> value) noexcept {
    if (!value.IsNull())
        value_ = std::move(value);
}

PropertyValue::PropertyValue(Ref<Object> value) noexcept {
    if (value)
        value_ = std::move(value);
}

PropertyValue::PropertyValue(const PropertyValue& other) noexcept = default;
PropertyValue::PropertyValue(PropertyValue&& other) noexcept = default;
PropertyValue& PropertyValue::operator=(const PropertyValue& other) noexcept = default;
PropertyValue& PropertyValue::operator=(PropertyValue&& other) noexcept = default;
PropertyValue::~PropertyValue() = default;

PropertyType PropertyValue::Type() const noexcept {
    switch (value_.index()) {
        case 1:
            return PropertyType::Boolean;
        case 2:
            return PropertyType::DateTime;
        case 3:
            return PropertyType::Double;
        case 4:
            return PropertyType::Number;
        case 5:
            return PropertyType::String;
        case 6:
            return PropertyType::StringArray;
        case 7:
            return PropertyType::ObjectArray;
        case 8:
            return PropertyType::ByteArray;
        default:
            return PropertyType::Other;
    }
}

Object* PropertyValue::AsObject() const noexcept {
    const Ref<Object>* object = std::get_if<Ref<Object>>(&value_);
    return object ? object->Get() : nullptr;
}

}  // namespace Quiren::Tarnel::Properties
