// What the licence of an embedded font allows, read from the font file's embedding flags.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "model/fonts/FontEmbeddingUsagePermissions.h"

namespace Quiren::Tarnel::Fonts {

class FontEmbeddingLicensingRights final : public Object {
public:
    // From the OS/2 fsType value: editable (bit 3), else print and preview (bit 2), else
    // restricted (bit 1), else installable; no subsetting is bit 8, bitmap embedding only bit 9.
    explicit FontEmbeddingLicensingRights(int32_t fsType) noexcept;

    [[nodiscard]] FontEmbeddingUsagePermissions EmbeddingUsagePermissions() const noexcept { return usage_; }
    [[nodiscard]] bool NoSubsetting() const noexcept { return noSubsetting_; }
    [[nodiscard]] bool BitmapEmbeddingOnly() const noexcept { return bitmapEmbeddingOnly_; }

private:
    FontEmbeddingUsagePermissions usage_ = FontEmbeddingUsagePermissions::Installable;
    bool noSubsetting_ = false;
    bool bitmapEmbeddingOnly_ = false;
};

}  // namespace Quiren::Tarnel::Fonts
