// Where the library looks for fonts (font sources), how it substitutes a missing font and which
// fonts stand in for characters a font lacks. A document uses its own settings when it has them,
// else the default instance; a load option may carry settings for the loaded document.
//
// Threads: reference counts are not atomic, so a settings object stays on the thread that made it
// (as its JavaScript object must); the default instance is one per thread. The one lock, shared
// with the fallback settings and the substitution rules, is re-entrant and guards the font cache,
// the last-resort font and the rules' state.
#pragma once

#include <memory>

#include "base/core/Array.h"
#include "base/core/Stream.h"
#include "model/fonts/FontFallbackSettings.h"
#include "model/fonts/FontSettingsLock.h"
#include "model/fonts/FontSourceBase.h"
#include "model/fonts/FontSubstitutionRule.h"

namespace Quiren::Tarnel::Fonts {

class FontInfo;

class FontSettings : public Object {
public:
    // Searches the system's fonts only.
    FontSettings();
    ~FontSettings() override;
    FontSettings(const FontSettings&) = delete;
    FontSettings& operator=(const FontSettings&) = delete;

    // The same object on every call of one thread.
    [[nodiscard]] static FontSettings* DefaultInstance();

    [[nodiscard]] FontFallbackSettings* FallbackSettings() const noexcept { return fallbackSettings_.Get(); }
    [[nodiscard]] FontSubstitutionSettings* SubstitutionSettings() const noexcept {
        return substitutionSettings_.Get();
    }

    // One folder source (priority 0) per path, in order. A null array raises
    // ArgumentNullException ("fontsFolders").
    void SetFontsFolder(const String& fontFolder, bool recursive);
    void SetFontsFolders(const Array<String>& fontsFolders, bool recursive);
    // The array is copied, so later changes to it have no effect; the new font cache replaces the
    // old one only once it is built, so a failure leaves the old sources in force. A null array
    // raises ArgumentNullException ("sources"). With a stream, the font descriptions are read from
    // a search cache that SaveSearchCache wrote instead of from the font files.
    void SetFontsSources(const Array<Ref<FontSourceBase>>& sources);
    void SetFontsSources(const Array<Ref<FontSourceBase>>& sources, const Ref<Stream>& cacheInput);
    // A new array in the order set; changing it changes nothing here.
    [[nodiscard]] Array<Ref<FontSourceBase>> GetFontsSources() const;
    // One system font source of priority 0.
    void ResetFontSources();
    // Writes the descriptions of every font of the sources (scanning them when needed). A null
    // stream raises ArgumentNullException ("outputStream").
    void SaveSearchCache(const Ref<Stream>& outputStream);

    // For the document font provider and the readers. Null means no font.
    Ref<Quiren::Fonts::TTFont> GetFont(const String& name, int32_t style);
    Ref<Quiren::Fonts::TTFont> GetFontNameSubstitution(const String& name, int32_t style,
                                                       const FontInfo* entry);
    Ref<Quiren::Fonts::TTFont> GetFontConfigSubstitution(const String& name, int32_t style,
                                                         const FontInfo* entry);
    Ref<Quiren::Fonts::TTFont> GetTableSubstitution(const String& name, int32_t style, const FontInfo* entry);
    Ref<Quiren::Fonts::TTFont> GetFontInfoSubstitution(const String& name, int32_t style,
                                                       const FontInfo* entry);
    Ref<Quiren::Fonts::TTFont> GetDefaultSubstitution(const String& name, int32_t style,
                                                      const FontInfo* entry);
    // The first font of the sources that loads, else the font shipped in the module (parsed once
    // per settings object); null only when even that fails.
    Ref<Quiren::Fonts::TTFont> GetAnyFont();
    // Starts one background scan of the sources unless their descriptions are loaded or a scan
    // runs; the first operation that needs them waits for it.
    void PreloadFontsInBackground();
    [[nodiscard]] FontSearchInfoList GetFontSearchInfos();
    [[nodiscard]] const FontSettingsLock& SyncRoot() const noexcept { return lock_; }

private:
    // What the fallback settings reach through their scan: held jointly, so fallback settings that
    // outlive this object find the cache still there.
    struct CacheState {
        Ref<ExternalFontCache> cache;
        std::vector<Ref<FontSourceBase>> sources;
    };

    static FontSourceList ToSourceList(const std::vector<Ref<FontSourceBase>>& sources);
    static std::vector<Ref<FontSourceBase>> CopySources(const Array<Ref<FontSourceBase>>& sources);
    void Replace(std::vector<Ref<FontSourceBase>> sources, Ref<ExternalFontCache> cache);
    Ref<Quiren::Fonts::TTFont> Substitute(FontSubstitutionRule& rule, const String& name, int32_t style,
                                          const FontInfo* entry);

    FontSettingsLock lock_ = MakeFontSettingsLock();
    std::shared_ptr<CacheState> state_ = std::make_shared<CacheState>();
    Ref<FontFallbackSettings> fallbackSettings_;
    Ref<FontSubstitutionSettings> substitutionSettings_;
    Ref<Quiren::Fonts::TTFont> lastResortFont_;
};

}  // namespace Quiren::Tarnel::Fonts
