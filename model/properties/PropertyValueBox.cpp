#include "model/properties/PropertyValueBox.h"

#include "base/platform/FormatterPal.h"

namespace Quiren::Tarnel::Properties {

bool PropertyValueBox::Equals(const Object* other) const {
    const auto* box = dynamic_cast<const PropertyValueBox*>(other);
    if (!box)
        return false;
    if (const String* text = value_.As<String>())
        return box->value_.As<String>() && *box->value_.As<String>() == *text;
    if (const int32_t* number = value_.As<int32_t>())
        return box->value_.As<int32_t>() && *box->value_.As<int32_t>() == *number;
    return this == other;
}

int32_t PropertyValueBox::GetHashCode() const {
    if (const int32_t* number = value_.As<int32_t>())
        return *number;
    return ToString().GetHashCode();
}

String PropertyValueBox::ToString() const {
    if (const String* text = value_.As<String>())
        return *text;
    if (const int32_t* number = value_.As<int32_t>())
        return Common::FormatterPal::IntToStr(*number);
    return String::Empty();
}

}  // namespace Quiren::Tarnel::Properties
