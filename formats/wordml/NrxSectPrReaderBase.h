// Reads one section properties element ("sectPr") into a section attribute collection. What only
// one dialect spells (header and footer references, note properties, the tracked change) goes to
// the dialect's ReadFormatSpecific.
#pragma once

#include "base/core/String.h"

namespace Quiren::Tarnel {
class SectPr;
}

namespace Quiren::Tarnel::WordML {

class NrxDocumentReaderBase;

class NrxSectPrReaderBase {
public:
    virtual ~NrxSectPrReaderBase() = default;

    // Reads the current "sectPr" element up to its end into `sectPr`.
    void Read(NrxDocumentReaderBase& reader, SectPr& sectPr);

protected:
    // A child the base does not know; an element the hook leaves unread has its children met as
    // children of the section properties.
    virtual void ReadFormatSpecific(const String& localName, NrxDocumentReaderBase& reader, SectPr& sectPr,
                                    bool isBlockLevelGlobalSectPr, bool sectionHasHeadersFooters) = 0;
};

}  // namespace Quiren::Tarnel::WordML
