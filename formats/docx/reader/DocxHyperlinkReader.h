// Reads "hyperlink": its content goes to the inline reader, then either the one shape that content
// was gets the link, or a HYPERLINK field is built around the content. The address is the target
// of the relationship the "id" names in the current part (an external target stays the text it is);
// an unknown or missing id gives the empty address, and the field is built all the same.
//
// Unknown attributes draw a warning naming them and are ignored. The content is read under the
// nesting guard, so nested hyperlinks and wrappers stop at the shared depth limit.
#pragma once

#include "formats/wordml/NrxReaderBases.h"

namespace Quiren::Tarnel::Docx {

class DocxHyperlinkReader final : public WordML::NrxHyperlinkReaderBase {
public:
    void Read(WordML::NrxDocumentReaderBase& reader) override;
};

}  // namespace Quiren::Tarnel::Docx
