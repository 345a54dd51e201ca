#include "model/fonts/FontFallbackSettings.h"

#include "base/core/Exceptions.h"
#include "model/fonts/FontSettingsFile.h"

namespace Quiren::Tarnel::Fonts {

namespace {

using FallbackGuard = std::lock_guard<std::recursive_mutex>;

Ref<Stream> CheckedStream(const Ref<Stream>& stream) {
    if (!stream)
        throw ArgumentNullException(u"stream");
    return stream;
}

}  // namespace

FontFallbackSettings::FontFallbackSettings(FontSettingsLock lock, SearchInfosSource searchInfos)
    : lock_(std::move(lock)),
      searchInfos_(std::move(searchInfos)),
      core_(FontFallbackSettingsCore::CreateMsOfficeSettings()) {}

void FontFallbackSettings::Replace(Ref<FontFallbackSettingsCore> core) {
    FallbackGuard guard(*lock_);
    core_ = std::move(core);
}

Ref<FontFallbackSettingsCore> FontFallbackSettings::CoreSettings() const {
    FallbackGuard guard(*lock_);
    return core_;
}

void FontFallbackSettings::Load(const String& fileName) {
    WithFontSettingsFile(fileName, FileMode::Open, FileAccess::Read,
                         [this](const Ref<Stream>& stream) { Load(stream); });
}

void FontFallbackSettings::Load(const Ref<Stream>& stream) {
    Replace(FontFallbackSettingsCore::LoadXml(*CheckedStream(stream)));
}

void FontFallbackSettings::LoadMsOfficeFallbackSettings() {
    Replace(FontFallbackSettingsCore::CreateMsOfficeSettings());
}

void FontFallbackSettings::LoadNotoFallbackSettings() {
    Replace(FontFallbackSettingsCore::CreateNotoSettings());
}

void FontFallbackSettings::Save(const String& fileName) {
    WithFontSettingsFile(fileName, FileMode::Create, FileAccess::Write,
                         [this](const Ref<Stream>& stream) { Save(stream); });
}

void FontFallbackSettings::Save(const Ref<Stream>& stream) {
    Ref<Stream> checked = CheckedStream(stream);
    FallbackGuard guard(*lock_);
    core_->SaveXml(*checked);
}

void FontFallbackSettings::BuildAutomatic() {
    FontSearchInfoList infos;
    {
        FallbackGuard guard(*lock_);
        if (searchInfos_)
            infos = searchInfos_();
    }
    Replace(FontFallbackSettingsCore::ScanAvailableFonts(infos));
}

}  // namespace Quiren::Tarnel::Fonts
