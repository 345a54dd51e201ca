// An XML document walked node by node to its end through the pull reader, each element's
// attributes visited; the first byte picks how elements are consumed (walked into, serialised with
// ReadOuterXml, or skipped), the rest is the document.
#include "base/xml/AnyXmlReader.h"
#include "fuzz/FuzzTarget.h"

using namespace Quiren;
using namespace Quiren::Xml;

namespace {

void VisitAttributes(AnyXmlReader& reader) {
    while (reader.MoveToNextAttribute(false)) {
        (void)reader.Name();
        (void)reader.NamespaceURI();
        (void)reader.Value();
    }
    reader.MoveToElement();
}

}  // namespace

QUIREN_FUZZ_TARGET(xml_reader) {
    if (input.empty())
        return;
    uint8_t mode = input[0] % 3;
    AnyXmlReader reader(Fuzz::AsChars(input.subspan(1)), false);
    while (reader.ReadNextNode()) {
        (void)reader.LocalName();
        (void)reader.Prefix();
        (void)reader.Value();
        if (reader.NodeType() != XmlNodeType::Element)
            continue;
        VisitAttributes(reader);
        (void)reader.GetNameSpacesDefinedLocally();
        if (mode == 1)
            (void)reader.ReadOuterXml();
        else if (mode == 2)
            reader.IgnoreElement();
    }
}
