// The side of the window a task pane is docked to.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::WebExtensions {

// clang-format off
#define QUIREN_TASK_PANE_DOCK_STATE(X) \
    X(Right, 0) \
    X(Left, 1)
// clang-format on
QUIREN_ENUM(TaskPaneDockState, QUIREN_TASK_PANE_DOCK_STATE)

}  // namespace Quiren::Tarnel::WebExtensions
