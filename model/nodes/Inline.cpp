#include "model/nodes/Inline.h"

#include "base/core/Exceptions.h"

namespace Quiren::Tarnel {

Inline::Inline(DocumentBase* document, Ref<Tarnel::RunPr> runPr) : Node(document), runPr_(std::move(runPr)) {
    if (!runPr_)
        throw ArgumentNullException(u"runPr");
}

void Inline::SetRunPr(Ref<Tarnel::RunPr> value) {
    if (!value)
        throw ArgumentNullException(u"value");
    runPr_ = std::move(value);
}

}  // namespace Quiren::Tarnel
