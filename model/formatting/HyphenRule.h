// How a word is changed where it is hyphenated.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_HYPHEN_RULE(X)                                                            \
    X(None, 0)                                                                           \
    X(Normal, 1) X(AddBefore, 2) X(ChangeBefore, 3) X(DeleteBefore, 4) X(ChangeAfter, 5) \
        X(DeleteAndChange, 6)
QUIREN_ENUM(HyphenRule, QUIREN_HYPHEN_RULE)

}  // namespace Quiren::Tarnel
