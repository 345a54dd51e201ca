// The embedding permissions of a font (OS/2 fsType), decoded.
#pragma once

#include <cstdint>

#include "base/core/Enum.h"
#include "base/core/Object.h"

namespace Quiren::Fonts {

#define QUIREN_FONT_EMBEDDING_PERMISSIONS(X) \
    X(Installable, 0)                        \
    X(RestrictedLicense, 1)                  \
    X(PrintAndPreview, 2)                    \
    X(Editable, 3)
QUIREN_ENUM(FontEmbeddingPermissions, QUIREN_FONT_EMBEDDING_PERMISSIONS)

class FontFsType : public Object {
public:
    explicit FontFsType(int32_t fsType) noexcept
        : value_(static_cast<uint16_t>(fsType)), permissions_(ParsePermissions(fsType)) {}

    // The least restrictive level whose bit is set: editable (0x8), print and preview (0x4),
    // restricted (0x2); installable without any.
    [[nodiscard]] static FontEmbeddingPermissions ParsePermissions(int32_t fsType) noexcept;

    [[nodiscard]] uint16_t Value() const noexcept { return value_; }
    [[nodiscard]] FontEmbeddingPermissions Permissions() const noexcept { return permissions_; }
    [[nodiscard]] bool NoSubsetting() const noexcept { return (value_ & 0x0100) != 0; }
    [[nodiscard]] bool BitmapEmbeddingOnly() const noexcept { return (value_ & 0x0200) != 0; }

private:
    uint16_t value_ = 0;
    FontEmbeddingPermissions permissions_ = FontEmbeddingPermissions::Installable;
};

}  // namespace Quiren::Fonts
