// What a protected document still lets its reader change.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_PROTECTION_TYPE(X) \
    X(NoProtection, -1)           \
    X(AllowOnlyRevisions, 0) X(AllowOnlyComments, 1) X(AllowOnlyFormFields, 2) X(ReadOnly, 3)
QUIREN_ENUM(ProtectionType, QUIREN_PROTECTION_TYPE)

}  // namespace Quiren::Tarnel
