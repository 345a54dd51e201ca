// Where text sits vertically in a text box.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Drawing {

#define QUIREN_TEXT_BOX_ANCHOR(X)                                                                      \
    X(Top, 0)                                                                                          \
    X(Middle, 1)                                                                                       \
    X(Bottom, 2)                                                                                       \
    X(TopCentered, 3) X(MiddleCentered, 4) X(BottomCentered, 5) X(TopBaseline, 6) X(BottomBaseline, 7) \
        X(TopCenteredBaseline, 8) X(BottomCenteredBaseline, 9)
QUIREN_ENUM(TextBoxAnchor, QUIREN_TEXT_BOX_ANCHOR)

}  // namespace Quiren::Tarnel::Drawing
