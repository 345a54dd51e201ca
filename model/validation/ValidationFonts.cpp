#include "model/validation/ValidationFonts.h"

#include <atomic>

#include "model/buildingblocks/GlossaryDocument.h"
#include "model/document/Document.h"
#include "model/fonts/provider/DocumentFontProvider.h"
#include "text/fonts/sfnt/TTFont.h"
#include "text/fonts/sfnt/TTGlyphHashtable.h"
#include "text/fontsources/DrFont.h"

namespace Quiren::Tarnel {

namespace {

// Written at start-up (or by a test), read by every pass.
std::atomic<IValidationFonts*> validationFonts{nullptr};

constexpr int32_t kBoldStyle = 1;
constexpr int32_t kItalicStyle = 2;

// The provider of the main document (a glossary uses its main document's fonts); null when none.
Fonts::DocumentFontProvider* ProviderOf(DocumentBase& document) {
    Document* main = dynamic_cast<Document*>(&document);
    if (!main) {
        if (auto* glossary = dynamic_cast<BuildingBlocks::GlossaryDocument*>(&document))
            main = glossary->MainDocument();
    }
    return main ? main->FontProvider() : nullptr;
}

class DocumentFonts final : public IValidationFonts {
public:
    bool HasGlyphs(DocumentBase& document, const String& fontName, const String& text) override {
        Fonts::DocumentFontProvider* provider = ProviderOf(document);
        Ref<Quiren::Fonts::TTFont> font = provider ? provider->GetTTFont(fontName, 0) : nullptr;
        if (!font || !font->Glyphs)
            return false;
        std::u16string_view units = text.View();
        for (size_t i = 0; i < units.size(); ++i) {
            int32_t codePoint = units[i];
            if (codePoint >= 0xD800 && codePoint <= 0xDBFF && i + 1 < units.size() &&
                units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
                codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (units[i + 1] - 0xDC00);
                ++i;
            }
            if (!font->Glyphs->ContainsCharCode(codePoint, false))
                return false;
        }
        return true;
    }

    double MeasureText(DocumentBase& document, const String& fontName, double sizePoints, bool bold,
                       bool italic, const String& text) override {
        Fonts::DocumentFontProvider* provider = ProviderOf(document);
        int32_t style = (bold ? kBoldStyle : 0) | (italic ? kItalicStyle : 0);
        if (!provider || !provider->GetTTFont(fontName, style))
            return 0;
        Ref<DrFont> font = provider->FetchDrFont(fontName, static_cast<float>(sizePoints), style);
        return font ? font->GetTextWidthPoints(text) : 0;
    }
};

}  // namespace

IValidationFonts* GetValidationFonts() noexcept {
    return validationFonts.load();
}

IValidationFonts* SetValidationFonts(IValidationFonts* fonts) noexcept {
    return validationFonts.exchange(fonts);
}

void RegisterDocumentFonts() noexcept {
    static DocumentFonts fonts;
    SetValidationFonts(&fonts);
}

}  // namespace Quiren::Tarnel
