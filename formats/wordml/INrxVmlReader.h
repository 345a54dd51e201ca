// Reads the shapes of a VML object element ("pict", "object", "pic") met in run content.
#pragma once

#include <vector>

#include "base/core/Object.h"

namespace Quiren::Tarnel::Drawing {
class ShapeBase;
}

namespace Quiren::Tarnel::WordML {

class NrxDocumentReaderBase;

class INrxVmlReader {
public:
    virtual ~INrxVmlReader() = default;

    // One shape per shape-level child, each once, in order; possibly none. The caller places
    // them in the current container.
    virtual std::vector<Ref<Drawing::ShapeBase>> Read(NrxDocumentReaderBase& reader) = 0;
};

}  // namespace Quiren::Tarnel::WordML
