// The kind of document region a web extension binds to.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::WebExtensions {

// clang-format off
#define QUIREN_WEB_EXTENSION_BINDING_TYPE(X) \
    X(Matrix, 0) \
    X(Table, 1) \
    X(Text, 2)
// clang-format on
QUIREN_ENUM(WebExtensionBindingType, QUIREN_WEB_EXTENSION_BINDING_TYPE)

}  // namespace Quiren::Tarnel::WebExtensions
