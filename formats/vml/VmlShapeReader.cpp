#include "formats/vml/VmlShapeReader.h"

#include "drawing/shapes/ShapeBase.h"
#include "formats/wordml/NrxDocumentReaderBase.h"

namespace Quiren::Tarnel::Vml {

std::vector<Ref<Drawing::ShapeBase>> VmlShapeReader::Read(WordML::NrxDocumentReaderBase& reader) {
    reader.XmlReader().IgnoreElement();
    return {};
}

}  // namespace Quiren::Tarnel::Vml
