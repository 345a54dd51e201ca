// The animated text effects of old documents.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_TEXT_EFFECT(X)                                                               \
    X(None, 0)                                                                              \
    X(LasVegasLights, 1) X(BlinkingBackground, 2) X(SparkleText, 3) X(MarchingBlackAnts, 4) \
        X(MarchingRedAnts, 5) X(Shimmer, 6)
QUIREN_ENUM(TextEffect, QUIREN_TEXT_EFFECT)

}  // namespace Quiren::Tarnel
