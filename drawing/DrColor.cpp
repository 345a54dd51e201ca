#include "drawing/DrColor.h"

#include "base/core/Format.h"

namespace Quiren::Drawing {

float DrColor::GetLuminance() const noexcept {
    return static_cast<float>(R() * 299 + G() * 587 + B() * 114) / 255000.0f;
}

String DrColor::ToString() const {
    return Format(u"DrColor [{0:X8}]", argb_);
}

}  // namespace Quiren::Drawing
