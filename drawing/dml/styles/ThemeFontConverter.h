// The text form of theme font slots: the member name ("MinorHAnsi").
#pragma once

#include "base/core/String.h"
#include "model/themes/ThemeFont.h"

namespace Quiren::Tarnel::Drawing::Core::Dml {

class ThemeFontConverter {
public:
    ThemeFontConverter() = delete;

    // A value that is no member raises ArgumentOutOfRangeException.
    static String ToString(Tarnel::Themes::ThemeFontCore font);
};

}  // namespace Quiren::Tarnel::Drawing::Core::Dml
