// Why the layout drew text in another font than the one asked for.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_FONT_SUBSTITUTION_REASON(X)                                                      \
    X(AlternativeName, 0)                                                                       \
    X(FontNameSubstitutionRule, 1) X(FontConfigSubstitutionRule, 2) X(TableSubstitutionRule, 3) \
        X(FontInfoSubstitutionRule, 4) X(DefaultFontSubstitutionRule, 5) X(FirstAvailableFont, 6)
QUIREN_ENUM(FontSubstitutionReason, QUIREN_FONT_SUBSTITUTION_REASON)

}  // namespace Quiren::Tarnel
