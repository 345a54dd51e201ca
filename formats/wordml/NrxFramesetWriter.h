// Writes the frames page of a document: the root "w:frameset" with its split bar, nested
// framesets and frames, for both word-processing markup dialects. The tree is walked without
// recursion, so a frameset of any depth writes.
#pragma once

namespace Quiren {
class String;
}
namespace Quiren::Tarnel {
class DocumentBase;
}

namespace Quiren::Tarnel::WordML {

class NrxXmlBuilder;

class NrxFramesetWriter {
public:
    NrxFramesetWriter() = delete;

    // Nothing when the document has no frameset or its root has no children. For DOCX a frame's
    // file name becomes an external relationship of `relationshipType` from the builder's part
    // (the builder must then be a DocxBuilder: InvalidOperationException otherwise); for
    // WordprocessingML 2003 it is written as the value.
    static void Write(DocumentBase& document, NrxXmlBuilder& builder, bool isDocx,
                      const String& relationshipType);
};

}  // namespace Quiren::Tarnel::WordML
