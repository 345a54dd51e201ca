#include "model/nodes/CommentIdsRegenerator.h"

#include "model/nodes/Comment.h"
#include "model/nodes/CommentRangeEnd.h"
#include "model/nodes/CommentRangeStart.h"
#include "model/nodes/DocumentBase.h"

namespace Quiren::Tarnel {

namespace {

INodeWithAnnotationId* CommentIds(Node* node) {
    switch (node->NodeType()) {
        case NodeType::Comment:
            return static_cast<Comment*>(node);
        case NodeType::CommentRangeStart:
            return static_cast<CommentRangeStart*>(node);
        case NodeType::CommentRangeEnd:
            return static_cast<CommentRangeEnd*>(node);
        default:
            return nullptr;
    }
}

}  // namespace

void CommentIdMap::Renumber(Node* copy) {
    INodeWithAnnotationId* ids = CommentIds(copy);
    if (!ids)
        return;
    int32_t oldId = ids->IdInternal();
    auto found = map_.find(oldId);
    if (found == map_.end()) {
        DocumentBase* document = copy->Document();
        found = map_.emplace(oldId, document ? document->GetNextAnnotationId() : oldId).first;
    }
    ids->SetIdInternal(found->second);
    auto parent = map_.find(ids->ParentIdInternal());
    if (parent != map_.end())
        ids->SetParentIdInternal(parent->second);
}

}  // namespace Quiren::Tarnel
