// Reads a paragraph properties element ("pPr") into a paragraph attribute collection and the run
// properties of the paragraph mark.
//
// FIXME: stand-in until the paragraph properties reader lands: only the entry the cell reader
// calls exists, and it skips the element without reading it.
#pragma once

namespace Quiren::Tarnel {
class ParaPr;
class RunPr;
}  // namespace Quiren::Tarnel

namespace Quiren::Tarnel::WordML {

class NrxDocumentReaderBase;

class NrxParaPrReaderBase {
public:
    virtual ~NrxParaPrReaderBase() = default;

    // Reads the current "pPr" to its end; true when it carried a section break.
    bool Read(NrxDocumentReaderBase& reader, ParaPr& paraPr, RunPr& paragraphBreakRunPr);
};

}  // namespace Quiren::Tarnel::WordML
