// The end of the text a comment refers to, paired with its comment by the comment's id.
#pragma once

#include <cstdint>

#include "model/nodes/DisplaceableNode.h"
#include "model/nodes/INodeWithAnnotationId.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel {

class CommentRangeEnd : public LeafNodeOf<CommentRangeEnd, DisplaceableNode, NodeType::CommentRangeEnd,
                                          &DocumentVisitor::VisitCommentRangeEnd>,
                        public AnnotationIdMarker {
public:
    CommentRangeEnd(DocumentBase* document, int32_t id) noexcept
        : LeafNodeOf(document), AnnotationIdMarker(id) {}

protected:
    CommentRangeEnd(const CommentRangeEnd& other) noexcept = default;
    friend LeafNodeOf;
};

}  // namespace Quiren::Tarnel
