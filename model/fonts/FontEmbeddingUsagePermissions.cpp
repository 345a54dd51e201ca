#include "model/fonts/FontEmbeddingUsagePermissions.h"

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Fonts {

FontEmbeddingUsagePermissions FontEmbeddingUsagePermissionsFromCore(int32_t value) {
    if (value < 0 || value > 3)
        throw ArgumentOutOfRangeException(u"value");
    return static_cast<FontEmbeddingUsagePermissions>(value);
}

}  // namespace Quiren::Tarnel::Fonts
