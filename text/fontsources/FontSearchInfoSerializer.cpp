#include "text/fontsources/FontSearchInfoSerializer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/core/StringBuilder.h"
#include "base/platform/FormatterPal.h"
#include "base/util/MathUtil.h"
#include "base/util/StringUtil.h"
#include "base/xml/AnyXmlBuilder.h"
#include "base/xml/AnyXmlReader.h"
#include "text/fonts/sfnt/TtcPhysicalFontData.h"
#include "text/fonts/variations/OtfvPhysicalFontData.h"

namespace Quiren {

namespace {

String HexDigits(uint32_t value, int32_t digits) {
    static constexpr char16_t kHex[] = u"0123456789ABCDEF";
    std::u16string text(static_cast<size_t>(digits), u'0');
    for (int32_t i = digits - 1; i >= 0; --i, value >>= 4)
        text[static_cast<size_t>(i)] = kHex[value & 0xF];
    return String(text);
}

String BoolText(bool value) {
    return value ? String(u"true") : String(u"false");
}

int32_t HexValue(char16_t c) {
    return StringUtil::IsHexDigit(c) ? StringUtil::HexCharToDigit(c) : -1;
}

// Fixed-length hexadecimal fields of 8 digits; a text of another length gives all zero.
std::vector<uint32_t> ReadRanges(const String& text, size_t count) {
    std::vector<uint32_t> values(count, 0);
    if (static_cast<size_t>(text.Length()) != count * 8)
        return values;
    for (size_t i = 0; i < count; ++i) {
        uint32_t value = 0;
        for (size_t j = 0; j < 8; ++j) {
            int32_t digit = HexValue(text.At(static_cast<int32_t>(i * 8 + j)));
            if (digit < 0)
                throw FormatException(u"Could not find any recognizable digits.");
            value = (value << 4) | static_cast<uint32_t>(digit);
        }
        values[i] = value;
    }
    return values;
}

// Digit pairs, anything else skipped; not exactly ten bytes gives ten zero bytes.
ByteArray ReadPanose(const String& text) {
    std::vector<uint8_t> bytes;
    int32_t high = -1;
    for (char16_t c : text.View()) {
        int32_t digit = HexValue(c);
        if (digit < 0)
            continue;
        if (high < 0) {
            high = digit;
        } else {
            bytes.push_back(static_cast<uint8_t>(high * 16 + digit));
            high = -1;
            // Longer texts are wrong anyway; stop counting before they can grow the buffer.
            if (bytes.size() > 10)
                break;
        }
    }
    ByteArray result(10);
    if (bytes.size() == 10)
        for (int32_t i = 0; i < 10; ++i)
            result[i] = bytes[static_cast<size_t>(i)];
    return result;
}

int32_t ReadInt(const String& text) {
    double value = Common::FormatterPal::TryParseDoubleInvariant(text);
    return std::isnan(value) ? 0 : MathUtil::Truncate(value);
}

void WriteNames(Xml::AnyXmlBuilder& builder, const char16_t* element, const std::vector<String>& names) {
    builder.StartElement(String(std::u16string_view(element)));
    for (const String& name : names) {
        builder.StartElement(u"Name");
        builder.WriteAttributeString(u"Value", name);
        builder.EndElement();
    }
    builder.EndElement();
}

std::vector<String> ReadNames(Xml::AnyXmlReader& reader, const String& element) {
    std::vector<String> names;
    while (reader.ReadChild(element)) {
        if (reader.LocalName() == u"Name") {
            String value = reader.ReadAttribute(u"Value", String::Empty());
            if (!value.IsEmpty())
                FontSearchInfoSerializer::AddName(names, value);
        }
        reader.IgnoreElement();
    }
    return names;
}

// Cache keys to the first data item with that key, so each record is bound without a scan.
using KeyIndex = std::unordered_map<std::u16string, const FontSearchDataContainer*>;

Ref<Fonts::FontSearchInfo> ReadSearchInfo(Xml::AnyXmlReader& reader, const KeyIndex& keys) {
    String family = reader.ReadAttribute(u"FamilyName", String::Empty());
    String fullName = reader.ReadAttribute(u"FullName", String::Empty());
    String panose = reader.ReadAttribute(u"Panose", String::Empty());
    String unicodeRanges = reader.ReadAttribute(u"UnicodeRanges", String::Empty());
    String codepageRanges = reader.ReadAttribute(u"CodepageRanges", String::Empty());
    String instanceName = reader.ReadAttribute(u"VariationInstanceName", String::Empty());
    String version = reader.ReadAttribute(u"Version", String::Empty());
    String sourceKey = reader.ReadAttribute(u"FontSourceKey", String::Empty());
    int32_t style = ReadInt(reader.ReadAttribute(u"Style", u"0"));
    int32_t fsType = ReadInt(reader.ReadAttribute(u"FsType", u"0"));
    int32_t ttcIndex = ReadInt(reader.ReadAttribute(u"TtcIndex", u"-1"));
    bool isCff = Xml::AnyXmlReader::ConvertToBool(reader.ReadAttribute(u"IsCff", String::Empty()));
    bool isTtc = Xml::AnyXmlReader::ConvertToBool(reader.ReadAttribute(u"IsTtc", String::Empty()));
    bool isVariation =
        Xml::AnyXmlReader::ConvertToBool(reader.ReadAttribute(u"IsVariation", String::Empty()));
    bool variation[4] = {};
    if (isVariation) {
        const char16_t* names[4] = {u"VariationStyleRegular", u"VariationStyleBold", u"VariationStyleItalic",
                                    u"VariationStyleBoldItalic"};
        for (int i = 0; i < 4; ++i)
            variation[i] = Xml::AnyXmlReader::ConvertToBool(
                reader.ReadAttribute(String(std::u16string_view(names[i])), String::Empty()));
    }
    std::vector<uint32_t> unicode = ReadRanges(unicodeRanges, 4);
    std::vector<uint32_t> codepages = ReadRanges(codepageRanges, 2);
    std::vector<String> familyNames, fullNames;
    while (reader.ReadChild(u"SearchInfo")) {
        String element = reader.LocalName();
        if (element == u"FamilyNamesAllLanguages")
            familyNames = ReadNames(reader, element);
        else if (element == u"FullNamesAllLanguages")
            fullNames = ReadNames(reader, element);
        else
            reader.IgnoreElement();
    }
    auto found = keys.find(std::u16string(sourceKey.View()));
    const FontSearchDataContainer* container = found == keys.end() ? nullptr : found->second;
    if (container == nullptr || family.IsEmpty())
        return nullptr;
    auto info = MakeRef<Fonts::FontSearchInfo>();
    if (isTtc)
        info->FontData = MakeRef<Fonts::TtcPhysicalFontData>(container->FontData, ttcIndex, fullName);
    else if (isVariation)
        info->FontData = MakeRef<Fonts::OtfvPhysicalFontData>(container->FontData, instanceName);
    else
        info->FontData = MakeRef<PhysicalFontData>(container->FontData);
    info->FontFullName = fullName;
    info->FontFamilyName = family;
    info->FontFullNamesAllLanguages = std::move(fullNames);
    info->FontFamilyNamesAllLanguages = std::move(familyNames);
    info->Style = style;
    info->IsCff = isCff;
    info->FontSourcePriority = container->SourcePriority;
    info->Version = version;
    info->Panose = MakeRef<FontPanose>(ReadPanose(panose));
    info->UnicodeRanges = MakeRef<Fonts::FontUnicodeRanges>(unicode[0], unicode[1], unicode[2], unicode[3]);
    info->CodepageRanges = MakeRef<Fonts::FontCodepageRanges>(codepages[0], codepages[1]);
    info->FsType = MakeRef<Fonts::FontFsType>(fsType);
    if (isVariation)
        info->VariationStyle = MakeRef<Fonts::FontSearchInfoVariationStyle>(variation[0], variation[1],
                                                                            variation[2], variation[3]);
    return info;
}

}  // namespace

void FontSearchInfoSerializer::AddName(std::vector<String>& names, const String& name) {
    auto less = [](const String& a, const String& b) { return String::CompareOrdinalIgnoreCase(a, b) < 0; };
    auto it = std::lower_bound(names.begin(), names.end(), name, less);
    if (it == names.end() || String::CompareOrdinalIgnoreCase(*it, name) != 0)
        names.insert(it, name);
}

void FontSearchInfoSerializer::SaveXml(Stream& stream, const FontSearchInfoList& infos) {
    Xml::AnyXmlBuilder builder(stream, true);
    builder.StartDocument(u"FontSearchInfoCache");
    builder.WriteAttributeString(u"xmlns", u"Quiren.Tarnel");
    builder.StartElement(u"SearchInfos");
    for (const Ref<Fonts::FontSearchInfo>& info : infos) {
        const IFontData& data = *info->FontData->FileData();
        String key = data.GetCacheKeyInternal();
        if (key.IsNull())
            continue;
        builder.StartElement(u"SearchInfo");
        builder.WriteAttributeString(u"FamilyName", info->FontFamilyName);
        builder.WriteAttributeString(u"Style", Format(u"{0}", info->Style));
        builder.WriteAttributeString(u"FullName", info->FontFullName);
        StringBuilder panose;
        if (info->Panose)
            for (uint8_t b : info->Panose->Values())
                panose.Append(HexDigits(b, 2));
        builder.WriteAttributeString(u"Panose", panose.ToString());
        const Fonts::FontUnicodeRanges& unicode =
            info->UnicodeRanges ? *info->UnicodeRanges : Fonts::FontUnicodeRanges::Empty();
        builder.WriteAttributeString(
            u"UnicodeRanges",
            String::Concat({HexDigits(unicode.Range1(), 8).View(), HexDigits(unicode.Range2(), 8).View(),
                            HexDigits(unicode.Range3(), 8).View(), HexDigits(unicode.Range4(), 8).View()}));
        const Fonts::FontCodepageRanges& codepages =
            info->CodepageRanges ? *info->CodepageRanges : Fonts::FontCodepageRanges::Empty();
        builder.WriteAttributeString(u"CodepageRanges",
                                     String::Concat({HexDigits(codepages.Range1(), 8).View(),
                                                     HexDigits(codepages.Range2(), 8).View()}));
        builder.WriteAttributeString(u"IsCff", BoolText(info->IsCff));
        builder.WriteAttributeString(u"IsTtc", BoolText(info->IsTtc()));
        if (auto* ttc = dynamic_cast<const Fonts::TtcPhysicalFontData*>(info->FontData.Get()))
            builder.WriteAttributeString(u"TtcIndex", Format(u"{0}", ttc->TtcIndex()));
        builder.WriteAttributeString(u"IsVariation", BoolText(info->IsVariation()));
        if (info->IsVariation()) {
            if (auto* otfv = dynamic_cast<const Fonts::OtfvPhysicalFontData*>(info->FontData.Get()))
                builder.WriteAttributeString(u"VariationInstanceName", otfv->InstanceName());
            if (const auto& style = info->VariationStyle) {
                if (style->IsRegularInstance())
                    builder.WriteAttributeString(u"VariationStyleRegular", u"true");
                if (style->IsBoldInstance())
                    builder.WriteAttributeString(u"VariationStyleBold", u"true");
                if (style->IsItalicInstance())
                    builder.WriteAttributeString(u"VariationStyleItalic", u"true");
                if (style->IsBoldItalicInstance())
                    builder.WriteAttributeString(u"VariationStyleBoldItalic", u"true");
            }
        }
        builder.WriteAttributeString(u"Version", info->Version);
        builder.WriteAttributeString(u"FsType", Format(u"{0}", info->FsType ? info->FsType->Value() : 0));
        builder.WriteAttributeString(u"FontSourceKey", key);
        WriteNames(builder, u"FamilyNamesAllLanguages", info->FontFamilyNamesAllLanguages);
        WriteNames(builder, u"FullNamesAllLanguages", info->FontFullNamesAllLanguages);
        builder.EndElement();
    }
    builder.EndElement();
    builder.EndDocument();
}

FontSearchInfoList FontSearchInfoSerializer::LoadXml(Stream& stream,
                                                     const std::vector<FontSearchDataContainer>& dataList) {
    FontSearchInfoList infos;
    KeyIndex keys;
    for (const FontSearchDataContainer& container : dataList)
        if (String key = container.FontData->GetCacheKeyInternal(); !key.IsNull())
            keys.emplace(std::u16string(key.View()), &container);
    Ref<Stream> source(&stream);
    Xml::AnyXmlReader reader(source);
    if (reader.LocalName() != u"FontSearchInfoCache")
        return infos;
    while (reader.ReadChild(u"FontSearchInfoCache")) {
        if (reader.LocalName() != u"SearchInfos") {
            reader.IgnoreElement();
            continue;
        }
        while (reader.ReadChild(u"SearchInfos")) {
            if (reader.LocalName() != u"SearchInfo") {
                reader.IgnoreElement();
                continue;
            }
            if (Ref<Fonts::FontSearchInfo> info = ReadSearchInfo(reader, keys))
                infos.push_back(std::move(info));
        }
        return infos;
    }
    return infos;
}

}  // namespace Quiren
