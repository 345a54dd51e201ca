// Reads the custom properties part of a package into the document's custom properties. Each
// "property" with a name gives at most one property per value element it holds; a name already
// present keeps its first property. Value kinds other than bool, i4, r8, lpwstr, lpstr and
// filetime are skipped; numbers and dates that do not read become 0 and the smallest date-time.
#pragma once

namespace Quiren::Xml {
class AnyXmlReader;
}
namespace Quiren::Tarnel {
class Document;
}

namespace Quiren::Tarnel::Docx {

class DocxCustomPropertiesReader {
public:
    DocxCustomPropertiesReader() = delete;

    // On the root "Properties".
    static void Read(Xml::AnyXmlReader& xml, Document& document);

private:
    static void ReadProperty(Xml::AnyXmlReader& xml, Document& document);
};

}  // namespace Quiren::Tarnel::Docx
