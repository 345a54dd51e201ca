// Reads the extended (application) properties part of a package into the document's built-in
// properties: template, counts, application and version, company, the heading pairs and titles
// of parts. Unknown elements are skipped whole; numbers that do not read become 0.
//
// A vector's "size" never sizes an allocation: the vector holds what its items give, in order
// (more items than its size are all kept; places it declares but does not fill are dropped).
#pragma once

#include "base/core/Array.h"
#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Xml {
class AnyXmlReader;
}
namespace Quiren::Tarnel {
class Document;
}

namespace Quiren::Tarnel::Docx {

class DocxExtentedPropertiesReader {
public:
    DocxExtentedPropertiesReader() = delete;

    // On the root "Properties".
    static void Read(Xml::AnyXmlReader& xml, Document& document);

    // "16.0000" gives 16 << 16; each part is read as a truncated number (0 when it is none); an
    // empty text gives 0.
    [[nodiscard]] static int32_t ToVersionNumber(const String& text);

    // On "HeadingPairs": the items of its vector (texts and numbers), empty without one.
    [[nodiscard]] static Array<Ref<Object>> ReadHeadingPairs(Xml::AnyXmlReader& xml);
    // On "TitlesOfParts": the items of its vector as texts (a number as its decimal text).
    [[nodiscard]] static Array<String> ReadTitlesOfParts(Xml::AnyXmlReader& xml);
};

}  // namespace Quiren::Tarnel::Docx
