// The texture of a shading: none, solid, a percentage of the foreground over the background, or a
// pattern. TextureNil marks shading that is explicitly absent.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_TEXTURE_INDEX(X)                                                                           \
    X(TextureNone, 0)                                                                                     \
    X(TextureSolid, 1) X(Texture5Percent, 2) X(Texture10Percent, 3) X(Texture20Percent, 4) X(             \
        Texture25Percent, 5) X(Texture30Percent, 6) X(Texture40Percent, 7) X(Texture50Percent, 8)         \
        X(Texture60Percent, 9) X(Texture70Percent, 10) X(Texture75Percent, 11) X(Texture80Percent, 12) X( \
            Texture90Percent, 13) X(TextureDarkHorizontal, 14) X(TextureDarkVertical, 15)                 \
            X(TextureDarkDiagonalDown, 16) X(TextureDarkDiagonalUp, 17) X(TextureDarkCross, 18) X(        \
                TextureDarkDiagonalCross, 19) X(TextureHorizontal, 20) X(TextureVertical, 21)             \
                X(TextureDiagonalDown, 22) X(TextureDiagonalUp, 23) X(TextureCross, 24) X(                \
                    TextureDiagonalCross, 25) X(Texture2Pt5Percent, 35) X(Texture7Pt5Percent, 36)         \
                    X(Texture12Pt5Percent, 37) X(Texture15Percent, 38) X(Texture17Pt5Percent, 39) X(      \
                        Texture22Pt5Percent, 40) X(Texture27Pt5Percent, 41)                               \
                        X(Texture32Pt5Percent, 42) X(Texture35Percent, 43) X(Texture37Pt5Percent, 44)     \
                            X(Texture42Pt5Percent, 45) X(Texture45Percent, 46) X(Texture47Pt5Percent, 47) \
                                X(Texture52Pt5Percent, 48) X(Texture55Percent, 49)                        \
                                    X(Texture57Pt5Percent, 50) X(Texture62Pt5Percent, 51)                 \
                                        X(Texture65Percent, 52)                                           \
                                            X(Texture67Pt5Percent, 53) X(Texture72Pt5Percent, 54)         \
                                                X(Texture77Pt5Percent, 55) X(Texture82Pt5Percent, 56) X(  \
                                                    Texture85Percent, 57) X(Texture87Pt5Percent, 58)      \
                                                    X(Texture92Pt5Percent, 59) X(Texture95Percent, 60)    \
                                                        X(Texture97Pt5Percent, 61) X(TextureNil, 65535)
QUIREN_ENUM(TextureIndex, QUIREN_TEXTURE_INDEX)

}  // namespace Quiren::Tarnel
