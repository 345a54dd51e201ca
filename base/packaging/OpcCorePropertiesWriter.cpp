#include "base/packaging/OpcCorePropertiesWriter.h"

#include "base/platform/FormatterPal.h"
#include "base/xml/AnyXmlBuilder.h"

namespace Quiren::OpcPackaging {

namespace {

void WriteW3cdtf(Xml::AnyXmlBuilder& builder, const String& name, DateTime value) {
    if (value.Year() < 2)
        return;
    builder.StartElement(name);
    builder.WriteAttributeString(u"xsi:type", u"dcterms:W3CDTF");
    builder.WriteString(Common::FormatterPal::DateTimeToXmlUtc(value));
    builder.EndElement();
}

}  // namespace

void OpcCorePropertiesWriter::Write(Xml::AnyXmlBuilder& builder, const String& title, const String& subject,
                                    const String& creator, const String& keywords, const String& description,
                                    const String& lastModifiedBy, const String& revision,
                                    DateTime lastPrinted, DateTime created, DateTime modified,
                                    const String& category, const String& contentStatus,
                                    const String& language, const String& version) {
    builder.StartDocument(u"cp:coreProperties");
    builder.WriteAttributeString(u"xmlns:cp",
                                 u"http://schemas.openxmlformats.org/package/2006/metadata/core-properties");
    builder.WriteAttributeString(u"xmlns:dc", u"http://purl.org/dc/elements/1.1/");
    builder.WriteAttributeString(u"xmlns:dcterms", u"http://purl.org/dc/terms/");
    builder.WriteAttributeString(u"xmlns:dcmitype", u"http://purl.org/dc/dcmitype/");
    builder.WriteAttributeString(u"xmlns:xsi", u"http://www.w3.org/2001/XMLSchema-instance");
    builder.WriteOptionalElement(u"dc:title", title);
    builder.WriteOptionalElement(u"dc:subject", subject);
    builder.WriteOptionalElement(u"dc:creator", creator);
    builder.WriteOptionalElement(u"cp:keywords", keywords);
    if (!description.IsEmpty()) {
        builder.StartElement(u"dc:description");
        builder.WriteStringConvertSpecialCharacters(description);
        builder.EndElement();
    }
    builder.WriteOptionalElement(u"cp:lastModifiedBy", lastModifiedBy);
    builder.WriteElement(u"cp:revision", revision);
    builder.WriteOptionalElement(u"cp:lastPrinted", lastPrinted);
    WriteW3cdtf(builder, u"dcterms:created", created);
    WriteW3cdtf(builder, u"dcterms:modified", modified);
    builder.WriteOptionalElement(u"cp:category", category);
    builder.WriteOptionalElement(u"cp:contentStatus", contentStatus);
    builder.WriteOptionalElement(u"dc:language", language);
    builder.WriteOptionalElement(u"cp:version", version);
    builder.EndDocument();
}

}  // namespace Quiren::OpcPackaging
