// Reads the VML shapes of an object element ("pict", "object", "pic") met in word-processing run
// content.
//
// FIXME: shapes are not read yet: the element is skipped with the not-supported warning and no
// shape is returned. Skipping matters: read through as an unknown wrapper, the paragraphs of a
// text box would pour into the run around it.
#pragma once

#include "formats/wordml/INrxVmlReader.h"

namespace Quiren::Tarnel::Vml {

class VmlShapeReader final : public WordML::INrxVmlReader {
public:
    // WordML::INrxVmlReader:
    std::vector<Ref<Drawing::ShapeBase>> Read(WordML::NrxDocumentReaderBase& reader) override;
};

}  // namespace Quiren::Tarnel::Vml
