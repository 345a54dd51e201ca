// The OpenType stylistic sets a run uses (flags).
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_STYLISTIC_SETS(X)                                                                         \
    X(Default, 0)                                                                                        \
    X(Set01, 1) X(Set02, 2) X(Set03, 4) X(Set04, 8) X(Set05, 16) X(Set06, 32) X(Set07, 64) X(Set08, 128) \
        X(Set09, 256) X(Set10, 512) X(Set11, 1024) X(Set12, 2048) X(Set13, 4096) X(Set14, 8192)          \
            X(Set15, 16384) X(Set16, 32768) X(Set17, 65536) X(Set18, 131072) X(Set19, 262144)            \
                X(Set20, 524288)
QUIREN_ENUM(StylisticSets, QUIREN_STYLISTIC_SETS)

}  // namespace Quiren::Tarnel
