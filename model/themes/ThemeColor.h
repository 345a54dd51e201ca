// The colours of a theme's colour scheme, as formatting names them. Text1/Text2 and
// Background1/Background2 are the names of Dark1/Dark2 and Light1/Light2 in text formatting.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Themes {

#define QUIREN_THEME_COLOR(X)                                                                           \
    X(None, -1)                                                                                         \
    X(Dark1, 0)                                                                                         \
    X(Light1, 1) X(Dark2, 2) X(Light2, 3) X(Accent1, 4) X(Accent2, 5) X(Accent3, 6) X(Accent4, 7)       \
        X(Accent5, 8) X(Accent6, 9) X(Hyperlink, 10) X(FollowedHyperlink, 11) X(Text1, 12) X(Text2, 13) \
            X(Background1, 14) X(Background2, 15)
QUIREN_ENUM(ThemeColor, QUIREN_THEME_COLOR)

}  // namespace Quiren::Tarnel::Themes
