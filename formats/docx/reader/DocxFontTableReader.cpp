#include "formats/docx/reader/DocxFontTableReader.h"

#include <atomic>

#include "base/core/Format.h"
#include "base/core/MemoryStream.h"
#include "base/packaging/OpcPackagePart.h"
#include "base/platform/NumberParser.h"
#include "formats/docx/DocxFontObfuscator.h"
#include "formats/docx/reader/DocxDocumentReader.h"
#include "formats/docx/reader/DocxPartReaderScope.h"
#include "formats/wordml/DocxEnum.h"
#include "formats/wordml/NrxXmlUtil.h"
#include "model/fonts/FontInfoCollection.h"
#include "model/nodes/DocumentBase.h"
#include "model/saving/OoxmlComplianceInfo.h"
#include "model/styles/StyleConvertUtil.h"

namespace Quiren::Tarnel::Docx {
namespace {

using Fonts::EmbeddedFontStyle;
using Fonts::FontInfo;

std::atomic<int64_t> maxFontFileBytes = DocxFontTableReader::kMaxFontFileBytes;

// What one table may still read of font files.
struct FontFileBudget {
    int64_t remaining = maxFontFileBytes.load();
    bool warned = false;
};

void ReadCharset(DocxDocumentReader& reader, FontInfo& font) {
    DocxXmlReader& xml = reader.CurrentReader();
    const String value = xml.ReadVal();
    if (!value.IsEmpty()) {
        // "80" and "0x80" both mean 128.
        font.SetCharset(WordML::NrxXmlUtil::HexToInt(value.Replace(u"x", u"")));
        return;
    }
    const String characterSet = xml.ReadAttribute(u"characterSet", String());
    if (characterSet.IsEmpty())
        return;
    font.SetIanaCharset(characterSet);
    if (Saving::OoxmlComplianceInfo* compliance = reader.ComplianceInfo())
        compliance->MarkAsIsoTransitional();
}

// Each value goes to its own four bytes, least significant first. Only the last eight digits of
// a longer value count, and a value that is not hexadecimal leaves its bytes zero.
void ReadSig(DocxXmlReader& xml, FontInfo& font) {
    static constexpr std::u16string_view kNames[] = {u"usb0", u"usb1", u"usb2", u"usb3", u"csb0", u"csb1"};
    Array<uint8_t> sig(FontInfo::kSigLength);
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(kNames)); ++i) {
        const String text = xml.ReadAttribute(String(kNames[i]), String());
        std::u16string_view digits = text.View();
        if (digits.size() > 8)
            digits = digits.substr(digits.size() - 8);
        uint64_t value = 0;
        if (digits.empty() || !NumberParser::TryParseHex(digits, 32, value))
            continue;
        for (int32_t b = 0; b < 4; ++b)
            sig[i * 4 + b] = static_cast<uint8_t>(value >> (8 * b));
    }
    font.SetSig(sig);
}

// The bytes of the entry a relationship names, or null when the budget is spent (warned once).
Array<uint8_t> ReadFontFile(DocxDocumentReader& reader, OpcPackaging::OpcPackagePart& part,
                            FontFileBudget& budget) {
    if (budget.remaining >= 0) {
        Array<uint8_t> data = part.GetAsMemoryStream()->ToArray();
        budget.remaining -= data.Length();
        if (budget.remaining >= 0)
            return data;
    }
    if (!budget.warned) {
        budget.warned = true;
        reader.Warn(
            WarningType::DataLoss, WarningSource::Docx,
            Format(u"Embedded font files beyond {0} bytes in all are skipped.", maxFontFileBytes.load()));
    }
    return Array<uint8_t>();
}

