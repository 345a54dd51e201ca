// Which formatting a reader sees when a tracked format change exists: before or after it.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_REVISIONS_VIEW(X) X(Original, 0) X(Final, 1)
QUIREN_ENUM(RevisionsView, QUIREN_REVISIONS_VIEW)

}  // namespace Quiren::Tarnel
