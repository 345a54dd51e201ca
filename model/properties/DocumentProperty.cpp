#include "model/properties/DocumentProperty.h"

#include <string>

#include "base/core/Exceptions.h"
#include "base/platform/CultureInfo.h"
#include "base/platform/CustomDateTimeFormat.h"
#include "base/platform/FormatterPal.h"

namespace Quiren::Tarnel::Properties {

namespace {

using Common::FormatterPal;

[[noreturn]] void ThrowWrongKind() {
    throw InvalidCastException();
}

}  // namespace

DocumentProperty::DocumentProperty(String name, PropertyValue value) noexcept
    : name_(std::move(name)), value_(std::move(value)) {}

void DocumentProperty::SetValue(PropertyValue value) noexcept {
    value_ = std::move(value);
    defaultValue_ = PropertyValue();
}

void DocumentProperty::SetLinkTarget(String value) {
    if (value.IsNull())
        throw ArgumentNullException(u"value");
    linkTarget_ = std::move(value);
}

bool DocumentProperty::ToBool() const {
    const bool* value = ValueInternal().As<bool>();
    if (!value)
        ThrowWrongKind();
    return *value;
}

DateTime DocumentProperty::ToDateTime() const {
    const DateTime* value = ValueInternal().As<DateTime>();
    if (!value)
        ThrowWrongKind();
    return *value;
}

double DocumentProperty::ToDouble() const {
    const double* value = ValueInternal().As<double>();
    if (!value)
        ThrowWrongKind();
    return *value;
}

int32_t DocumentProperty::ToInt() const {
    const int32_t* value = ValueInternal().As<int32_t>();
    if (!value)
        ThrowWrongKind();
    return *value;
}

Array<uint8_t> DocumentProperty::ToByteArray() const {
    const Array<uint8_t>* value = ValueInternal().As<Array<uint8_t>>();
    if (!value)
        ThrowWrongKind();
    return *value;
}

String DocumentProperty::ToString() const {
    const PropertyValue& value = ValueInternal();
    switch (value.Type()) {
        case PropertyType::Boolean:
            return *value.As<bool>() ? String(u"Y") : String(u"N");
        case PropertyType::DateTime: {
            const DateTimeFormatInfo& data = FormatterPal::GetCurrentDateTimeFormatInfo();
            return Common::CustomDateTimeFormat::Format(*value.As<DateTime>(), data.ShortDatePattern.View(),
                                                        data);
        }
        case PropertyType::Double:
            return FormatterPal::DoubleToStrCurrentCulture(*value.As<double>());
        case PropertyType::Number:
            return FormatterPal::IntToStr(*value.As<int32_t>());
        case PropertyType::String:
            return *value.As<String>();
        default:
            break;
    }
    Object* object = value.AsObject();
    return object ? object->ToString() : String::Empty();
}

void DocumentProperty::FromString(const String& text) {
    switch (Type()) {
        case PropertyType::Boolean:
            SetValue(text.EqualsIgnoreCase(u"Y") || text.EqualsIgnoreCase(u"true"));
            return;
        case PropertyType::DateTime:
            SetValue(FormatterPal::TryParseDateTimeCurrent(text));
            return;
        case PropertyType::Double:
            SetValue(FormatterPal::TryParseDoubleCurrent(text));
            return;
        case PropertyType::Number:
            SetValue(FormatterPal::TryParseInt(text));
            return;
        case PropertyType::String:
        case PropertyType::Other:
            SetValue(text.IsNull() ? String::Empty() : text);
            return;
        default:
            throw NotSupportedException();
    }
}

PropertyValue DocumentProperty::GetDefaultValueForPropertyType(PropertyType type) {
    switch (type) {
        case PropertyType::Boolean:
            return false;
        case PropertyType::DateTime:
            return DateTime::MinValue();
        case PropertyType::Double:
            return 0.0;
        case PropertyType::Number:
            return int32_t{0};
        case PropertyType::String:
            return String::Empty();
        case PropertyType::StringArray:
            return Array<String>(0);
        case PropertyType::ObjectArray:
            return Array<Ref<Object>>(0);
        case PropertyType::ByteArray:
            return Array<uint8_t>(0);
        default:
            return PropertyValue();
    }
}

}  // namespace Quiren::Tarnel::Properties
