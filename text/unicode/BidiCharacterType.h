// The bidi class of a character (the classes of the bidi algorithm without isolates).
#pragma once

#include "base/core/Enum.h"

namespace Quiren {

#define QUIREN_BIDI_CHARACTER_TYPE(X)                                                                  \
    X(L, 0)                                                                                            \
    X(R, 1) X(AL, 2) X(EN, 3) X(ES, 4) X(ET, 5) X(AN, 6) X(CS, 7) X(NSM, 8) X(BN, 9) X(B, 10) X(S, 11) \
        X(WS, 12) X(ON, 13) X(PDF, 14) X(LRE, 15) X(LRO, 16) X(RLE, 17) X(RLO, 18)
QUIREN_ENUM(BidiCharacterType, QUIREN_BIDI_CHARACTER_TYPE)

}  // namespace Quiren
