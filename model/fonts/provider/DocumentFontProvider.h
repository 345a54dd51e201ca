// Turns a font name that a document uses into a font layout and rendering can measure and draw:
// the document's font sources, then its embedded fonts, then its font-table entry's alternative
// name, then the substitution rules, then any font. Each substitution is reported once per
// document through its warning callback.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "model/fonts/FontSubstitutionReason.h"
#include "text/fontsources/DrFont.h"
#include "text/fontsources/IDrFontProvider.h"
#include "text/fontsources/IFontProvider.h"

namespace Quiren::Tarnel {

class DocumentBase;

namespace Fonts {

class FontInfo;
class FontSettings;

// Owned by its document and used on that document's thread. It keeps no font settings: every
// request asks the document for its effective settings anew, so settings set later take effect at
// the next request. Styles are `FontStyle` bits (bold 1, italic 2).
class DocumentFontProvider final : public IDrFontProvider, public IFontProvider {
public:
    // `document` owns the provider and outlives it.
    explicit DocumentFontProvider(const DocumentBase* document) noexcept : document_(document) {}

    // The named font from the sources, the embedded fonts or the alternative name, or null; null
    // or empty names give null.
    Ref<Quiren::Fonts::TTFont> GetTTFont(const String& name, int32_t style) override;
    // The named font or a substitute. When no rule and no source gives a font and the shipped
    // font cannot be read: InvalidOperationException "Cannot find any fonts in specified font
    // sources.".
    Ref<Quiren::Fonts::TTFont> FetchTTFont(const String& name, int32_t style) override;
    // A font with a glyph for the code point, chosen by the fallback settings, or null.
    Ref<Quiren::Fonts::TTFont> GetFallbackFont(const Quiren::Fonts::TTFont& baseFont, int32_t codePoint,
                                               bool useReplacements) override;

    // A new font at the size; `requestedStyle` is what the font simulates when the face fetched in
    // `fetchStyle` lacks it.
    Ref<DrFont> FetchDrFont(const String& name, float sizePoints, int32_t style) override;
    Ref<DrFont> FetchDrFont(const String& name, float sizePoints, int32_t requestedStyle, int32_t fetchStyle,
                            bool isRotated, bool useWord97FontMetrics);
    Ref<DrFont> FetchDrFont(const String& name, float sizePoints, int32_t requestedStyle, int32_t fetchStyle,
                            bool isRotated, bool adjustCjkMetrics, bool useWord97FontMetrics);
    Ref<DrFont> FetchDrFont(const String& name, float sizePoints, int32_t requestedStyle, int32_t fetchStyle,
                            bool isRotated, bool useWord97FontMetrics, bool isSmallCaps, bool isSuperscript,
                            bool isSubscript);

    // The first entry of the document's font table whose name matches ignoring case, or null.
    [[nodiscard]] FontInfo* GetFontInfo(const String& name) const;
    // The name to write into HTML for a font name: the name itself for an embedded font or one a
    // document's own settings substitute, the installed family's name for an installed font;
    // null otherwise. Reports nothing.
    [[nodiscard]] String GetFontNameForHtml(const String& name);

    // Names to numbers kept for a temporary copy of a document; the resolution does not use it.
    [[nodiscard]] std::unordered_map<std::u16string, int32_t>& RequestedFontsCache() noexcept {
        return requestedFontsCache_;
    }
    void SetRequestedFontsCache(std::unordered_map<std::u16string, int32_t> value) {
        requestedFontsCache_ = std::move(value);
    }

private:
    [[nodiscard]] FontSettings& Settings() const;
    static Ref<Quiren::Fonts::TTFont> GetEmbeddedFont(const FontInfo* entry, int32_t style);
    void ReportSubstitution(const String& name, const Quiren::Fonts::TTFont& font, int32_t style,
                            FontSubstitutionReason reason);

    const DocumentBase* document_;  // not owned: the document owns this provider
    std::unordered_set<std::u16string> reportedWarnings_;
    std::unordered_map<std::u16string, int32_t> requestedFontsCache_;
};

}  // namespace Fonts
}  // namespace Quiren::Tarnel
