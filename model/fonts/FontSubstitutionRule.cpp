#include "model/fonts/FontSubstitutionRule.h"

#include "base/core/Exceptions.h"
#include "base/platform/PlatformUtilPal.h"
#include "model/fonts/FontSettingsFile.h"

namespace Quiren::Tarnel::Fonts {

namespace {

using Guard = std::lock_guard<std::recursive_mutex>;

std::vector<String> ToVector(const Array<String>& names) {
    return names.IsNull() ? std::vector<String>() : std::vector<String>(names.begin(), names.end());
}

}  // namespace

bool FontSubstitutionRule::Enabled() const {
    Guard guard(*lock_);
    return enabled_;
}

void FontSubstitutionRule::SetEnabled(bool value) {
    Guard guard(*lock_);
    enabled_ = value;
}

Ref<Quiren::Fonts::TTFont> FontSubstitutionRule::PerformSubstitution(const String& name, int32_t style,
                                                                     const FontInfo* entry,
                                                                     ExternalFontCache& cache) {
    Guard guard(*lock_);
    if (!enabled_)
        return nullptr;
    return PerformSubstitutionCore(name, style, entry, cache);
}

String FontNameSubstitutionRule::ProposeName(const String& name) {
    if (name.IsEmpty())
        return String();
    if (name == u"CourierNew")
        return u"Courier New";
    std::u16string_view view = name.View();
    size_t cut = view.find_first_of(u"-,(");
    if (cut == std::u16string_view::npos || cut == 0)
        return String();
    return String(view.substr(0, cut));
}

Ref<Quiren::Fonts::TTFont> FontNameSubstitutionRule::PerformSubstitutionCore(const String& name,
                                                                             int32_t style, const FontInfo*,
                                                                             ExternalFontCache& cache) {
    String proposal = ProposeName(name);
    return proposal.IsNull() ? nullptr : cache.GetFont(proposal, style);
}

TableSubstitutionRule::TableSubstitutionRule(FontSettingsLock lock) : FontSubstitutionRule(std::move(lock)) {
    if (PlatformUtilPal::IsLinux())
        table_ = TableSubstitutionRuleCore::LoadLinuxSettings();
    else if (PlatformUtilPal::IsAndroid())
        table_ = TableSubstitutionRuleCore::LoadAndroidSettings();
    else
        table_ = TableSubstitutionRuleCore::LoadWindowsSettings();
}

void TableSubstitutionRule::Replace(Ref<TableSubstitutionRuleCore> table) {
    Guard guard(*SyncRoot());
    table_ = std::move(table);
}

void TableSubstitutionRule::LoadWindowsSettings() {
    Replace(TableSubstitutionRuleCore::LoadWindowsSettings());
}
void TableSubstitutionRule::LoadLinuxSettings() {
    Replace(TableSubstitutionRuleCore::LoadLinuxSettings());
}
void TableSubstitutionRule::LoadAndroidSettings() {
    Replace(TableSubstitutionRuleCore::LoadAndroidSettings());
}

void TableSubstitutionRule::Load(const String& fileName) {
    WithFontSettingsFile(fileName, FileMode::Open, FileAccess::Read,
                         [this](const Ref<Stream>& stream) { Load(stream); });
}

void TableSubstitutionRule::Load(const Ref<Stream>& stream) {
    if (!stream)
        throw ArgumentNullException(u"stream");
    Replace(TableSubstitutionRuleCore::Load(*stream));
}

void TableSubstitutionRule::Save(const String& fileName) {
    WithFontSettingsFile(fileName, FileMode::Create, FileAccess::Write,
                         [this](const Ref<Stream>& stream) { Save(stream); });
}

void TableSubstitutionRule::Save(const Ref<Stream>& stream) {
    if (!stream)
        throw ArgumentNullException(u"stream");
    Guard guard(*SyncRoot());
    table_->Save(*stream);
}

Array<String> TableSubstitutionRule::GetSubstitutes(const String& name) {
    Guard guard(*SyncRoot());
    const std::vector<String>* names = table_->GetSubstitutes(name);
    return names == nullptr ? Array<String>() : Array<String>(std::span<const String>(*names));
}

void TableSubstitutionRule::SetSubstitutes(const String& name, const Array<String>& names) {
    Guard guard(*SyncRoot());
    std::vector<String> list = ToVector(names);
    table_->SetSubstitutes(name, names.IsNull() ? nullptr : &list);
}

void TableSubstitutionRule::AddSubstitutes(const String& name, const Array<String>& names) {
    Guard guard(*SyncRoot());
    std::vector<String> list = ToVector(names);
    table_->AddSubstitutes(name, names.IsNull() ? nullptr : &list);
}

Ref<Quiren::Fonts::TTFont> TableSubstitutionRule::PerformSubstitutionCore(const String& name, int32_t style,
                                                                          const FontInfo* entry,
                                                                          ExternalFontCache& cache) {
    return table_->PerformSubstitution(name, style, entry != nullptr ? entry->AltName() : String(), cache);
}

FontConfigSubstitutionRule::FontConfigSubstitutionRule(FontSettingsLock lock)
    : FontSubstitutionRule(std::move(lock)), core_(MakeRef<FontConfigSubstitutionRuleCore>()) {
    enabled_ = false;
}

void FontConfigSubstitutionRule::SetEnabled(bool value) {
    Guard guard(*SyncRoot());
    enabled_ = value && core_->IsFontConfigAvailable();
}

bool FontConfigSubstitutionRule::IsFontConfigAvailable() {
    Guard guard(*SyncRoot());
    return core_->IsFontConfigAvailable();
}

void FontConfigSubstitutionRule::ResetCache() {
    Guard guard(*SyncRoot());
    core_->ResetCache();
}

Ref<Quiren::Fonts::TTFont> FontConfigSubstitutionRule::PerformSubstitutionCore(const String& name,
                                                                               int32_t style,
                                                                               const FontInfo* entry,
                                                                               ExternalFontCache& cache) {
    if (entry == nullptr)
        return nullptr;
    Ref<FontSubstitutionInfo> info = entry->GetSubstitutionInfo();
    return core_->PerformSubstitution(name, style, info.Get(), cache);
}

Ref<Quiren::Fonts::TTFont> FontInfoSubstitutionRule::PerformSubstitutionCore(const String&, int32_t style,
                                                                             const FontInfo* entry,
                                                                             ExternalFontCache& cache) {
    if (entry == nullptr)
        return nullptr;
    return cache.GetSubstitution(entry->GetSubstitutionInfo(), style);
}

String DefaultFontSubstitutionRule::DefaultFontName() const {
    Guard guard(*SyncRoot());
    return defaultFontName_;
}

void DefaultFontSubstitutionRule::SetDefaultFontName(const String& value) {
    Guard guard(*SyncRoot());
    defaultFontName_ = value.IsNull() ? String(u"") : value;
}

Ref<Quiren::Fonts::TTFont> DefaultFontSubstitutionRule::PerformSubstitutionCore(const String&, int32_t style,
                                                                                const FontInfo*,
                                                                                ExternalFontCache& cache) {
    return cache.GetFont(defaultFontName_, style);
}

FontSubstitutionSettings::FontSubstitutionSettings(FontSettingsLock lock)
    : table_(MakeRef<TableSubstitutionRule>(lock)),
      fontInfo_(MakeRef<FontInfoSubstitutionRule>(lock)),
      default_(MakeRef<DefaultFontSubstitutionRule>(lock)),
      fontConfig_(MakeRef<FontConfigSubstitutionRule>(lock)),
      fontName_(MakeRef<FontNameSubstitutionRule>(std::move(lock))) {}

}  // namespace Quiren::Tarnel::Fonts
