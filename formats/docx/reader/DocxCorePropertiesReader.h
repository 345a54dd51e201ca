// Reads the core properties part of a package (title, creator, dates, keywords, ...) into the
// document's built-in properties. Unknown elements are skipped whole; numbers and dates that do
// not read become 0 and the smallest date-time, without a warning.
#pragma once

#include "base/core/String.h"

namespace Quiren::Xml {
class AnyXmlReader;
}
namespace Quiren::Tarnel {
class Document;
}

namespace Quiren::Tarnel::Docx {

class DocxCorePropertiesReader {
public:
    DocxCorePropertiesReader() = delete;

    // On the root "coreProperties".
    static void Read(Xml::AnyXmlReader& xml, Document& document);

    // On "keywords": direct text replaces the keywords (any child element other than "value"
    // empties them); each "value" child (one keyword each) marks the document transitional and is
    // collected. Collected keywords are joined with ", " before whatever direct text there was.
    static void ParseKeywords(Xml::AnyXmlReader& xml, Document& document);
};

}  // namespace Quiren::Tarnel::Docx
