#include "formats/docx/writer/DocxCustomPropertiesWriter.h"

#include "base/core/Exceptions.h"
#include "base/platform/FormatterPal.h"
#include "formats/docx/writer/DocxWriter.h"
#include "formats/wordml/DocxBuilder.h"
#include "formats/wordml/DocxRelationshipTypes.h"
#include "formats/wordml/NrxDocPropertiesWriter.h"
#include "model/document/Document.h"
#include "model/document/SaveInfo.h"
#include "model/properties/CustomDocumentProperties.h"

namespace Quiren::Tarnel::Docx {
namespace {

using Common::FormatterPal;
using Properties::DocumentProperty;
using Properties::PropertyType;
using WordML::NrxDocPropertiesWriter;

// The format identifier of user-defined properties.
constexpr char16_t kUserDefinedFormatId[] = u"{D5CDD505-2E9C-101B-9397-08002B2CF9AE}";

void WriteValue(WordML::DocxBuilder& builder, const DocumentProperty& property) {
    switch (property.Type()) {
        case PropertyType::Boolean:
            builder.WriteElement(u"vt:bool", property.ToBool() ? String(u"true") : String(u"false"));
            return;
        case PropertyType::DateTime:
            // As stored: the value is not moved between zones.
            builder.WriteElement(u"vt:filetime", FormatterPal::DateTimeToXmlUtc(property.ToDateTime()));
            return;
        case PropertyType::Double:
            builder.WriteElement(
                u"vt:r8", FormatterPal::RemoveZeroSign(FormatterPal::DoubleToStr(property.ToDouble())));
            return;
        case PropertyType::Number:
            builder.WriteElement(u"vt:i4", property.ToInt());
            return;
        case PropertyType::String:
            builder.StartElement(u"vt:lpwstr");
            builder.WriteStringConvertSpecialCharacters(property.ToString());
            builder.EndElement();
            return;
        default:
            throw InvalidOperationException(u"Unexpected property type.");
    }
}

}  // namespace

void DocxCustomPropertiesWriter::Write(DocxWriter& writer) {
    Properties::CustomDocumentProperties& properties =
        *writer.SaveInfo().Document().CustomDocumentProperties();
    if (!NrxDocPropertiesWriter::HasWritableProperties(properties))
        return;
    std::unique_ptr<WordML::DocxBuilder> builder = writer.CreatePartAndBuilder(
        u"/docProps/custom.xml", u"application/vnd.openxmlformats-officedocument.custom-properties+xml",
        writer.RelTypes().CustomProperties());
    WordML::DocxBuilder& b = *builder;
    b.StartCustomPropertiesDocumentPart();
    int32_t pid = 2;
    for (int32_t i = 0; i < properties.Count(); ++i) {
        Ref<DocumentProperty> property = properties.Item(i);
        if (!NrxDocPropertiesWriter::IsWritableProperty(*property))
            continue;
        b.StartElement(u"property");
        b.WriteAttributeString(u"fmtid", kUserDefinedFormatId);
        b.WriteAttributeString(u"pid", FormatterPal::IntToStr(pid++));
        b.WriteAttributeString(u"name", property->Name());
        if (!property->LinkTarget().IsEmpty())
            b.WriteAttributeString(u"linkTarget", property->LinkTarget());
        WriteValue(b, *property);
        b.EndElement();
    }
    b.EndDocument();
}

}  // namespace Quiren::Tarnel::Docx
