#include "formats/docx/writer/DocxFontTableWriter.h"

#include "base/core/Format.h"
#include "base/packaging/OpcPackagePart.h"
#include "base/platform/FormatterPal.h"
#include "base/util/StringUtil.h"
#include "base/xml/AnyXmlBuilder.h"
#include "formats/docx/DocxFontObfuscator.h"
#include "formats/docx/writer/DocxDocumentWriter.h"
#include "formats/wordml/DocxBuilder.h"
#include "formats/wordml/DocxEnum.h"
#include "formats/wordml/DocxRelationshipTypes.h"
#include "formats/wordml/NrxFontWriter.h"
#include "formats/wordml/NrxXmlUtil.h"
#include "model/fonts/FontInfoCollection.h"
#include "model/nodes/DocumentBase.h"
#include "model/styles/StyleConvertUtil.h"

namespace Quiren::Tarnel::Docx {
namespace {

using Fonts::EmbeddedFontFormat;
using Fonts::EmbeddedFontStyle;
using Fonts::FontInfo;

constexpr char16_t kContentType[] =
    u"application/vnd.openxmlformats-officedocument.wordprocessingml.fontTable+xml";
constexpr char16_t kFontContentType[] = u"application/vnd.openxmlformats-officedocument.obfuscatedFont";

}  // namespace

DocxFontTableWriter::DocxFontTableWriter(DocxDocumentWriter& writer) : writer_(writer) {}

DocxFontTableWriter::~DocxFontTableWriter() = default;

void DocxFontTableWriter::Write(DocxDocumentWriter& writer) {
    DocxFontTableWriter(writer).WritePart();
}

String DocxFontTableWriter::NameToWrite(const FontInfo& font) {
    String name = font.Name();
    if (Xml::AnyXmlBuilder::HasInvalidChars(name) && !Xml::AnyXmlBuilder::HasInvalidChars(font.AltName()))
        name = font.AltName();
    return name.Length() > kMaxNameLength ? name.Substring(0, kMaxNameLength) : name;
}

void DocxFontTableWriter::WritePart() {
    builder_ = writer_.CreateChildPartAndBuilder(String(u"fontTable.xml"), String(kContentType),
                                                 writer_.RelTypes().FontTable());
    part_ = builder_->Part();
    const Fonts::FontInfoCollection& table = *writer_.Document()->FontInfos();
    Ref<Fonts::FontInfoCollection> fonts;
    if (table.EmbedTrueTypeFonts()) {
        fonts = Ref<Fonts::FontInfoCollection>(table.Clone(nullptr));
        writer_.Warn(WarningType::FontEmbedding,
                     u"Fonts the document uses are not embedded: only the fonts it already carries embedded "
                     u"are written.");
    } else {
        fonts = table.CloneWithoutEmbeddedFonts();
        if (table.EmbedSystemFonts() || table.SaveSubsetFonts())
            writer_.Warn(
                WarningType::FontEmbedding,
                u"Fonts are not embedded, despite either 'EmbedSystemFonts' or 'SaveSubsetFonts' is set to "
                u"'true' due to 'EmbedTrueTypeFonts' option is set to 'false'.");
    }
    builder_->StartFontTableDocumentPart();
    for (int32_t i = 0; i < fonts->Count(); ++i)
        WriteFont(*fonts->Item(i));
    builder_->EndDocument();
}

void DocxFontTableWriter::WriteFont(const FontInfo& font) {
    WordML::DocxBuilder& builder = *builder_;
    builder.StartElement(u"w:font");
    builder.WriteAttributeString(u"w:name", NameToWrite(font));
    WordML::NrxFontWriter::WriteAltName(font, builder);
    if (!font.Panose().IsNull())
        builder.WriteVal(u"w:panose1", StringUtil::BytesToHex(font.Panose()));
    WriteCharset(font);
    String family = WordML::DocxEnum::FontFamilyToDocx(static_cast<int32_t>(font.Family()));
    builder.WriteVal(u"w:family", family.IsEmpty() ? String(u"auto") : family);
    builder.WriteValIfTrue(u"w:notTrueType", !font.IsTrueType());
    String pitch = StyleConvertUtil::FontPitchToXml(font.Pitch());
    builder.WriteVal(u"w:pitch", pitch.IsEmpty() ? String(u"default") : pitch);
    WriteSig(font);
    WriteEmbeddedFonts(font);
    builder.EndElement();
}

void DocxFontTableWriter::WriteCharset(const FontInfo& font) {
    if (writer_.Compliance() == Saving::OoxmlCompliance::Iso29500_2008_Strict) {
        const String ianaName = font.IanaCharset();
        if (ianaName.IsEmpty())
            return;
        builder_->StartElement(u"w:charset");
        builder_->WriteAttributeString(u"w:characterSet", ianaName);
        builder_->EndElement();
        return;
    }
    builder_->WriteVal(u"w:charset", Common::FormatterPal::IntToStrX2(font.Charset()));
}

void DocxFontTableWriter::WriteSig(const FontInfo& font) {
    const Array<uint8_t>& sig = font.Sig();
    if (sig.IsNull())
        return;
    static constexpr std::u16string_view kNames[] = {u"w:usb0", u"w:usb1", u"w:usb2",
                                                     u"w:usb3", u"w:csb0", u"w:csb1"};
    builder_->StartElement(u"w:sig");
    for (int32_t i = 0; i < static_cast<int32_t>(std::size(kNames)); ++i)
        builder_->WriteAttributeString(String(kNames[i]), WordML::NrxXmlUtil::IntToHex(sig, i * 4));
    builder_->EndElement();
}

void DocxFontTableWriter::WriteEmbeddedFonts(const FontInfo& font) {
    const EmbeddedFontFormat format = font.HasEmbeddedFontsByFormat(EmbeddedFontFormat::OpenType)
                                          ? EmbeddedFontFormat::OpenType
                                          : EmbeddedFontFormat::EmbeddedOpenType;
    for (const EmbeddedFontStyle style : {EmbeddedFontStyle::Regular, EmbeddedFontStyle::Bold,
                                          EmbeddedFontStyle::Italic, EmbeddedFontStyle::BoldItalic})
        WriteEmbeddedFont(font, style, format);
}

void DocxFontTableWriter::WriteEmbeddedFont(const FontInfo& font, EmbeddedFontStyle style,
                                            EmbeddedFontFormat format) {
    static constexpr std::u16string_view kElements[] = {u"w:embedRegular", u"w:embedBold", u"w:embedItalic",
                                                        u"w:embedBoldItalic"};
    Fonts::EmbeddedFont* embedded = font.FindEmbeddedFont(format, style);
    Ref<Fonts::EmbeddedFont> openType = embedded ? embedded->GetAsOpenType() : nullptr;
    if (!openType)
        return;
    String relationshipId;
    OpcPackaging::OpcPackagePart* fontPart =
        writer_.CreateChildPart(Format(u"fonts/font{0}.odttf", nextFontNumber_++), String(kFontContentType),
                                writer_.RelTypes().Font(), part_, &relationshipId);
    const String key = DocxFontObfuscator::WriteObfuscatedToStream(*openType, *fontPart->GetStream());
    builder_->StartElement(String(kElements[static_cast<int32_t>(style)]));
    builder_->WriteAttributeString(u"r:id", relationshipId);
    if (openType->IsSubsetted())
        builder_->WriteAttributeString(u"w:subsetted", u"1");
    builder_->WriteAttributeString(u"w:fontKey", key);
    builder_->EndElement();
}

}  // namespace Quiren::Tarnel::Docx
