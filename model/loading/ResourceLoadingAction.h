// What a resource-loading callback asks the loader to do with a resource.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Loading {

// Default: the library loads the resource itself; Skip: nothing is loaded; UserProvided: the
// bytes the callback supplied are used.
#define QUIREN_RESOURCE_LOADING_ACTION(X) \
    X(Default, 0)                         \
    X(Skip, 1)                            \
    X(UserProvided, 2)
QUIREN_ENUM(ResourceLoadingAction, QUIREN_RESOURCE_LOADING_ACTION)

}  // namespace Quiren::Tarnel::Loading
