#include "model/nodes/Comment.h"

#include "model/nodes/DocumentBase.h"

namespace Quiren::Tarnel {

Comment::Comment(DocumentBase* document)
    : CompositeNodeOf(document, RunPr::Create()), id_(document ? document->GetNextAnnotationId() : 0) {}

}  // namespace Quiren::Tarnel
