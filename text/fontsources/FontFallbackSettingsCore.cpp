#include "text/fontsources/FontFallbackSettingsCore.h"

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/core/StringBuilder.h"
#include "base/util/StringUtil.h"
#include "base/util/StringViewUtil.h"
#include "base/xml/AnyXmlBuilder.h"
#include "base/xml/AnyXmlReader.h"
#include "text/fontsources/FontNameLists.h"
#include "text/fontsources/FontResourceReader.h"
#include "text/fontsources/data/FontUtil.h"

namespace Quiren {

namespace {

// Pieces of a list split at a separator, with or without the blank ones.
std::vector<std::u16string_view> SplitAt(std::u16string_view text, char16_t separator) {
    std::vector<std::u16string_view> pieces;
    while (true) {
        size_t at = text.find(separator);
        pieces.push_back(text.substr(0, at));
        if (at == std::u16string_view::npos)
            return pieces;
        text.remove_prefix(at + 1);
    }
}

int32_t ParseHex(std::u16string_view text) {
    text = StringViewUtil::Trim(text);
    if (text.empty())
        throw FormatException(u"Could not find any recognizable digits.");
    int64_t value = 0;
    for (char16_t c : text) {
        if (!StringUtil::IsHexDigit(c))
            throw FormatException(u"Could not find any recognizable digits.");
        value = value * 16 + StringUtil::HexCharToDigit(c);
        if (value > 0xFFFFFFFFLL)
            throw OverflowException(u"Value was either too large or too small for an Int32.");
    }
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

std::vector<FontFallbackRuleRange> ParseRanges(const String& text) {
    std::vector<FontFallbackRuleRange> ranges;
    if (StringViewUtil::Trim(text.View()).empty())
        return ranges;
    for (std::u16string_view piece : SplitAt(text.View(), u',')) {
        if (StringViewUtil::Trim(piece).empty())
            continue;
        std::vector<std::u16string_view> parts = SplitAt(piece, u'-');
        if (parts.size() == 1) {
            int32_t c = ParseHex(parts[0]);
            ranges.push_back({c, c});
        } else if (parts.size() == 2) {
            ranges.push_back({ParseHex(parts[0]), ParseHex(parts[1])});
        } else {
            throw InvalidOperationException(u"Invalid fallback ranges format.");
        }
    }
    return ranges;
}

String FormatCodePoint(int32_t codePoint) {
    return Format(u"{0:X4}", codePoint);
}

}  // namespace

bool FontFallbackRule::CheckRanges(int32_t codePoint) const noexcept {
    if (Ranges.empty())
        return true;
    for (const FontFallbackRuleRange& range : Ranges)
        if (range.CheckChar(codePoint))
            return true;
    return false;
}

bool FontFallbackRule::Check(const String& baseFontName, int32_t codePoint) const noexcept {
    if (!CheckRanges(codePoint))
        return false;
    if (BaseFonts.empty())
        return true;
    for (const String& base : BaseFonts)
        if (StringViewUtil::EqualsIgnoreCase(base.View(), baseFontName.View()))
            return true;
    return false;
}

Ref<FontFallbackSettingsCore> FontFallbackSettingsCore::CreateMsOfficeSettings() {
    return ReadFontResource(u"Quiren.Resources.MsOfficeFallbackSetting.xml", &LoadXml);
}

Ref<FontFallbackSettingsCore> FontFallbackSettingsCore::CreateNotoSettings() {
    return ReadFontResource(u"Quiren.Resources.NotoFallbackSetting.xml", &LoadXml);
}

Ref<FontFallbackSettingsCore> FontFallbackSettingsCore::LoadXml(Stream& stream) {
    std::vector<FontFallbackRule> rules;
    Ref<Stream> source(&stream);
    Xml::AnyXmlReader reader(source);
    if (reader.LocalName() != u"FontFallbackSettings")
        return MakeRef<FontFallbackSettingsCore>();
    while (reader.ReadChild(u"FontFallbackSettings")) {
        if (reader.LocalName() != u"FallbackTable") {
            reader.IgnoreElement();
            continue;
        }
        // A later table replaces the rules of an earlier one.
        rules.clear();
        while (reader.ReadChild(u"FallbackTable")) {
            if (reader.LocalName() == u"Rule") {
                FontFallbackRule rule;
                rule.Ranges = ParseRanges(reader.ReadAttribute(u"Ranges", String::Empty()));
                rule.FallbackFonts =
                    FontNameLists::Split(reader.ReadAttribute(u"FallbackFonts", String::Empty()), false);
                rule.BaseFonts =
                    FontNameLists::Split(reader.ReadAttribute(u"BaseFonts", String::Empty()), false);
                rules.push_back(std::move(rule));
            }
            reader.IgnoreElement();
        }
    }
    return MakeRef<FontFallbackSettingsCore>(std::move(rules));
}

void FontFallbackSettingsCore::SaveXml(Stream& stream) const {
    Xml::AnyXmlBuilder builder(stream, true);
    builder.StartDocument(u"FontFallbackSettings");
    builder.WriteAttributeString(u"xmlns", u"Quiren.Tarnel");
    builder.StartElement(u"FallbackTable");
    for (const FontFallbackRule& rule : rules_) {
        builder.StartElement(u"Rule");
        if (!rule.Ranges.empty()) {
            StringBuilder ranges;
            for (size_t i = 0; i < rule.Ranges.size(); ++i) {
                if (i > 0)
                    ranges.Append(u", ");
                ranges.Append(FormatCodePoint(rule.Ranges[i].RangeStart));
                if (rule.Ranges[i].RangeEnd != rule.Ranges[i].RangeStart) {
                    ranges.Append(u'-');
                    ranges.Append(FormatCodePoint(rule.Ranges[i].RangeEnd));
                }
            }
            builder.WriteAttributeString(u"Ranges", ranges.ToString());
        }
        if (String fonts = FontNameLists::Join(rule.FallbackFonts); !fonts.IsEmpty())
            builder.WriteAttributeString(u"FallbackFonts", fonts);
        if (String bases = FontNameLists::Join(rule.BaseFonts); !bases.IsEmpty())
            builder.WriteAttributeString(u"BaseFonts", bases);
        builder.EndElement();
    }
    builder.EndDocument();
}

Ref<FontFallbackSettingsCore> FontFallbackSettingsCore::ScanAvailableFonts(
    const std::vector<Ref<Fonts::FontSearchInfo>>& infos) {
    std::vector<FontFallbackRule> rules;
    for (int32_t i = 0; i < Fonts::FontUnicodeRanges::kBlockCount; ++i) {
        Fonts::FontUnicodeRanges::UnicodeBlock block = Fonts::FontUnicodeRanges::BlockAt(i);
        for (const Ref<Fonts::FontSearchInfo>& info : infos) {
            if (info->UnicodeRanges && info->UnicodeRanges->IsRangeFunctional(block.Bit)) {
                FontFallbackRule rule;
                rule.Ranges.push_back({block.First, block.Last});
                rule.FallbackFonts.push_back(info->FontFamilyName);
                rules.push_back(std::move(rule));
                break;
            }
        }
    }
    return MakeRef<FontFallbackSettingsCore>(std::move(rules));
}

Ref<Fonts::TTFont> FontFallbackSettingsCore::GetFallbackFont(const Fonts::TTFont& baseFont, int32_t codePoint,
                                                             bool useReplacements,
                                                             IFontProvider& provider) const {
    if (FontUtil::IsSymbolic(baseFont.FamilyName))
        return nullptr;
    for (const FontFallbackRule& rule : rules_) {
        if (!rule.Check(baseFont.FamilyName, codePoint))
            continue;
        for (const String& name : rule.FallbackFonts) {
            Ref<Fonts::TTFont> font = provider.GetTTFont(name, 0);
            if (font && font->Glyphs && font->Glyphs->ContainsCharCode(codePoint, useReplacements))
                return font;
        }
    }
    return nullptr;
}

}  // namespace Quiren
