// The form in which a linked OLE object's result is shown.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Drawing {

// `Default` is `Picture`.
#define QUIREN_OLE_LINK_TYPE(X) \
    X(Picture, 0) X(Bitmap, 1) X(Html, 2) X(Rtf, 3) X(Text, 4) X(Unicode, 5) X(Default, 0)
QUIREN_ENUM(OleLinkType, QUIREN_OLE_LINK_TYPE)

}  // namespace Quiren::Tarnel::Drawing
