// An XML document loaded into the DOM, then serialised again; the first byte says whether white
// space is kept.
#include "base/xml/XmlDocument.h"
#include "base/xml/XmlUtilPal.h"
#include "fuzz/FuzzTarget.h"

using namespace Quiren;
using namespace Quiren::Xml;

QUIREN_FUZZ_TARGET(xml_document) {
    if (input.empty())
        return;
    bool preserveWhitespace = (input[0] & 1) != 0;
    std::unique_ptr<XmlDocument> document =
        XmlDocument::Load(Fuzz::AsChars(input.subspan(1)), preserveWhitespace);
    (void)XmlUtilPal::SaveXml(*document);
    if (XmlNode* root = document->DocumentElement())
        (void)XmlUtilPal::GetOuterXml(root);
}
