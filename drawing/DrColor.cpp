#include "drawing/DrColor.h"

#include "base/core/Format.h"
#include "drawing/ColorPal.h"

namespace Quiren::Drawing {

float DrColor::GetLuminance() const noexcept {
    return static_cast<float>(R() * 299 + G() * 587 + B() * 114) / 255000.0f;
}

DrColor::DrColor(Color color) noexcept : argb_(ColorPal::FromNativeColor(color).argb_) {}

DrColor::operator Color() const noexcept {
    return ColorPal::ToNativeColor(*this);
}

DrColor DrColor::GetSystemColor(const String& name) {
    return ColorPal::GetSystemColor(name);
}

String DrColor::ToString() const {
    return Format(u"DrColor [{0:X8}]", argb_);
}

}  // namespace Quiren::Drawing
