// The five rules that propose a font for a name the font sources lack, in the provider's order
// font name, fontconfig, table, font info, default font; and the settings object that holds
// them. Every read and write of rule state takes the lock of the owning font settings.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/Stream.h"
#include "model/fonts/FontInfo.h"
#include "model/fonts/FontSettingsLock.h"
#include "text/fontsources/ExternalFontCache.h"
#include "text/fontsources/SubstitutionRules.h"

namespace Quiren::Tarnel::Fonts {

class FontSubstitutionRule : public Object {
public:
    [[nodiscard]] virtual bool Enabled() const;
    virtual void SetEnabled(bool value);
    // Null when disabled; otherwise the rule's proposal that the cache loads, or null. `entry` is
    // the document's font-table entry for the name, or null.
    Ref<Quiren::Fonts::TTFont> PerformSubstitution(const String& name, int32_t style, const FontInfo* entry,
                                                   ExternalFontCache& cache);
    [[nodiscard]] const FontSettingsLock& SyncRoot() const noexcept { return lock_; }

protected:
    explicit FontSubstitutionRule(FontSettingsLock lock) : lock_(std::move(lock)) {}
    virtual Ref<Quiren::Fonts::TTFont> PerformSubstitutionCore(const String& name, int32_t style,
                                                               const FontInfo* entry,
                                                               ExternalFontCache& cache) = 0;
    bool enabled_ = true;

private:
    FontSettingsLock lock_;
};

// Reads "Family-Style", "Family,Style" and "Family(Style)" as the family alone.
class FontNameSubstitutionRule final : public FontSubstitutionRule {
public:
    explicit FontNameSubstitutionRule(FontSettingsLock lock) : FontSubstitutionRule(std::move(lock)) {}
    // The family a name stands for, or null: "CourierNew" is "Courier New"; otherwise the name cut
    // before its first '-', ',' or '(' when that is not its first character.
    [[nodiscard]] static String ProposeName(const String& name);

protected:
    Ref<Quiren::Fonts::TTFont> PerformSubstitutionCore(const String& name, int32_t style,
                                                       const FontInfo* entry,
                                                       ExternalFontCache& cache) override;
};

class TableSubstitutionRule final : public FontSubstitutionRule {
public:
    // The built-in table of the running platform.
    explicit TableSubstitutionRule(FontSettingsLock lock);

    void LoadWindowsSettings();
    void LoadLinuxSettings();
    void LoadAndroidSettings();
    // The table is replaced only once the new one has been read completely.
    void Load(const String& fileName);
    void Load(const Ref<Stream>& stream);
    void Save(const String& fileName);
    void Save(const Ref<Stream>& stream);
    [[nodiscard]] Array<String> GetSubstitutes(const String& name);
    void SetSubstitutes(const String& name, const Array<String>& names);
    void AddSubstitutes(const String& name, const Array<String>& names);

protected:
    Ref<Quiren::Fonts::TTFont> PerformSubstitutionCore(const String& name, int32_t style,
                                                       const FontInfo* entry,
                                                       ExternalFontCache& cache) override;

private:
    void Replace(Ref<TableSubstitutionRuleCore> table);
    Ref<TableSubstitutionRuleCore> table_;
};

class FontConfigSubstitutionRule final : public FontSubstitutionRule {
public:
    // Created disabled.
    explicit FontConfigSubstitutionRule(FontSettingsLock lock);
    // Turning it on only succeeds where fontconfig answers.
    void SetEnabled(bool value) override;
    [[nodiscard]] bool IsFontConfigAvailable();
    void ResetCache();

protected:
    Ref<Quiren::Fonts::TTFont> PerformSubstitutionCore(const String& name, int32_t style,
                                                       const FontInfo* entry,
                                                       ExternalFontCache& cache) override;

private:
    Ref<FontConfigSubstitutionRuleCore> core_;
};

class FontInfoSubstitutionRule final : public FontSubstitutionRule {
public:
    explicit FontInfoSubstitutionRule(FontSettingsLock lock) : FontSubstitutionRule(std::move(lock)) {}

protected:
    Ref<Quiren::Fonts::TTFont> PerformSubstitutionCore(const String& name, int32_t style,
                                                       const FontInfo* entry,
                                                       ExternalFontCache& cache) override;
};

class DefaultFontSubstitutionRule final : public FontSubstitutionRule {
public:
    explicit DefaultFontSubstitutionRule(FontSettingsLock lock) : FontSubstitutionRule(std::move(lock)) {}
    [[nodiscard]] String DefaultFontName() const;
    // Null is stored as the empty string.
    void SetDefaultFontName(const String& value);

protected:
    Ref<Quiren::Fonts::TTFont> PerformSubstitutionCore(const String& name, int32_t style,
                                                       const FontInfo* entry,
                                                       ExternalFontCache& cache) override;

private:
    String defaultFontName_ = u"Times New Roman";
};

class FontSubstitutionSettings final : public Object {
public:
    explicit FontSubstitutionSettings(FontSettingsLock lock);

    [[nodiscard]] TableSubstitutionRule* TableSubstitution() const noexcept { return table_.Get(); }
    [[nodiscard]] FontInfoSubstitutionRule* FontInfoSubstitution() const noexcept { return fontInfo_.Get(); }
    [[nodiscard]] DefaultFontSubstitutionRule* DefaultFontSubstitution() const noexcept {
        return default_.Get();
    }
    [[nodiscard]] FontConfigSubstitutionRule* FontConfigSubstitution() const noexcept {
        return fontConfig_.Get();
    }
    [[nodiscard]] FontNameSubstitutionRule* FontNameSubstitution() const noexcept { return fontName_.Get(); }

private:
    Ref<TableSubstitutionRule> table_;
    Ref<FontInfoSubstitutionRule> fontInfo_;
    Ref<DefaultFontSubstitutionRule> default_;
    Ref<FontConfigSubstitutionRule> fontConfig_;
    Ref<FontNameSubstitutionRule> fontName_;
};

}  // namespace Quiren::Tarnel::Fonts
