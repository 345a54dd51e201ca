// The shape of every format writer: made for one save by the WriterFactory, it writes the document
// of the save information to its stream.
#pragma once

#include "base/core/Object.h"

namespace Quiren::Tarnel::Saving {
class SaveOutputParameters;
}

namespace Quiren::Tarnel {

class SaveInfo;

class IDocumentWriter : public Object {
public:
    // Never null: the parameters carry the content type of what was written.
    [[nodiscard]] virtual Ref<Saving::SaveOutputParameters> SaveToStream(SaveInfo& saveInfo) = 0;
};

}  // namespace Quiren::Tarnel
