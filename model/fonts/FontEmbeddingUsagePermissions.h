// What the licence of an embedded font allows, as the font file states it.
#pragma once

#include <cstdint>

#include "base/core/Enum.h"

namespace Quiren::Tarnel::Fonts {

#define QUIREN_FONT_EMBEDDING_USAGE_PERMISSIONS(X) \
    X(Installable, 0) X(RestrictedLicense, 1) X(PrintAndPreview, 2) X(Editable, 3)
QUIREN_ENUM(FontEmbeddingUsagePermissions, QUIREN_FONT_EMBEDDING_USAGE_PERMISSIONS)

// The permission value a font file stores (0-3); any other value raises
// ArgumentOutOfRangeException.
[[nodiscard]] FontEmbeddingUsagePermissions FontEmbeddingUsagePermissionsFromCore(int32_t value);

}  // namespace Quiren::Tarnel::Fonts
