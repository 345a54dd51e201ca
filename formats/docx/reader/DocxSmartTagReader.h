// Reads a smart tag ("smartTag") into a SmartTag node holding its element name, namespace URI,
// properties and the inline content it wraps. Keeps no state.
//
// Hostile input: each smart tag counts against the document reader's nesting limit.
#pragma once

#include <functional>

namespace Quiren::Tarnel::Markup {
class SmartTag;
}
namespace Quiren::Tarnel::WordML {
class NrxDocumentReaderBase;
}

namespace Quiren::Tarnel::Docx {

class DocxSmartTagReader {
public:
    DocxSmartTagReader() = delete;
    // Called on the "smartTag" start tag inside inline content; returns on its end tag.
    // `readChild` reads one inline child into the current container.
    static void Read(WordML::NrxDocumentReaderBase& reader,
                     const std::function<void(WordML::NrxDocumentReaderBase&)>& readChild);

private:
    static void ReadProperties(WordML::NrxDocumentReaderBase& reader, Markup::SmartTag& smartTag);
};

}  // namespace Quiren::Tarnel::Docx
