// What a visit operation tells the walk to do next.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

// Continue: go on, into the children too. SkipThisNode: skip the children and the end visit of
// the node whose start visit returned it. Stop: end the whole walk.
#define QUIREN_VISITOR_ACTION(X) X(Continue, 0) X(SkipThisNode, 1) X(Stop, 2)
QUIREN_ENUM(VisitorAction, QUIREN_VISITOR_ACTION)

}  // namespace Quiren::Tarnel
