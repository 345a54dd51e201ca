#include "formats/docx/reader/DocxCorePropertiesReader.h"

#include "base/core/StringBuilder.h"
#include "base/xml/AnyXmlReader.h"
#include "formats/docx/reader/DocxPropertiesReaderInternal.h"
#include "model/document/Document.h"
#include "model/properties/BuiltInDocumentProperties.h"
#include "model/saving/OoxmlComplianceInfo.h"

namespace Quiren::Tarnel::Docx {

using namespace PropertiesReading;

void DocxCorePropertiesReader::Read(Xml::AnyXmlReader& xml, Document& document) {
    Properties::BuiltInDocumentProperties& properties = *document.BuiltInDocumentProperties();
    const int32_t depth = xml.ElementDepth();
    while (xml.ReadChildAtDepth(depth)) {
        const String local = xml.LocalName();
        if (local == u"title")
            properties.SetTitle(ReadSpecialText(xml, false));
        else if (local == u"subject")
            properties.SetSubject(ReadText(xml));
        else if (local == u"creator")
            properties.SetAuthor(ReadText(xml));
        else if (local == u"created")
            properties.SetCreatedTime(ToDateTime(ReadText(xml)));
        else if (local == u"modified")
            properties.SetLastSavedTime(ToDateTime(ReadText(xml)));
        else if (local == u"lastPrinted")
            properties.SetLastPrinted(ToDateTime(ReadText(xml)));
        else if (local == u"lastModifiedBy")
            properties.SetLastSavedBy(ReadText(xml));
        else if (local == u"revision")
            properties.SetRevisionNumber(ToInteger(ReadText(xml)));
        else if (local == u"category")
            properties.SetCategory(ReadText(xml));
        else if (local == u"description")
            properties.SetComments(ReadSpecialText(xml, false));
        else if (local == u"contentType")
            properties.SetContentType(ReadText(xml));
        else if (local == u"contentStatus")
            properties.SetContentStatus(ReadText(xml));
        else if (local == u"version")
            properties.Item(String(u"DocumentVersion"))->SetValue(ReadText(xml));
        else if (local == u"language")
            properties.Item(String(u"Language"))->SetValue(ReadText(xml));
        else if (local == u"keywords")
            ParseKeywords(xml, document);
        else
            (void)xml.IgnoreElement();
    }
}

void DocxCorePropertiesReader::ParseKeywords(Xml::AnyXmlReader& xml, Document& document) {
    Properties::BuiltInDocumentProperties& properties = *document.BuiltInDocumentProperties();
    const int32_t depth = xml.ElementDepth();
    if (xml.IsEmptyElement())
        return;
    StringBuilder collected;
    Xml::XmlPullReader& reader = xml.UnderlyingReader();
    while (reader.Read()) {
        const Xml::XmlNodeType type = reader.NodeType();
        if (type == Xml::XmlNodeType::EndElement && reader.Depth() <= depth)
            break;
        if (type == Xml::XmlNodeType::Text || type == Xml::XmlNodeType::CDATA) {
            properties.SetKeywords(reader.Value());
            continue;
        }
        if (type != Xml::XmlNodeType::Element)
            continue;
        if (xml.LocalName() != u"value") {
            properties.SetKeywords(String::Empty());
            (void)xml.IgnoreElement();
            continue;
        }
        if (Saving::OoxmlComplianceInfo* compliance = document.ComplianceInfo())
            compliance->MarkAsIsoTransitional();
        collected.Append(ReadText(xml));
        collected.Append(u", ");
    }
    if (collected.Length() == 0)
        return;
    const String keywords = properties.Keywords();
    if (!keywords.IsEmpty()) {
        collected.Append(keywords);
        properties.SetKeywords(collected.ToString());
        return;
    }
    const String joined = collected.ToString();
    properties.SetKeywords(joined.Substring(0, joined.Length() - 2));
}

}  // namespace Quiren::Tarnel::Docx
