#include "formats/docx/reader/DocxSmartTagReader.h"

#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxXmlReader.h"
#include "model/nodes/SmartTag.h"

namespace Quiren::Tarnel::Docx {

using WordML::NrxDocumentReaderBase;
using WordML::NrxXmlReader;

void DocxSmartTagReader::Read(NrxDocumentReaderBase& reader,
                              const std::function<void(NrxDocumentReaderBase&)>& readChild) {
    NrxDocumentReaderBase::NestingGuard guard(reader);
    NrxXmlReader& xml = reader.XmlReader();
    auto smartTag = MakeRef<Markup::SmartTag>(reader.Document());
    reader.AddAndPushContainer(smartTag);
    smartTag->SetElement(xml.ReadAttribute(u"element", String(u"")));
    smartTag->SetUri(xml.ReadAttribute(u"uri", String(u"")));
    const String name = xml.LocalName();
    while (xml.ReadChild(name)) {
        if (xml.LocalName() == u"smartTagPr")
            ReadProperties(reader, *smartTag);
        else
            readChild(reader);
    }
    reader.PopContainer(NodeType::SmartTag);
}

void DocxSmartTagReader::ReadProperties(NrxDocumentReaderBase& reader, Markup::SmartTag& smartTag) {
    NrxXmlReader& xml = reader.XmlReader();
    const String name = xml.LocalName();
    while (xml.ReadChild(name)) {
        if (xml.LocalName() != u"attr") {
            xml.IgnoreElement();
            continue;
        }
        const String attrName = xml.ReadAttribute(u"name", String(u""));
        if (!attrName.IsEmpty())
            smartTag.Properties()->AddSafe(MakeRef<Markup::CustomXmlProperty>(
                attrName, xml.ReadAttribute(u"uri", String(u"")), xml.ReadAttribute(u"val", String(u""))));
        xml.IgnoreElementNoWarn();
    }
}

}  // namespace Quiren::Tarnel::Docx
