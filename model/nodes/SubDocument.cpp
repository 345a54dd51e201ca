#include "model/nodes/SubDocument.h"

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel {

SubDocument::SubDocument(DocumentBase* document, const String& fileName) : LeafNodeOf(document) {
    SetFileName(fileName);
}

void SubDocument::SetFileName(const String& value) {
    if (String::IsNullOrEmpty(value))
        throw ArgumentException(u"The argument cannot be null or empty string.", u"fileName");
    fileName_ = value;
}

}  // namespace Quiren::Tarnel
