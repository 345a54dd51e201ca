#include "formats/docx/reader/DocxExtentedPropertiesReader.h"

#include <vector>

#include "base/platform/FormatterPal.h"
#include "base/xml/AnyXmlReader.h"
#include "formats/docx/reader/DocxPropertiesReaderInternal.h"
#include "model/document/Document.h"
#include "model/properties/BuiltInDocumentProperties.h"
#include "model/properties/PropertyValueBox.h"

namespace Quiren::Tarnel::Docx {

using namespace PropertiesReading;
using Properties::PropertyValue;

namespace {

// Stored only for "true" or "false" in any letter case, white space around allowed.
void ReadFlag(Xml::AnyXmlReader& xml, Properties::BuiltInDocumentProperties& properties, const String& name) {
    const String text = ReadText(xml).Trim().ToLowerInvariant();
    if (text == u"true" || text == u"false")
        properties.SetProperty(name, text == u"true");
}

// On "variant": its first "lpstr" (a text) or "i4" (a number); nothing when it has neither.
PropertyValue ReadVariant(Xml::AnyXmlReader& xml) {
    PropertyValue value;
    const int32_t depth = xml.ElementDepth();
    while (xml.ReadChildAtDepth(depth)) {
        const String local = xml.LocalName();
        if (value.IsNull() && local == u"lpstr")
            value = ReadText(xml);
        else if (value.IsNull() && local == u"i4")
            value = ToInteger(ReadText(xml));
        else
            (void)xml.IgnoreElement();
    }
    return value;
}

// On the element holding a "vector": the vector's items in order. Its "size" is not used to
// reserve anything, so a hostile size costs nothing.
std::vector<PropertyValue> ReadVector(Xml::AnyXmlReader& xml) {
    std::vector<PropertyValue> items;
    const int32_t depth = xml.ElementDepth();
    while (xml.ReadChildAtDepth(depth)) {
        if (xml.LocalName() != u"vector") {
            (void)xml.IgnoreElement();
            continue;
        }
        items.clear();
        const int32_t vectorDepth = xml.ElementDepth();
        while (xml.ReadChildAtDepth(vectorDepth)) {
            const String local = xml.LocalName();
            PropertyValue item;
            if (local == u"variant")
                item = ReadVariant(xml);
            else if (local == u"lpstr")
                item = ReadText(xml);
            else
                (void)xml.IgnoreElement();
            if (!item.IsNull())
                items.push_back(std::move(item));
        }
    }
    return items;
}

}  // namespace

void DocxExtentedPropertiesReader::Read(Xml::AnyXmlReader& xml, Document& document) {
    Properties::BuiltInDocumentProperties& p = *document.BuiltInDocumentProperties();
    const int32_t depth = xml.ElementDepth();
    while (xml.ReadChildAtDepth(depth)) {
        const String local = xml.LocalName();
        if (local == u"Template")
            p.SetTemplate(ReadText(xml));
        else if (local == u"TotalTime")
            p.SetTotalEditingTimeSafe(ToInteger(ReadText(xml)));
        else if (local == u"Pages")
            p.SetPages(ToInteger(ReadText(xml)));
        else if (local == u"Words")
            p.SetWords(ToInteger(ReadText(xml)));
        else if (local == u"Characters")
            p.SetCharacters(ToInteger(ReadText(xml)));
        else if (local == u"CharactersWithSpaces")
            p.SetCharactersWithSpaces(ToInteger(ReadText(xml)));
        else if (local == u"Lines")
            p.SetLines(ToInteger(ReadText(xml)));
        else if (local == u"Paragraphs")
            p.SetParagraphs(ToInteger(ReadText(xml)));
        else if (local == u"DocSecurity")
            p.SetSecurity(ToInteger(ReadText(xml)));
        else if (local == u"Application")
            p.SetNameOfApplication(ReadText(xml));
        else if (local == u"AppVersion")
            p.SetVersion(ToVersionNumber(ReadText(xml)));
        else if (local == u"Company")
            p.SetCompany(ReadText(xml));
        else if (local == u"Manager")
            p.SetManager(ReadText(xml));
        else if (local == u"HyperlinkBase")
            p.SetHyperlinkBase(ReadText(xml));
        else if (local == u"ScaleCrop" || local == u"SharedDoc" || local == u"HyperlinksChanged")
            ReadFlag(xml, p, local);
        else if (local == u"HeadingPairs")
            p.SetHeadingPairs(ReadHeadingPairs(xml));
        else if (local == u"TitlesOfParts")
            p.SetTitlesOfParts(ReadTitlesOfParts(xml));
        else
            (void)xml.IgnoreElement();
    }
}

int32_t DocxExtentedPropertiesReader::ToVersionNumber(const String& text) {
    if (text.IsEmpty())
        return 0;
    const int32_t dot = text.IndexOf(u'.');
    const auto major = static_cast<uint32_t>(ToInteger(dot < 0 ? text : text.Substring(0, dot)));
    uint32_t result = major << 16;
    if (dot >= 0)
        result |= static_cast<uint32_t>(ToInteger(text.Substring(dot + 1)));
    return static_cast<int32_t>(result);
}

Array<Ref<Object>> DocxExtentedPropertiesReader::ReadHeadingPairs(Xml::AnyXmlReader& xml) {
    std::vector<PropertyValue> items = ReadVector(xml);
    Array<Ref<Object>> result(static_cast<int32_t>(items.size()));
    for (size_t i = 0; i < items.size(); ++i)
        result[static_cast<int32_t>(i)] = MakeRef<Properties::PropertyValueBox>(std::move(items[i]));
    return result;
}

Array<String> DocxExtentedPropertiesReader::ReadTitlesOfParts(Xml::AnyXmlReader& xml) {
    std::vector<PropertyValue> items = ReadVector(xml);
    Array<String> result(static_cast<int32_t>(items.size()));
    for (size_t i = 0; i < items.size(); ++i)
        result[static_cast<int32_t>(i)] = items[i].As<String>()
                                              ? *items[i].As<String>()
                                              : Common::FormatterPal::IntToStr(*items[i].As<int32_t>());
    return result;
}

}  // namespace Quiren::Tarnel::Docx
