// Fonts for rendering that has no document behind it: the system's fonts only, the office
// fallback preset, the platform's substitution table, a default family and, on Unix-like systems,
// the system font matcher. The system font provider answers every request through it and never
// fails while a single font is reachable.
#pragma once

#include <cstdint>

#include "text/fontsources/ExternalFontCache.h"
#include "text/fontsources/FontFallbackSettingsCore.h"
#include "text/fontsources/IDrFontProvider.h"
#include "text/fontsources/IFontProvider.h"
#include "text/fontsources/SubstitutionRules.h"

namespace Quiren {

// Takes no lock: it belongs to one thread (see SystemFontProvider::Instance).
class FontSettingsInternal final : public Object {
public:
    // Over one system font source, with the matcher rule where the platform has a working one.
    FontSettingsInternal();
    // Over the given sources; `fontConfig` may be null (no matcher rule). The list of font
    // descriptions is loaded before the constructor returns.
    FontSettingsInternal(const FontSourceList& sources, Ref<FontConfigSubstitutionRuleCore> fontConfig);

    // The face of that name and style from the sources, or null.
    Ref<Fonts::TTFont> GetFont(const String& name, int32_t style);
    Ref<Fonts::TTFont> GetFontConfigSubstitution(const String& name, int32_t style);
    Ref<Fonts::TTFont> GetTableSubstitution(const String& name, int32_t style);
    // The default family in the requested style; the requested name plays no part.
    Ref<Fonts::TTFont> GetDefaultSubstitution(int32_t style);
    // The first face that loads, else the font shipped in the module (read once and kept).
    Ref<Fonts::TTFont> GetAnyFont();
    [[nodiscard]] FontFallbackSettingsCore& CoreSettings() const noexcept { return *coreSettings_; }
    [[nodiscard]] const String& DefaultFontName() const noexcept { return defaultFontName_; }

private:
    Ref<ExternalFontCache> cache_;
    Ref<FontFallbackSettingsCore> coreSettings_;
    Ref<TableSubstitutionRuleCore> tableRule_;
    String defaultFontName_;
    Ref<FontConfigSubstitutionRuleCore> fontConfigRule_;
    Ref<Fonts::TTFont> lastResortFont_;
};

// The font provider of rendering without a document font table.
class SystemFontProvider final : public IDrFontProvider, public IFontProvider {
public:
    explicit SystemFontProvider(Ref<FontSettingsInternal> settings) : settings_(std::move(settings)) {}

    // One per thread, made on first use (which scans the system's fonts): reference counts are
    // not atomic, so no font object crosses threads.
    [[nodiscard]] static SystemFontProvider& Instance();

    // Null for a null or empty name; otherwise the system's face or null.
    Ref<Fonts::TTFont> GetTTFont(const String& name, int32_t style) override;
    // The face itself, else the matcher's, the table's, the default family's, any face, the
    // shipped font. When all fail: InvalidOperationException "Cannot find any fonts in specified
    // font sources.".
    Ref<Fonts::TTFont> FetchTTFont(const String& name, int32_t style) override;
    Ref<Fonts::TTFont> GetFallbackFont(const Fonts::TTFont& face, int32_t codePoint,
                                       bool useReplacements) override;
    // Never adjusts East Asian metrics.
    Ref<DrFont> FetchDrFont(const String& name, float sizePoints, int32_t style) override;
    Ref<DrFont> FetchDrFont(const String& name, float sizePoints, int32_t requestedStyle, int32_t fetchStyle,
                            bool isRotated, bool useWord97FontMetrics);

    [[nodiscard]] FontSettingsInternal& Settings() const noexcept { return *settings_; }

private:
    Ref<FontSettingsInternal> settings_;
};

}  // namespace Quiren
