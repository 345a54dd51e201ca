#include "formats/wordml/NrxParaPrReaderBase.h"

#include "formats/wordml/NrxDocumentReaderBase.h"

namespace Quiren::Tarnel::WordML {

bool NrxParaPrReaderBase::Read(NrxDocumentReaderBase& reader, ParaPr&, RunPr&) {
    reader.XmlReader().IgnoreElementNoWarn();
    return false;
}

}  // namespace Quiren::Tarnel::WordML
