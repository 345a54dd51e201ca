#include "model/fonts/EmbeddedFontCollection.h"

#include "base/core/Exceptions.h"
#include "text/fonts/sfnt/TTFontBuilder.h"
#include "text/fontsources/data/MemoryFontData.h"

namespace Quiren::Tarnel::Fonts {

namespace {

Ref<Quiren::Fonts::TTFont> ParseEmbedded(const ByteArray& data) {
    if (data.IsNull() || data.Length() == 0)
        return nullptr;
    try {
        auto fileData = MakeRef<MemoryFontData>(data, String(), true);
        return Quiren::Fonts::TTFontBuilder::Read(MakeRef<PhysicalFontData>(fileData));
    } catch (const Exception&) {
        // A damaged embedded file is no font, never a failed lookup.
        return nullptr;
    }
}

}  // namespace

int32_t EmbeddedFontCollection::StyleIndex(EmbeddedFontStyle style) {
    const auto index = static_cast<int32_t>(style);
    if (index < 0 || index >= kStyleCount)
        throw ArgumentOutOfRangeException(u"style");
    return index;
}

int32_t EmbeddedFontCollection::SlotOf(EmbeddedFontFormat format, EmbeddedFontStyle style) {
    const auto formatIndex = static_cast<int32_t>(format);
    if (formatIndex < 0 || formatIndex >= kFormatCount)
        throw ArgumentOutOfRangeException(u"format");
    return formatIndex * kStyleCount + StyleIndex(style);
}

EmbeddedFontStyle EmbeddedFontCollection::StyleOf(int32_t fontStyle) noexcept {
    const bool bold = (fontStyle & 1) != 0;
    const bool italic = (fontStyle & 2) != 0;
    if (bold && italic)
        return EmbeddedFontStyle::BoldItalic;
    if (italic)
        return EmbeddedFontStyle::Italic;
    return bold ? EmbeddedFontStyle::Bold : EmbeddedFontStyle::Regular;
}

void EmbeddedFontCollection::Add(Ref<EmbeddedFont> font) {
    if (!font)
        throw ArgumentNullException(u"font");
    const int32_t slot = SlotOf(font->Format(), font->Style());
    fonts_[static_cast<size_t>(slot)] = std::move(font);
    ClearParsedFontsCache();
}

EmbeddedFont* EmbeddedFontCollection::Get(EmbeddedFontFormat format, EmbeddedFontStyle style) const {
    return fonts_[static_cast<size_t>(SlotOf(format, style))].Get();
}

std::array<Ref<EmbeddedFont>, EmbeddedFontCollection::kStyleCount> EmbeddedFontCollection::GetFonts(
    EmbeddedFontFormat format) const {
    std::array<Ref<EmbeddedFont>, kStyleCount> result;
    const int32_t first = SlotOf(format, EmbeddedFontStyle::Regular);
    for (int32_t i = 0; i < kStyleCount; ++i)
        result[static_cast<size_t>(i)] = fonts_[static_cast<size_t>(first + i)];
    return result;
}

int32_t EmbeddedFontCollection::Count(EmbeddedFontFormat format) const {
    int32_t count = 0;
    for (const Ref<EmbeddedFont>& font : GetFonts(format))
        count += font ? 1 : 0;
    return count;
}

bool EmbeddedFontCollection::IsEmpty() const noexcept {
    for (const Ref<EmbeddedFont>& font : fonts_)
        if (font)
            return false;
    return true;
}

ByteArray EmbeddedFontCollection::GetOpenTypeData(EmbeddedFontStyle style) const {
    if (const EmbeddedFont* font = Get(EmbeddedFontFormat::OpenType, style); font && font->HasData())
        return font->Data();
    if (EmbeddedFont* font = Get(EmbeddedFontFormat::EmbeddedOpenType, style)) {
        if (Ref<EmbeddedFont> converted = font->GetAsOpenType())
            return converted->Data();
    }
    return ByteArray();
}

Ref<EmbeddedFontCollection> EmbeddedFontCollection::Clone() const {
    auto copy = MakeRef<EmbeddedFontCollection>();
    copy->fonts_ = fonts_;
    return copy;
}

void EmbeddedFontCollection::Merge(const EmbeddedFontCollection& other) {
    for (size_t slot = 0; slot < fonts_.size(); ++slot) {
        const Ref<EmbeddedFont>& theirs = other.fonts_[slot];
        Ref<EmbeddedFont>& ours = fonts_[slot];
        if (theirs && (!ours || (ours->IsSubsetted() && !theirs->IsSubsetted())))
            ours = theirs;
    }
    ClearParsedFontsCache();
}

void EmbeddedFontCollection::ClearParsedFontsCache() noexcept {
    for (Ref<Quiren::Fonts::TTFont>& font : parsed_)
        font = nullptr;
    isParsed_ = false;
}

// FIXME: subsets of one font embedded under several styles are not joined into one font yet;
// each style keeps its own subset.
void EmbeddedFontCollection::EnsureParsed() {
    if (isParsed_)
        return;
    isParsed_ = true;
    for (int32_t style = 0; style < kStyleCount; ++style)
        parsed_[static_cast<size_t>(style)] =
            ParseEmbedded(GetOpenTypeData(static_cast<EmbeddedFontStyle>(style)));
}

Ref<Quiren::Fonts::TTFont> EmbeddedFontCollection::GetTtFont(EmbeddedFontStyle style) {
    const int32_t index = StyleIndex(style);
    EnsureParsed();
    return parsed_[static_cast<size_t>(index)];
}

Ref<Quiren::Fonts::TTFont> EmbeddedFontCollection::GetTtFontAnyStyle() {
    EnsureParsed();
    for (const Ref<Quiren::Fonts::TTFont>& font : parsed_)
        if (font)
            return font;
    return nullptr;
}

}  // namespace Quiren::Tarnel::Fonts
