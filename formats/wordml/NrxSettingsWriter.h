// Writes the parts of the document settings that the WordprocessingML dialects share: the table
// of revision save identifiers and the tree of HTML divisions.
#pragma once

#include "model/saving/SaveFormat.h"

namespace Quiren::Tarnel {
class DocumentBase;
}
namespace Quiren::Tarnel::Settings {
class DocPr;
}

namespace Quiren::Tarnel::WordML {

class NrxXmlBuilder;

class NrxSettingsWriter {
public:
    NrxSettingsWriter() = delete;

    // "rsids" with the root identifier first (eight zero digits when unset), then each identifier
    // of the table in ascending order, all in eight hexadecimal digits. The prefix is "w" for a
    // DOCX target and "wsp" for any other.
    static void WriteRsids(const Settings::DocPr& docPr, NrxXmlBuilder& builder, SaveFormat format);

    // "w:divs" holding the top-level divisions (parent 0) in ascending order of id, each with its
    // type, four margins, "w:divBdr" and its own children; nothing when the document has none.
    // Each division is written once: a division naming itself as parent, or reached a second
    // time through the parents the file gave, is not written again. The tree is walked without
    // recursion, so a chain of any depth writes.
    static void WriteDivs(DocumentBase& document, NrxXmlBuilder& builder);
};

}  // namespace Quiren::Tarnel::WordML
