#include "formats/docx/writer/DocxSmartTagWriter.h"

#include "formats/wordml/NrxXmlBuilder.h"
#include "model/nodes/SmartTag.h"

namespace Quiren::Tarnel::Docx {

void DocxSmartTagWriter::WriteStart(const Markup::SmartTag& smartTag, WordML::NrxXmlBuilder& builder) {
    builder.StartElement(u"w:smartTag");
    builder.WriteAttribute(u"w:uri", smartTag.Uri());
    builder.WriteAttribute(u"w:element", smartTag.Element());
    const Markup::CustomXmlPropertyCollection& properties = *smartTag.Properties();
    if (properties.Count() == 0)
        return;
    builder.StartElement(u"w:smartTagPr");
    for (int32_t i = 0; i < properties.Count(); ++i) {
        const Markup::CustomXmlProperty& property = *properties.Item(i);
        builder.StartElement(u"w:attr");
        builder.WriteAttribute(u"w:uri", property.Uri());
        builder.WriteAttribute(u"w:name", property.Name());
        builder.WriteAttribute(u"w:val", property.Value());
        builder.EndElement();
    }
    builder.EndElement();
}

void DocxSmartTagWriter::WriteEnd(WordML::NrxXmlBuilder& builder) {
    builder.EndElement();
}

}  // namespace Quiren::Tarnel::Docx
