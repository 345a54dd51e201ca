#include "formats/docx/reader/DocxCustomPropertiesReader.h"

#include "base/platform/FormatterPal.h"
#include "base/xml/AnyXmlReader.h"
#include "formats/docx/reader/DocxPropertiesReaderInternal.h"
#include "model/document/Document.h"
#include "model/properties/CustomDocumentProperties.h"

namespace Quiren::Tarnel::Docx {

using namespace PropertiesReading;
using Properties::PropertyValue;

namespace {

// "true", "t" and "1" (what other applications write) read true; any other text false.
bool ToBool(const String& text) {
    return text == u"true" || text == u"t" || text == u"1";
}

double ToDouble(const String& text) {
    return Common::FormatterPal::ParseDouble(text);
}

}  // namespace

void DocxCustomPropertiesReader::Read(Xml::AnyXmlReader& xml, Document& document) {
    const int32_t depth = xml.ElementDepth();
    while (xml.ReadChildAtDepth(depth)) {
        if (xml.LocalName() == u"property")
            ReadProperty(xml, document);
        else
            (void)xml.IgnoreElement();
    }
}

void DocxCustomPropertiesReader::ReadProperty(Xml::AnyXmlReader& xml, Document& document) {
    const String name = xml.ReadAttribute(u"name", String::Empty());
    const String linkTarget = xml.ReadAttribute(u"linkTarget", String::Empty());
    if (name.IsEmpty()) {
        (void)xml.IgnoreElement();
        return;
    }
    Properties::CustomDocumentProperties& properties = *document.CustomDocumentProperties();
    const int32_t depth = xml.ElementDepth();
    while (xml.ReadChildAtDepth(depth)) {
        const String local = xml.LocalName();
        PropertyValue value;
        bool linkable = false;
        if (local == u"bool") {
            value = ToBool(ReadText(xml));
        } else if (local == u"i4") {
            value = ToInteger(ReadText(xml));
            linkable = true;
        } else if (local == u"r8") {
            value = ToDouble(ReadText(xml));
            linkable = true;
        } else if (local == u"lpwstr" || local == u"lpstr") {
            value = ReadSpecialText(xml, true);
            linkable = true;
        } else if (local == u"filetime") {
            value = ToDateTime(ReadText(xml));
        } else {
            (void)xml.IgnoreElement();
            continue;
        }
        Ref<Properties::DocumentProperty> property = properties.AddSafe(name, std::move(value));
        if (linkable && !linkTarget.IsEmpty())
            property->SetLinkTarget(linkTarget);
    }
}

}  // namespace Quiren::Tarnel::Docx
