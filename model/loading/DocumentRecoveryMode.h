// Whether a load tries to recover what it can from a damaged document.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Loading {

#define QUIREN_DOCUMENT_RECOVERY_MODE(X) X(None, 0) X(TryRecover, 1)
QUIREN_ENUM(DocumentRecoveryMode, QUIREN_DOCUMENT_RECOVERY_MODE)

}  // namespace Quiren::Tarnel::Loading
