// The XML utilities that take text from their caller: escaping, loading text, a reader over text
// with prefixes bound in advance and its fragment serialisers, and XPath selection over what was
// loaded (the expressions come from the library's own code, so they are a fixed list here).
#include <array>
#include <map>

#include "base/core/MemoryStream.h"
#include "base/xml/XmlUtilPal.h"
#include "fuzz/FuzzStreams.h"

using namespace Quiren;
using namespace Quiren::Xml;

namespace {

void ReadFragments(const String& text) {
    std::map<String, String> namespaces{{String(u"w"), String(u"urn:w")}};
    std::unique_ptr<XmlPullReader> reader = XmlUtilPal::CreateXmlTextReader(text, &namespaces);
    while (reader->Read()) {
        if (reader->NodeType() != XmlNodeType::Element)
            continue;
        (void)XmlUtilPal::ReadOuterXml(*reader);
        if (reader->NodeType() == XmlNodeType::Element && !reader->IsEmptyElement())
            (void)XmlUtilPal::ReadInnerXml(*reader);
    }
}

void Select(const String& text) {
    static const std::array<std::u16string_view, 5> kPaths{u"//*", u"/*/*", u"//@*", u"//text()", u"//w:p"};
    std::map<String, String> namespaces{{String(u"w"), String(u"urn:w")}};
    std::unique_ptr<XmlDocument> document = XmlUtilPal::LoadXml(text, false);
    XmlNode* root = document->DocumentElement();
    if (!root)
        return;
    for (std::u16string_view path : kPaths) {
        (void)XmlUtilPal::SelectNodes(root, String(path), nullptr);
        (void)XmlUtilPal::SelectNodes(root, String(path), &namespaces);
    }
}

}  // namespace

QUIREN_FUZZ_TARGET(xml_util) {
    String text = Fuzz::TextFromBytes(input);
    (void)XmlUtilPal::EscapeAttributeValue(text);
    (void)XmlUtilPal::EscapeString(text);
    Ref<MemoryStream> stream = Fuzz::StreamOver(input);
    (void)XmlUtilPal::ReadText(*stream);
    try {
        ReadFragments(text);
    } catch (const Exception&) {
    }
    Select(text);
}
