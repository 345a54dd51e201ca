// The kind of line a connector draws; None for a shape that is no connector.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Drawing {

#define QUIREN_CONNECTOR_TYPE(X) X(Straight, 0) X(Bent, 1) X(Curved, 2) X(None, 3)
QUIREN_ENUM(ConnectorType, QUIREN_CONNECTOR_TYPE)

}  // namespace Quiren::Tarnel::Drawing
