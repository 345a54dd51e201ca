// The public face of the fallback rules of one font settings object: it holds the current rules
// under the settings' lock and replaces them as a whole.
#pragma once

#include <functional>

#include "base/core/Stream.h"
#include "model/fonts/FontSettingsLock.h"
#include "text/fontsources/FontFallbackSettingsCore.h"
#include "text/fontsources/FontSearchInfoCache.h"

namespace Quiren::Tarnel::Fonts {

class FontFallbackSettings final : public Object {
public:
    // The descriptions of every font of the owner's sources (parsing them when needed); called
    // under the lock.
    using SearchInfosSource = std::function<FontSearchInfoList()>;

    // Starts with the office preset.
    FontFallbackSettings(FontSettingsLock lock, SearchInfosSource searchInfos);

    // Reading happens outside the lock; the rules change only once reading succeeded.
    void Load(const String& fileName);
    void Load(const Ref<Stream>& stream);
    void LoadMsOfficeFallbackSettings();
    void LoadNotoFallbackSettings();
    void Save(const String& fileName);
    void Save(const Ref<Stream>& stream);
    // Rules from the fonts available through the owner's sources.
    void BuildAutomatic();

    [[nodiscard]] Ref<FontFallbackSettingsCore> CoreSettings() const;

private:
    void Replace(Ref<FontFallbackSettingsCore> core);

    FontSettingsLock lock_;
    SearchInfosSource searchInfos_;
    Ref<FontFallbackSettingsCore> core_;
};

}  // namespace Quiren::Tarnel::Fonts
