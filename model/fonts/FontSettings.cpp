#include "model/fonts/FontSettings.h"

#include "base/core/Exceptions.h"
#include "model/fonts/FontInfo.h"
#include "text/fontsources/data/FontUtil.h"

namespace Quiren::Tarnel::Fonts {

namespace {

using SettingsGuard = std::lock_guard<std::recursive_mutex>;

}  // namespace

FontSettings::FontSettings() {
    fallbackSettings_ = MakeRef<FontFallbackSettings>(lock_, [state = state_]() -> FontSearchInfoList {
        return state->cache ? state->cache->FontSearchInfos() : FontSearchInfoList();
    });
    substitutionSettings_ = MakeRef<FontSubstitutionSettings>(lock_);
    ResetFontSources();
}

FontSettings::~FontSettings() = default;

FontSettings* FontSettings::DefaultInstance() {
    // One per thread: the counts of the objects it holds are not atomic.
    thread_local Ref<FontSettings> instance = MakeRef<FontSettings>();
    return instance.Get();
}

FontSourceList FontSettings::ToSourceList(const std::vector<Ref<FontSourceBase>>& sources) {
    FontSourceList list;
    list.reserve(sources.size());
    for (const Ref<FontSourceBase>& source : sources)
        list.emplace_back(source);
    return list;
}

std::vector<Ref<FontSourceBase>> FontSettings::CopySources(const Array<Ref<FontSourceBase>>& sources) {
    if (sources.IsNull())
        throw ArgumentNullException(u"sources");
    std::vector<Ref<FontSourceBase>> copy;
    copy.reserve(static_cast<size_t>(sources.Length()));
    for (const Ref<FontSourceBase>& source : sources) {
        // A null element is no source; the cache would stumble over it.
        if (source)
            copy.push_back(source);
    }
    return copy;
}

void FontSettings::Replace(std::vector<Ref<FontSourceBase>> sources, Ref<ExternalFontCache> cache) {
    state_->sources = std::move(sources);
    state_->cache = std::move(cache);
}

void FontSettings::SetFontsFolder(const String& fontFolder, bool recursive) {
    Array<String> folders(1);
    folders[0] = fontFolder;
    SetFontsFolders(folders, recursive);
}

void FontSettings::SetFontsFolders(const Array<String>& fontsFolders, bool recursive) {
    if (fontsFolders.IsNull())
        throw ArgumentNullException(u"fontsFolders");
    Array<Ref<FontSourceBase>> sources(fontsFolders.Length());
    for (int32_t i = 0; i < fontsFolders.Length(); ++i)
        sources[i] = MakeRef<FolderFontSource>(fontsFolders[i], recursive, 0);
    SetFontsSources(sources);
}

void FontSettings::SetFontsSources(const Array<Ref<FontSourceBase>>& sources) {
    std::vector<Ref<FontSourceBase>> copy = CopySources(sources);
    SettingsGuard guard(*lock_);
    FontSourceList list = ToSourceList(copy);
    auto cache = MakeRef<ExternalFontCache>(&list);
    Replace(std::move(copy), std::move(cache));
}

void FontSettings::SetFontsSources(const Array<Ref<FontSourceBase>>& sources, const Ref<Stream>& cacheInput) {
    std::vector<Ref<FontSourceBase>> copy = CopySources(sources);
    if (!cacheInput)
        throw ArgumentNullException(u"cacheInput");
    SettingsGuard guard(*lock_);
    FontSourceList list = ToSourceList(copy);
    Ref<ExternalFontCache> cache = ExternalFontCache::CreateAndLoadSearchInfoCache(&list, *cacheInput);
    Replace(std::move(copy), std::move(cache));
}

Array<Ref<FontSourceBase>> FontSettings::GetFontsSources() const {
    std::vector<Ref<FontSourceBase>> sources;
    {
        SettingsGuard guard(*lock_);
        sources = state_->sources;
    }
    Array<Ref<FontSourceBase>> result(static_cast<int32_t>(sources.size()));
    for (size_t i = 0; i < sources.size(); ++i)
        result[static_cast<int32_t>(i)] = sources[i];
    return result;
}

void FontSettings::ResetFontSources() {
    std::vector<Ref<FontSourceBase>> sources{MakeRef<SystemFontSource>(0)};
    SettingsGuard guard(*lock_);
    FontSourceList list = ToSourceList(sources);
    auto cache = MakeRef<ExternalFontCache>(&list);
    Replace(std::move(sources), std::move(cache));
}

void FontSettings::SaveSearchCache(const Ref<Stream>& outputStream) {
    if (!outputStream)
        throw ArgumentNullException(u"outputStream");
    SettingsGuard guard(*lock_);
    state_->cache->SaveSearchInfoCache(*outputStream);
}

Ref<Quiren::Fonts::TTFont> FontSettings::GetFont(const String& name, int32_t style) {
    SettingsGuard guard(*lock_);
    return state_->cache->GetFont(name, style);
}

Ref<Quiren::Fonts::TTFont> FontSettings::Substitute(FontSubstitutionRule& rule, const String& name,
                                                    int32_t style, const FontInfo* entry) {
    SettingsGuard guard(*lock_);
    return rule.PerformSubstitution(name, style, entry, *state_->cache);
}

Ref<Quiren::Fonts::TTFont> FontSettings::GetFontNameSubstitution(const String& name, int32_t style,
                                                                 const FontInfo* entry) {
    return Substitute(*substitutionSettings_->FontNameSubstitution(), name, style, entry);
}

Ref<Quiren::Fonts::TTFont> FontSettings::GetFontConfigSubstitution(const String& name, int32_t style,
                                                                   const FontInfo* entry) {
    return Substitute(*substitutionSettings_->FontConfigSubstitution(), name, style, entry);
}

Ref<Quiren::Fonts::TTFont> FontSettings::GetTableSubstitution(const String& name, int32_t style,
                                                              const FontInfo* entry) {
    return Substitute(*substitutionSettings_->TableSubstitution(), name, style, entry);
}

Ref<Quiren::Fonts::TTFont> FontSettings::GetFontInfoSubstitution(const String& name, int32_t style,
                                                                 const FontInfo* entry) {
    return Substitute(*substitutionSettings_->FontInfoSubstitution(), name, style, entry);
}

Ref<Quiren::Fonts::TTFont> FontSettings::GetDefaultSubstitution(const String& name, int32_t style,
                                                                const FontInfo* entry) {
    return Substitute(*substitutionSettings_->DefaultFontSubstitution(), name, style, entry);
}

Ref<Quiren::Fonts::TTFont> FontSettings::GetAnyFont() {
    SettingsGuard guard(*lock_);
    if (Ref<Quiren::Fonts::TTFont> font = state_->cache->GetAnyFont())
        return font;
    if (!lastResortFont_)
        lastResortFont_ = FontUtil::LoadLastResortFontFromResources();
    return lastResortFont_;
}

void FontSettings::PreloadFontsInBackground() {
    SettingsGuard guard(*lock_);
    state_->cache->PreloadInBackground();
}

FontSearchInfoList FontSettings::GetFontSearchInfos() {
    SettingsGuard guard(*lock_);
    return state_->cache->FontSearchInfos();
}

}  // namespace Quiren::Tarnel::Fonts
