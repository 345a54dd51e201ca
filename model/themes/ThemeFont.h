// Theme font references. `ThemeFont` is the public choice of font set; `ThemeFontCore` names one
// font slot of the theme: the font set in the group bits (0xFF0000) and the script region in the
// low 16 bits.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Themes {

#define QUIREN_THEME_FONT(X) X(None, 0) X(Major, 1) X(Minor, 2)
QUIREN_ENUM(ThemeFont, QUIREN_THEME_FONT)

#define QUIREN_THEME_FONT_CORE(X)                                                                     \
    X(None, 0)                                                                                        \
    X(Ascii, 1) X(Bidi, 2) X(EastAsia, 3) X(HAnsi, 4) X(RegionMask, 0xFFFF) X(Major, 0x10000)         \
        X(MajorAscii, 0x10001) X(MajorBidi, 0x10002) X(MajorEastAsia, 0x10003) X(MajorHAnsi, 0x10004) \
            X(Minor, 0x20000) X(MinorAscii, 0x20001) X(MinorBidi, 0x20002) X(MinorEastAsia, 0x20003)  \
                X(MinorHAnsi, 0x20004) X(GroupMask, 0xFF0000)
QUIREN_ENUM(ThemeFontCore, QUIREN_THEME_FONT_CORE)

}  // namespace Quiren::Tarnel::Themes
