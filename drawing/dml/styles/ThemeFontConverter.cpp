#include "drawing/dml/styles/ThemeFontConverter.h"

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Drawing::Core::Dml {

String ThemeFontConverter::ToString(Tarnel::Themes::ThemeFontCore font) {
    String name = Enum::GetName(font);
    if (name.IsNull()) {
        // The text is the parameter name, as callers have always seen it.
        throw ArgumentOutOfRangeException(
            u"Unknown ThemeFont value, please update ThemeFontHelper.ToString().");
    }
    return name;
}

}  // namespace Quiren::Tarnel::Drawing::Core::Dml
