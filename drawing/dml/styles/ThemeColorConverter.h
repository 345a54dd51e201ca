// The text forms of theme colours: the DrawingML scheme-colour tokens ("dk1", "accent1", "tx1",
// ...) and the names formatting stores ("dark1", "text1", ...). Matching is exact and
// case-sensitive.
#pragma once

#include "base/core/String.h"
#include "model/themes/ThemeColor.h"

namespace Quiren::Tarnel::Drawing::Core::Dml {

class ThemeColorConverter {
public:
    ThemeColorConverter() = delete;

    // Either form; null or empty gives None, any other unknown text Dark1.
    static Tarnel::Themes::ThemeColor FromString(const String& text) noexcept;
    // The short token; "" for None. Any other value raises ArgumentOutOfRangeException ("color").
    static String ToString(Tarnel::Themes::ThemeColor color);
    // The long name. None and any other value outside the scheme raise
    // ArgumentOutOfRangeException ("color").
    static String ThemeReferenceToString(Tarnel::Themes::ThemeColor color);
};

}  // namespace Quiren::Tarnel::Drawing::Core::Dml
