// The base module's embedded data files (font substitution tables, font fallback presets, the
// last-resort font, hatch-brush masks, the placeholder picture), compiled into the library from
// resources/ at build time and looked up by their short key ("TableSubstitutionLinux", "NoImage").
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "base/core/Array.h"
#include "base/core/String.h"

namespace Quiren {
class CultureInfo;
}

namespace Quiren::Common {

namespace Detail {
// Defined by the generated source: the entry's bytes, or an empty span for an unknown key.
std::span<const uint8_t> FindFoundationResource(std::u16string_view key) noexcept;
}  // namespace Detail

// Looks entries of one resource set up by key. The data is static: the manager holds no state
// beyond its name and is safe to use from any thread.
class FoundationResourceManager {
public:
    [[nodiscard]] String BaseName() const { return u"Quiren.FoundationResource"; }
    // A copy of the entry's bytes; null when no entry has the key. Only neutral entries exist, so
    // the culture is not consulted.
    [[nodiscard]] ByteArray GetObject(const String& key, const CultureInfo* culture = nullptr) const;
};

class FoundationResource {
public:
    FoundationResource() = delete;

    static const FoundationResourceManager& ResourceManager() noexcept;
    // Never set: lookups always use the neutral entries.
    static const CultureInfo* Culture() noexcept { return nullptr; }
};

}  // namespace Quiren::Common
