#include "formats/wordml/CustomXmlDataStoreProperties.h"

#include "base/core/Exceptions.h"
#include "base/core/Stream.h"
#include "base/xml/AnyXmlBuilder.h"
#include "formats/wordml/DocxNamespaces.h"
#include "formats/wordml/NrxXmlReader.h"
#include "model/markup/CustomXmlPart.h"
#include "model/warnings/IWarningCallback.h"
#include "model/warnings/WarningInfo.h"

namespace Quiren::Tarnel::WordML {

namespace {

void ReadDataStoreSchemaRefs(NrxXmlReader& xml, Markup::CustomXmlPart& part) {
    while (xml.ReadChild(u"schemaRefs")) {
        if (xml.LocalName() == u"schemaRef")
            part.Schemas()->Add(xml.ReadAttribute(u"uri", String()));
        xml.IgnoreElementNoWarn();
    }
}

}  // namespace

void CustomXmlDataStorePropertiesReader::Read(const Ref<Stream>& stream, Markup::CustomXmlPart& part,
                                              IWarningCallback* callback) {
    if (!stream)
        return;
    try {
        if (stream->Length() == 0)
            return;
        // Without a callback: what the reader skips draws no warning.
        NrxXmlReader xml(stream);
        part.SetId(xml.ReadAttribute(u"itemID", String()));
        const String root = xml.LocalName();
        while (xml.ReadChild(root)) {
            if (xml.LocalName() == u"schemaRefs")
                ReadDataStoreSchemaRefs(xml, part);
            else
                xml.IgnoreElementNoWarn();
        }
    } catch (const Exception&) {
        if (callback) {
            auto info = MakeRef<WarningInfo>(WarningType::UnexpectedContent, WarningSource::Unknown,
                                             String(u"Error is occurred while parsing Custom XML data."));
            callback->Warning(info.Get());
        }
    }
}

void CustomXmlDataStorePropertiesWriter::Write(const Markup::CustomXmlPart& part, Xml::AnyXmlBuilder& builder,
                                               bool isStrict) {
    builder.StartDocument(u"ds:datastoreItem", false);
    builder.WriteAttributeString(u"ds:itemID", part.Id());
    builder.WriteAttributeString(u"xmlns:ds",
                                 DocxNamespaces::GetNamespace(DocxNamespace::CustomXml, isStrict));
    builder.StartElement(u"ds:schemaRefs");
    const Markup::CustomXmlSchemaCollection& schemas = *part.Schemas();
    for (int32_t i = 0; i < schemas.Count(); ++i) {
        builder.StartElement(u"ds:schemaRef");
        builder.WriteAttributeString(u"ds:uri", schemas.Item(i));
        builder.EndElement();
    }
    builder.EndElement();
    builder.EndDocument();
}

}  // namespace Quiren::Tarnel::WordML
