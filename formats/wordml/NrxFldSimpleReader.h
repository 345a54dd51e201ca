// Reads one simple field element ("fldSimple"): its instruction becomes a field code and its
// content, read by the format's inline reader, the field result.
#pragma once

namespace Quiren::Tarnel {
class RunPr;
}

namespace Quiren::Tarnel::WordML {

class NrxDocumentReaderBase;
class NrxInlineReaderBase;

class NrxFldSimpleReader {
public:
    explicit NrxFldSimpleReader(NrxInlineReaderBase& inlineReader) : inlineReader_(inlineReader) {}

    // Reads the current "fldSimple" element; `inherited` goes on to the inline reader.
    void Read(NrxDocumentReaderBase& reader, const RunPr* inherited);

private:
    NrxInlineReaderBase& inlineReader_;
};

}  // namespace Quiren::Tarnel::WordML
