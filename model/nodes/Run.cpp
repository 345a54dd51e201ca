#include "model/nodes/Run.h"

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel {

Run::Run(DocumentBase* document, const String& text) : LeafNodeOf(document), text_(text) {
    if (text.IsNull())
        throw ArgumentNullException(u"text");
}

void Run::SetText(const String& value) {
    if (value.IsNull())
        throw ArgumentNullException(u"value");
    text_ = value;
}

}  // namespace Quiren::Tarnel
