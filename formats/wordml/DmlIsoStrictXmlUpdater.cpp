#include "formats/wordml/DmlIsoStrictXmlUpdater.h"

#include "base/xml/AnyXmlReader.h"
#include "formats/wordml/DocxNamespaces.h"

namespace Quiren::Tarnel::WordML {

String DmlIsoStrictXmlUpdater::ReplaceNamespace(const String& namespaceUri) {
    return toStrict_ ? DocxNamespaces::ToIsoStrict(namespaceUri)
                     : DocxNamespaces::ToIsoTransitional(namespaceUri);
}

String DmlIsoStrictXmlUpdater::Convert(const String& markup) {
    Xml::AnyXmlReader reader(markup, nullptr);
    return reader.ReadOuterXml(this, nullptr);
}

}  // namespace Quiren::Tarnel::WordML
