#include "text/fonts/sfnt/TTFont.h"

#include <array>

#include "base/core/Exceptions.h"
#include "base/core/Guid.h"
#include "base/core/StringBuilder.h"
#include "base/util/MathUtil.h"
#include "text/fonts/sfnt/TtcPhysicalFontData.h"
#include "text/unicode/StringUtf32Enumerator.h"
#include "text/unicode/UnicodeUtil.h"

namespace Quiren::Fonts {

int32_t TTFont::FaceIndex() const {
    if (!IsTtc())
        return 0;
    return static_cast<const TtcPhysicalFontData*>(PhysicalData.Get())->TtcIndex();
}

String TTFont::FileName() const {
    if (!PhysicalData)
        return String();
    if (auto* file = dynamic_cast<const IFileFontData*>(Data()))
        return file->FileName();
    return CreateFileNameForEmbeddedFont();
}

int32_t TTFont::GetCharAdvanceWidthDesignUnits(int32_t charCode) const {
    return Glyphs->FetchGlyphByCharCode(charCode)->AdvanceWidth();
}

int32_t TTFont::GetCharAdvanceHeightDesignUnits(int32_t charCode) const {
    return Glyphs->FetchGlyphByCharCode(charCode)->AdvanceHeight();
}

float TTFont::DesignUnitsToPoints(float value, float fontSize) const noexcept {
    return value / (static_cast<float>(EmHeight) / fontSize);
}

int32_t TTFont::PointsToDesignUnits(float points, float fontSize) const noexcept {
    float units = points * (static_cast<float>(EmHeight) / fontSize);
    return MathUtil::DoubleToInt(units);
}

const String& TTFont::TtFontKey() const {
    if (fontKey_.IsNull())
        fontKey_ = BuildFontKey({FullFontName, FamilyName, String::FromAscii(std::to_string(Style))});
    return fontKey_;
}

String TTFont::BuildFontKey(const std::vector<String>& parts) {
    StringBuilder builder;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            builder.Append(u'-');
        builder.Append(parts[i]);
    }
    return builder.ToString();
}

String TTFont::GetGlyphCharCodes(const String& text) const {
    StringBuilder builder;
    StringUtf32Enumerator codes(text);
    while (codes.MoveNext()) {
        int32_t code = codes.Current();
        if (!Glyphs->ContainsCharCode(code, false))
            if (TTGlyph* glyph = Glyphs->GetGlyphByCharCode(code))
                code = glyph->CharCode();
        UnicodeUtil::AppendUtf32(builder, code);
    }
    return builder.ToString();
}

String TTFont::CreateFileNameForEmbeddedFont() const {
    std::array<uint8_t, 16> bytes{};
    auto put = [&bytes](int32_t at, int32_t value) {
        auto v = static_cast<uint32_t>(value);
        for (int32_t i = 0; i < 4; ++i)
            bytes[static_cast<size_t>(at + i)] = static_cast<uint8_t>(v >> (8 * i));
    };
    put(0, FamilyName.GetHashCode());
    put(4, Style);
    put(8, FullFontName.GetHashCode());
    String guid = Guid(std::span<const uint8_t>(bytes)).ToString(u'D');
    return String::Concat({guid.View(), u".", IsCff ? u"otf" : u"ttf"});
}

bool TTFont::IsUnicodeRangeFunctional(int32_t charCode) const {
    return UnicodeRanges && UnicodeRanges->IsCharInFunctionalRange(charCode);
}

TTFontFamily::TTFontFamily(String familyName, const std::vector<Ref<TTFont>>& fonts)
    : familyName_(std::move(familyName)) {
    for (const Ref<TTFont>& font : fonts)
        fonts_[font->Style] = font;
}

TTFont* TTFontFamily::GetFont(int32_t style, bool exactOnly) const {
    auto find = [this](int32_t probe) -> TTFont* {
        auto it = fonts_.find(probe);
        return it == fonts_.end() ? nullptr : it->second.Get();
    };
    if (TTFont* font = find(style))
        return font;
    if (exactOnly)
        return nullptr;
    for (int32_t probe : {style & ~4, style & ~8, style & ~2, style & ~1, 0, 2, style | 1})
        if (TTFont* font = find(probe))
            return font;
    return fonts_.empty() ? nullptr : fonts_.begin()->second.Get();
}

}  // namespace Quiren::Fonts
