#include "formats/wordml/NrxSectPrReaderBase.h"

#include "formats/wordml/NrxDocumentReaderBase.h"

namespace Quiren::Tarnel::WordML {

void NrxSectPrReaderBase::Read(NrxDocumentReaderBase& reader, SectPr& sectPr) {
    // FIXME: the elements both dialects share are not read yet; every child goes to the dialect.
    NrxXmlReader& xml = reader.XmlReader();
    const String name = xml.LocalName();
    while (xml.ReadChild(name))
        ReadFormatSpecific(xml.LocalName(), reader, sectPr, reader.IsBlockLevelGlobalSectPr(), false);
}

}  // namespace Quiren::Tarnel::WordML
