#include "text/fonts/sfnt/FontFsType.h"

namespace Quiren::Fonts {

FontEmbeddingPermissions FontFsType::ParsePermissions(int32_t fsType) noexcept {
    if (fsType & 0x0008)
        return FontEmbeddingPermissions::Editable;
    if (fsType & 0x0004)
        return FontEmbeddingPermissions::PrintAndPreview;
    if (fsType & 0x0002)
        return FontEmbeddingPermissions::RestrictedLicense;
    return FontEmbeddingPermissions::Installable;
}

}  // namespace Quiren::Fonts
