#include "formats/docx/writer/DocxExtentedPropertiesWriter.h"

#include "base/core/Exceptions.h"
#include "base/platform/FormatterPal.h"
#include "formats/docx/writer/DocxWriter.h"
#include "formats/wordml/DocxBuilder.h"
#include "formats/wordml/DocxRelationshipTypes.h"
#include "formats/wordml/NrxXmlUtil.h"
#include "model/document/Document.h"
#include "model/document/SaveInfo.h"
#include "model/properties/BuiltInDocumentProperties.h"
#include "model/properties/PropertyValueBox.h"

namespace Quiren::Tarnel::Docx {
namespace {

using Common::FormatterPal;
using Properties::BuiltInDocumentProperties;

// Versions below 13.0 are all written as 12.0, which is what readers of these parts expect.
constexpr int32_t kFirstWrittenVersion = 13 << 16;

void WriteOptional(WordML::DocxBuilder& builder, const char16_t* name, const String& text) {
    if (!text.IsEmpty())
        builder.WriteElement(String(std::u16string_view(name)), text);
}

void WriteNumber(WordML::DocxBuilder& builder, const char16_t* name, int32_t value) {
    builder.WriteElement(String(std::u16string_view(name)), value);
}

const Properties::PropertyValue* HeadingPairItem(const Ref<Object>& item) {
    const auto* box = dynamic_cast<const Properties::PropertyValueBox*>(item.Get());
    if (!box || (!box->Value().As<String>() && !box->Value().As<int32_t>()))
        throw InvalidOperationException(u"Unexpected value type in heading pairs.");
    return &box->Value();
}

void CheckHeadingPairs(const Array<Ref<Object>>& pairs) {
    for (int32_t i = 0; i < pairs.Length(); ++i)
        (void)HeadingPairItem(pairs[i]);
}

void WriteHeadingPairs(WordML::DocxBuilder& builder, const Array<Ref<Object>>& pairs) {
    builder.StartElement(u"HeadingPairs");
    builder.StartElement(u"vt:vector");
    builder.WriteAttributeString(u"size", FormatterPal::IntToStr(pairs.Length()));
    builder.WriteAttributeString(u"baseType", u"variant");
    for (int32_t i = 0; i < pairs.Length(); ++i) {
        const Properties::PropertyValue& item = *HeadingPairItem(pairs[i]);
        const String* text = item.As<String>();
        builder.StartElement(u"vt:variant");
        if (text)
            builder.WriteElement(u"vt:lpstr", *text);
        else
            builder.WriteElement(u"vt:i4", *item.As<int32_t>());
        builder.EndElement();
    }
    builder.EndElement();
    builder.EndElement();
}

void WriteTitlesOfParts(WordML::DocxBuilder& builder, const Array<String>& titles) {
    builder.StartElement(u"TitlesOfParts");
    builder.StartElement(u"vt:vector");
    builder.WriteAttributeString(u"size", FormatterPal::IntToStr(titles.Length()));
    builder.WriteAttributeString(u"baseType", u"lpstr");
    for (int32_t i = 0; i < titles.Length(); ++i)
        builder.WriteElement(u"vt:lpstr", titles[i]);
    builder.EndElement();
    builder.EndElement();
}

}  // namespace

String DocxExtentedPropertiesWriter::VersionToXml(int32_t version) {
    if (version < kFirstWrittenVersion)
        return String(u"12.0000");
    return WordML::NrxXmlUtil::VersionNumberToXml(version);
}

void DocxExtentedPropertiesWriter::Write(DocxWriter& writer) {
    BuiltInDocumentProperties& p = *writer.SaveInfo().Document().BuiltInDocumentProperties();
    // Checked before the entry exists, so a refused list leaves no half-written entry behind.
    const Array<Ref<Object>> headingPairs = p.HeadingPairs();
    CheckHeadingPairs(headingPairs);
    std::unique_ptr<WordML::DocxBuilder> builder = writer.CreatePartAndBuilder(
        u"/docProps/app.xml", u"application/vnd.openxmlformats-officedocument.extended-properties+xml",
        writer.RelTypes().ExtendedProperties());
    WordML::DocxBuilder& b = *builder;
    b.StartExtendedPropertiesDocumentPart();
    WriteOptional(b, u"Template", p.Template());
    WriteNumber(b, u"TotalTime", p.TotalEditingTime());
    WriteNumber(b, u"Pages", p.Pages());
    WriteNumber(b, u"Words", p.Words());
    WriteNumber(b, u"Characters", p.Characters());
    b.WriteElement(u"Application", u"Microsoft Office Word");
    WriteNumber(b, u"DocSecurity", p.Security());
    WriteNumber(b, u"Lines", p.Lines());
    WriteNumber(b, u"Paragraphs", p.Paragraphs());
    b.WriteElement(u"ScaleCrop", u"false");
    if (headingPairs.Length() > 0)
        WriteHeadingPairs(b, headingPairs);
    const Array<String> titles = p.TitlesOfParts();
    if (titles.Length() > 0)
        WriteTitlesOfParts(b, titles);
    WriteOptional(b, u"Manager", p.Manager());
    b.WriteElement(u"Company", p.Company());
    b.WriteElement(u"LinksUpToDate", u"false");
    WriteNumber(b, u"CharactersWithSpaces", p.CharactersWithSpaces());
    b.WriteElement(u"SharedDoc", u"false");
    WriteOptional(b, u"HyperlinkBase", p.HyperlinkBase());
    b.WriteElement(u"HyperlinksChanged", u"false");
    b.WriteElement(u"AppVersion", VersionToXml(p.Version()));
    b.EndDocument();
}

}  // namespace Quiren::Tarnel::Docx