void ReadEmbeddedFont(DocxDocumentReader& reader, FontInfo& font, EmbeddedFontStyle style,
                      FontFileBudget& budget) {
    DocxXmlReader& xml = reader.CurrentReader();
    const String id = xml.ReadId();
    const String key = xml.ReadAttribute(u"fontKey", String());
    const bool isSubsetted = xml.ReadBoolAttribute(u"subsetted", false);
    xml.IgnoreElementNoWarn();
    OpcPackaging::OpcPackagePart* part = id.IsNull() ? nullptr : reader.GetRelationshipTargetPart(id);
    if (!part && !key.IsNull()) {
        // Without its file an obfuscated font has nothing to keep; the rest of the table stays.
        reader.Warn(WarningType::DataLoss, WarningSource::Docx,
                    Format(u"The embedded font file of font '{0}' is missing and is skipped.", font.Name()));
        return;
    }
    Array<uint8_t> data;
    if (part) {
        data = ReadFontFile(reader, *part, budget);
        if (data.IsNull())
            return;
    }
    if (!key.IsNull())
        DocxFontObfuscator::DeObfuscate(data, key);
    if (!data.IsNull())
        data = reader.GetNonDuplicatedBytes(data);
    font.AddEmbeddedFont(data, Fonts::EmbeddedFontFormat::OpenType, style, isSubsetted);
}

bool ReadEmbeddedFontElement(DocxDocumentReader& reader, const String& local, FontInfo& font,
                             FontFileBudget& budget) {
    static constexpr std::pair<std::u16string_view, EmbeddedFontStyle> kElements[] = {
        {u"embedRegular", EmbeddedFontStyle::Regular},
        {u"embedBold", EmbeddedFontStyle::Bold},
        {u"embedItalic", EmbeddedFontStyle::Italic},
        {u"embedBoldItalic", EmbeddedFontStyle::BoldItalic}};
    for (const auto& [name, style] : kElements) {
        if (local == name) {
            ReadEmbeddedFont(reader, font, style, budget);
            return true;
        }
    }
    return false;
}

void ReadFontChild(DocxDocumentReader& reader, FontInfo& font, FontFileBudget& budget) {
    DocxXmlReader& xml = reader.CurrentReader();
    const String local = xml.LocalName();
    if (local == u"altName") {
        if (const String value = xml.ReadVal(); !value.IsEmpty())
            font.SetAltName(value);
    } else if (local == u"charset") {
        ReadCharset(reader, font);
    } else if (local == u"family") {
        const String value = xml.ReadVal();
        font.SetFamily(
            static_cast<Fonts::FontFamily>(value.IsNull() ? 0 : WordML::DocxEnum::DocxToFontFamily(value)));
    } else if (local == u"pitch") {
        const String value = xml.ReadVal();
        font.SetPitch(value.IsNull() ? Fonts::FontPitch::Default : StyleConvertUtil::XmlToFontPitch(value));
    } else if (local == u"notTrueType") {
        font.SetIsTrueType(!xml.ReadBoolVal());
    } else if (local == u"panose1") {
        if (const String value = xml.ReadVal(); !value.IsEmpty())
            font.SetPanose(WordML::NrxXmlUtil::HexToBytes(value, FontInfo::kPanoseLength));
    } else if (local == u"sig") {
        ReadSig(xml, font);
    } else if (ReadEmbeddedFontElement(reader, local, font, budget)) {
        return;
    } else {
        xml.IgnoreElement();
        return;
    }
    xml.IgnoreElementNoWarn();
}

Ref<FontInfo> ReadFont(DocxDocumentReader& reader, FontFileBudget& budget) {
    DocxXmlReader& xml = reader.CurrentReader();
    auto font = MakeRef<FontInfo>(xml.ReadAttribute(u"name", String(u"")));
    while (xml.ReadChild(String(u"font")))
        ReadFontChild(reader, *font, budget);
    return font;
}

}  // namespace

void DocxFontTableReader::Read(DocxDocumentReader& reader) {
    if (reader.LoadOptions().SkipFormatting())
        return;
    if (!reader.SwitchToPartReaderByRelType(reader.RelTypes().FontTable()))
        return;
    DocxPartReaderScope scope(reader);
    DocxXmlReader& xml = reader.CurrentReader();
    Fonts::FontInfoCollection& fonts = *reader.Document()->FontInfos();
    FontFileBudget budget;
    const String root = xml.LocalName();
    while (xml.ReadChild(root)) {
        if (xml.LocalName() == u"font")
            fonts.Merge(*ReadFont(reader, budget));
        else
            xml.IgnoreElement();
    }
}

void DocxFontTableReader::SetMaxFontFileBytesForTesting(int64_t value) noexcept {
    maxFontFileBytes.store(value);
}

}  // namespace Quiren::Tarnel::Docx
