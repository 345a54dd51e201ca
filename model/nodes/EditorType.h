// Who may edit an editable range: a group of users.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel {

#define QUIREN_EDITOR_TYPE(X)                                                                        \
    X(Unspecified, 0)                                                                                \
    X(Default, 0) X(Administrators, 1) X(Contributors, 2) X(Current, 3) X(Editors, 4) X(Everyone, 5) \
        X(None, 6) X(Owners, 7)
QUIREN_ENUM(EditorType, QUIREN_EDITOR_TYPE)

}  // namespace Quiren::Tarnel
