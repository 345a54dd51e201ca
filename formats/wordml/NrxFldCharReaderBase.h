// Reads one field character element ("fldChar") into the current container of a load. Each
// markup dialect derives its own; the reader holds no per-load state.
#pragma once

#include "base/core/Object.h"

namespace Quiren::Tarnel {
class RunPr;
}

namespace Quiren::Tarnel::WordML {

class NrxDocumentReaderBase;

class NrxFldCharReaderBase {
public:
    NrxFldCharReaderBase() = default;
    virtual ~NrxFldCharReaderBase() = default;

    // Reads the current "fldChar" element; the field nodes take `runPr`.
    virtual void Read(NrxDocumentReaderBase& reader, const Ref<RunPr>& runPr) = 0;
};

}  // namespace Quiren::Tarnel::WordML
