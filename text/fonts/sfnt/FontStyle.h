// The style bits a font's tables declare (bold, italic, underline, strikeout).
#pragma once

#include <cstdint>

namespace Quiren::Fonts {

struct FontStyle {
    static constexpr int32_t Regular = 0;
    static constexpr int32_t Bold = 1;
    static constexpr int32_t Italic = 2;
    static constexpr int32_t Underline = 4;
    static constexpr int32_t Strikeout = 8;
};

}  // namespace Quiren::Fonts
