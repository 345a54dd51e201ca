// The kind of store a web extension comes from.
#pragma once

#include "base/core/Enum.h"

namespace Quiren::Tarnel::WebExtensions {

// clang-format off
#define QUIREN_WEB_EXTENSION_STORE_TYPE(X) \
    X(SPCatalog, 0) \
    X(OMEX, 1) \
    X(SPApp, 2) \
    X(Exchange, 3) \
    X(FileSystem, 4) \
    X(Registry, 5) \
    X(ExCatalog, 6)
// clang-format on
QUIREN_ENUM(WebExtensionStoreType, QUIREN_WEB_EXTENSION_STORE_TYPE)

}  // namespace Quiren::Tarnel::WebExtensions
