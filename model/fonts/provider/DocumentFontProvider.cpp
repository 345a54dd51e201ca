#include "model/fonts/provider/DocumentFontProvider.h"

#include "base/core/Exceptions.h"
#include "model/fonts/FontInfo.h"
#include "model/fonts/FontInfoCollection.h"
#include "model/fonts/FontSettings.h"
#include "model/fonts/FontSubstitutionWarningInfo.h"
#include "model/nodes/DocumentBase.h"

namespace Quiren::Tarnel::Fonts {

namespace {

using Quiren::Fonts::TTFont;

constexpr int32_t kRegular = 0;
constexpr int32_t kBold = 1;
constexpr int32_t kItalic = 2;

}  // namespace

FontSettings& DocumentFontProvider::Settings() const {
    return *document_->EffectiveFontSettings();
}

FontInfo* DocumentFontProvider::GetFontInfo(const String& name) const {
    FontInfoCollection* table = document_->FontInfos();
    return table ? table->Item(name) : nullptr;
}

Ref<TTFont> DocumentFontProvider::GetEmbeddedFont(const FontInfo* entry, int32_t style) {
    if (!entry || !entry->HasEmbeddedFonts())
        return nullptr;
    for (int32_t tried : {style, style & ~kItalic, style & ~kBold, kRegular}) {
        if (Ref<TTFont> font = entry->GetEmbeddedFontParsed(tried))
            return font;
    }
    return entry->GetEmbeddedFontParsedAnyStyle();
}

Ref<TTFont> DocumentFontProvider::GetTTFont(const String& name, int32_t style) {
    if (String::IsNullOrEmpty(name))
        return nullptr;
    const FontInfo* entry = GetFontInfo(name);
    FontSettings& settings = Settings();
    if (Ref<TTFont> font = settings.GetFont(name, style))
        return font;
    if (Ref<TTFont> font = GetEmbeddedFont(entry, style))
        return font;
    Ref<TTFont> font = settings.GetFont(entry ? entry->AltName() : String(u""), style);
    if (font)
        ReportSubstitution(name, *font, style, FontSubstitutionReason::AlternativeName);
    return font;
}

Ref<TTFont> DocumentFontProvider::FetchTTFont(const String& name, int32_t style) {
    if (Ref<TTFont> font = GetTTFont(name, style))
        return font;
    const FontInfo* entry = GetFontInfo(name);
    FontSettings& settings = Settings();
    using Accessor = Ref<TTFont> (FontSettings::*)(const String&, int32_t, const FontInfo*);
    static constexpr std::pair<Accessor, FontSubstitutionReason> kChain[] = {
        {&FontSettings::GetFontNameSubstitution, FontSubstitutionReason::FontNameSubstitutionRule},
        {&FontSettings::GetFontConfigSubstitution, FontSubstitutionReason::FontConfigSubstitutionRule},
        {&FontSettings::GetTableSubstitution, FontSubstitutionReason::TableSubstitutionRule},
        {&FontSettings::GetFontInfoSubstitution, FontSubstitutionReason::FontInfoSubstitutionRule},
        {&FontSettings::GetDefaultSubstitution, FontSubstitutionReason::DefaultFontSubstitutionRule},
    };
    Ref<TTFont> font;
    FontSubstitutionReason reason = FontSubstitutionReason::FirstAvailableFont;
    for (const auto& [accessor, ruleReason] : kChain) {
        font = (settings.*accessor)(name, style, entry);
        if (font) {
            reason = ruleReason;
            break;
        }
    }
    if (!font)
        font = settings.GetAnyFont();
    if (!font)
        throw InvalidOperationException(u"Cannot find any fonts in specified font sources.");
    ReportSubstitution(name, *font, style, reason);
    return font;
}

void DocumentFontProvider::ReportSubstitution(const String& name, const TTFont& font, int32_t style,
                                              FontSubstitutionReason reason) {
    IWarningCallback* callback = document_->WarningCallback();
    if (!callback)
        return;
    auto warning =
        MakeRef<FontSubstitutionWarningInfo>(reason, name, style, PhysicalFontInfo::FromTTFont(font));
    if (!reportedWarnings_.insert(warning->Description().ToU16String()).second)
        return;
    Ref<IWarningCallback> held(callback);
    held->Warning(warning.Get());
}

Ref<TTFont> DocumentFontProvider::GetFallbackFont(const TTFont& baseFont, int32_t codePoint,
                                                  bool useReplacements) {
    Ref<FontFallbackSettingsCore> core = Settings().FallbackSettings()->CoreSettings();
    return core ? core->GetFallbackFont(baseFont, codePoint, useReplacements, *this) : nullptr;
}

Ref<DrFont> DocumentFontProvider::FetchDrFont(const String& name, float sizePoints, int32_t style) {
    return MakeRef<DrFont>(sizePoints, style, FetchTTFont(name, style), false, true, false, false, false,
                           false);
}

Ref<DrFont> DocumentFontProvider::FetchDrFont(const String& name, float sizePoints, int32_t requestedStyle,
                                              int32_t fetchStyle, bool isRotated, bool useWord97FontMetrics) {
    return MakeRef<DrFont>(sizePoints, requestedStyle, FetchTTFont(name, fetchStyle), isRotated, true,
                           useWord97FontMetrics, false, false, false);
}

Ref<DrFont> DocumentFontProvider::FetchDrFont(const String& name, float sizePoints, int32_t requestedStyle,
                                              int32_t fetchStyle, bool isRotated, bool adjustCjkMetrics,
                                              bool useWord97FontMetrics) {
    return MakeRef<DrFont>(sizePoints, requestedStyle, FetchTTFont(name, fetchStyle), isRotated,
                           adjustCjkMetrics, useWord97FontMetrics, false, false, false);
}

Ref<DrFont> DocumentFontProvider::FetchDrFont(const String& name, float sizePoints, int32_t requestedStyle,
                                              int32_t fetchStyle, bool isRotated, bool useWord97FontMetrics,
                                              bool isSmallCaps, bool isSuperscript, bool isSubscript) {
    return MakeRef<DrFont>(sizePoints, requestedStyle, FetchTTFont(name, fetchStyle), isRotated, true,
                           useWord97FontMetrics, isSmallCaps, isSuperscript, isSubscript);
}

String DocumentFontProvider::GetFontNameForHtml(const String& name) {
    // Looked up without GetTTFont's report: this path warns of nothing.
    if (String::IsNullOrEmpty(name))
        return String();
    const FontInfo* entry = GetFontInfo(name);
    FontSettings& settings = Settings();
    if (Ref<TTFont> font = settings.GetFont(name, kRegular))
        return font->Data() && font->Data()->IsEmbedded() ? name : font->FamilyName;
    if (GetEmbeddedFont(entry, kRegular))
        return name;
    if (entry) {
        if (Ref<TTFont> font = settings.GetFont(entry->AltName(), kRegular))
            return font->FamilyName;
    }
    // Only settings of the document's own make a substitute worth naming.
    if (!document_->FontSettings())
        return String();
    if (settings.GetFontConfigSubstitution(name, kRegular, entry) ||
        settings.GetTableSubstitution(name, kRegular, entry) ||
        settings.GetFontInfoSubstitution(name, kRegular, entry))
        return name;
    return String();
}

}  // namespace Quiren::Tarnel::Fonts
