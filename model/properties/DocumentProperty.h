// One document property: a name and a value of one of the property kinds, optionally linked to
// content of the document. A property read from a file may carry a default value that stands
// until a value is set.
#pragma once

#include "base/core/Object.h"
#include "base/core/String.h"
#include "model/properties/PropertyValue.h"

namespace Quiren::Tarnel::Properties {

class DocumentProperty : public Object {
public:
    DocumentProperty(String name, PropertyValue value) noexcept;

    [[nodiscard]] const String& Name() const noexcept { return name_; }
    // The kind of the value the property holds (the default value while it stands).
    [[nodiscard]] PropertyType Type() const noexcept { return ValueInternal().Type(); }
    [[nodiscard]] const PropertyValue& Value() const noexcept { return value_; }
    // Setting a value ends the default value.
    void SetValue(PropertyValue value) noexcept;
    // The default value while one stands, else the value.
    [[nodiscard]] const PropertyValue& ValueInternal() const noexcept {
        return defaultValue_.IsNull() ? value_ : defaultValue_;
    }
    [[nodiscard]] const PropertyValue& DefaultValueInternal() const noexcept { return defaultValue_; }
    void SetDefaultValueInternal(PropertyValue value) noexcept { defaultValue_ = std::move(value); }
    // The name of the bookmark the property is linked to; "" when not linked. Null raises
    // ArgumentNullException.
    [[nodiscard]] const String& LinkTarget() const noexcept { return linkTarget_; }
    void SetLinkTarget(String value);
    [[nodiscard]] bool IsLinkToContent() const noexcept { return !linkTarget_.IsEmpty(); }

    // The value as that kind; a value of another kind raises InvalidCastException.
    [[nodiscard]] bool ToBool() const;
    [[nodiscard]] DateTime ToDateTime() const;
    [[nodiscard]] double ToDouble() const;
    [[nodiscard]] int32_t ToInt() const;
    [[nodiscard]] Array<uint8_t> ToByteArray() const;
    // Boolean "Y" or "N"; a date as the current culture's short date; a double through the current
    // culture's number format; a number in decimal; a string as it is; an object its own text;
    // nothing and the arrays "".
    [[nodiscard]] String ToString() const override;
    // Stores the text read by the property's kind: Boolean "Y"/"N" or "true"/"false" (case
    // ignored), a date or number in the current culture (a text that does not read gives the
    // minimum date or 0), a string as it is. The array kinds raise NotSupportedException.
    void FromString(const String& text);

    [[nodiscard]] static PropertyType GetPropertyTypeFromValue(const PropertyValue& value) noexcept {
        return value.Type();
    }
    // false, the minimum date, 0.0, 0, "", empty arrays, nothing.
    [[nodiscard]] static PropertyValue GetDefaultValueForPropertyType(PropertyType type);

private:
    String name_;
    PropertyValue value_;
    PropertyValue defaultValue_;
    String linkTarget_ = String::Empty();
};

}  // namespace Quiren::Tarnel::Properties
