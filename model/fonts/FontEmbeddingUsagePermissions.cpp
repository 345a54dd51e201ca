#include "model/fonts/FontEmbeddingUsagePermissions.h"

#include "model/fonts/FontEmbeddingLicensingRights.h"

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel::Fonts {

FontEmbeddingUsagePermissions FontEmbeddingUsagePermissionsFromCore(int32_t value) {
    if (value < 0 || value > 3)
        throw ArgumentOutOfRangeException(u"value");
    return static_cast<FontEmbeddingUsagePermissions>(value);
}

FontEmbeddingLicensingRights::FontEmbeddingLicensingRights(int32_t fsType) noexcept
    : noSubsetting_((fsType & 0x100) != 0), bitmapEmbeddingOnly_((fsType & 0x200) != 0) {
    if ((fsType & 8) != 0)
        usage_ = FontEmbeddingUsagePermissions::Editable;
    else if ((fsType & 4) != 0)
        usage_ = FontEmbeddingUsagePermissions::PrintAndPreview;
    else if ((fsType & 2) != 0)
        usage_ = FontEmbeddingUsagePermissions::RestrictedLicense;
}

}  // namespace Quiren::Tarnel::Fonts
