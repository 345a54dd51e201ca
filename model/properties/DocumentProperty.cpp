#include "model/properties/DocumentProperty.h"

#include <string>

#include "base/core/Exceptions.h"
#include "base/platform/CultureInfo.h"
#include "base/platform/FormatterPal.h"

namespace Quiren::Tarnel::Properties {

namespace {

using Common::FormatterPal;

void AppendNumber(std::u16string& out, int32_t value, int32_t width) {
    std::u16string digits;
    for (; value > 0 || static_cast<int32_t>(digits.size()) < width; value /= 10)
        digits.insert(digits.begin(), static_cast<char16_t>(u'0' + value % 10));
    out += digits;
}

void AppendName(std::u16string& out, const std::vector<String>& names, size_t index) {
    if (index < names.size())
        out += names[index].View();
}

// The date part of a culture's date pattern: day, month and year fields, the date separator, and
// quoted or escaped literals; any other character is written as it is.
String FormatDate(DateTime value, const DateTimeFormatInfo& data) {
    std::u16string_view pattern = data.ShortDatePattern.View();
    std::u16string out;
    for (size_t i = 0; i < pattern.size();) {
        char16_t c = pattern[i];
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c)
            ++run;
        if (c == u'd') {
            if (run <= 2)
                AppendNumber(out, value.Day(), static_cast<int32_t>(run));
            else
                AppendName(out, run == 3 ? data.AbbreviatedDayNames : data.DayNames,
                           static_cast<size_t>(value.DayOfWeek()));
        } else if (c == u'M') {
            if (run <= 2)
                AppendNumber(out, value.Month(), static_cast<int32_t>(run));
            else
                AppendName(out, run == 3 ? data.AbbreviatedMonthNames : data.MonthNames,
                           static_cast<size_t>(value.Month() - 1));
        } else if (c == u'y') {
            int32_t year = value.Year();
            AppendNumber(out, run <= 2 ? year % 100 : year, run == 1 ? 1 : static_cast<int32_t>(run));
        } else if (c == u'/') {
            out += data.DateSeparator.View();
            run = 1;
        } else if (c == u'\'' || c == u'"') {
            size_t end = pattern.find(c, i + 1);
            if (end == std::u16string_view::npos)
                end = pattern.size();
            out += pattern.substr(i + 1, end - i - 1);
            run = end + 1 - i;
        } else if (c == u'\\' && i + 1 < pattern.size()) {
            out += pattern[i + 1];
            run = 2;
        } else {
            out += c;
            run = 1;
        }
        i += run;
    }
    return String(out);
}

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
        case PropertyType::DateTime:
            return FormatDate(*value.As<DateTime>(), FormatterPal::GetCurrentDateTimeFormatInfo());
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
