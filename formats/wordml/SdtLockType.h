// The lock kind of a content control as DOCX markup spells it. The model keeps the two flags
// `LockContents` and `LockContentControl`; `ContentLocked` is the contents only, `SdtContentLocked`
// both, `SdtLocked` the control only.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::WordML {

#define QUIREN_SDT_LOCK_TYPE(X) X(Unlocked, 0) X(ContentLocked, 1) X(SdtContentLocked, 2) X(SdtLocked, 3)
QUIREN_ENUM(SdtLockType, QUIREN_SDT_LOCK_TYPE)

}  // namespace Quiren::Tarnel::WordML
