#include "model/settings/MathProperties.h"

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Settings {

void MathProperties::SetDefaultFont(const String& value) {
    if (String::IsNullOrEmpty(value))
        return;
    v_.defaultFont = value;
}

void MathProperties::SetIntegralLimitLocation(int32_t value) {
    if (value == kUndefinedLimitLocation)
        throw ArgumentException(String(), u"value");
    v_.integralLimitLocation = value;
}

void MathProperties::SetNaryLimitLocation(int32_t value) {
    if (value == kUndefinedLimitLocation)
        throw ArgumentException(String(), u"value");
    v_.naryLimitLocation = value;
}

bool MathProperties::IsNonDefault() const {
    return !(v_ == Values());
}

Ref<MathProperties> MathProperties::Clone() const {
    auto copy = MakeRef<MathProperties>();
    copy->v_ = v_;
    return copy;
}

}  // namespace Quiren::Tarnel::Settings
