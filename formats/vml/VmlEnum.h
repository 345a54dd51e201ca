// Tokens of VML enumerations.
//
// FIXME: the rest of the VML enumerations come with the VML shape reader and writer.
#pragma once

#include "base/core/String.h"
#include "drawing/ole/OleLinkType.h"

namespace Quiren::Tarnel::Vml {

class VmlEnum {
public:
    VmlEnum() = delete;

    // "Picture", "Bitmap", "Html", "Rtf", "Text" or "Unicode"; null for a value outside the set.
    [[nodiscard]] static String OleLinkTypeToVml(Drawing::OleLinkType value);
};

}  // namespace Quiren::Tarnel::Vml
