// Writes the start ("w:smartTag" with its attributes and properties) and the end of a smart tag;
// the document writer writes the children between. Keeps no state.
#pragma once

namespace Quiren::Tarnel::Markup {
class SmartTag;
}
namespace Quiren::Tarnel::WordML {
class NrxXmlBuilder;
}

namespace Quiren::Tarnel::Docx {

class DocxSmartTagWriter {
public:
    DocxSmartTagWriter() = delete;
    static void WriteStart(const Markup::SmartTag& smartTag, WordML::NrxXmlBuilder& builder);
    static void WriteEnd(WordML::NrxXmlBuilder& builder);
};

}  // namespace Quiren::Tarnel::Docx
