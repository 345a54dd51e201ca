#include "model/rw/ComHelper.h"

#include "model/document/Document.h"

namespace Quiren::Tarnel {

Ref<Document> ComHelper::Open(const String& fileName) {
    return MakeRef<Document>(fileName);
}

Ref<Document> ComHelper::Open(Quiren::Stream* stream) {
    return MakeRef<Document>(stream);
}

}  // namespace Quiren::Tarnel
