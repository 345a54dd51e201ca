// Opens documents for callers that cannot call constructors with arguments.
#pragma once

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren {
class Stream;
}

namespace Quiren::Tarnel {

class Document;

class ComHelper : public Object {
public:
    ComHelper() = default;

    // As the Document constructors of the same arguments, errors included.
    [[nodiscard]] Ref<Document> Open(const String& fileName);
    [[nodiscard]] Ref<Document> Open(Quiren::Stream* stream);
};

}  // namespace Quiren::Tarnel
