#include "formats/wordml/NrxFldSimpleReader.h"

#include "formats/wordml/NrxDocumentReaderBase.h"
#include "formats/wordml/NrxReaderBases.h"

namespace Quiren::Tarnel::WordML {

void NrxFldSimpleReader::Read(NrxDocumentReaderBase& reader, const RunPr* inherited) {
    // FIXME: the field start, code and separator around the result come with the field nodes;
    // until then the result alone is read, so its text is kept.
    inlineReader_.ReadChildren(reader, inherited);
}

}  // namespace Quiren::Tarnel::WordML
