// The start of the text a comment refers to, paired with its comment by the comment's id.
#pragma once

#include <cstdint>

#include "model/nodes/DisplaceableNode.h"
#include "model/nodes/INodeWithAnnotationId.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel {

class CommentRangeStart : public LeafNodeOf<CommentRangeStart, DisplaceableNode, NodeType::CommentRangeStart,
                                            &DocumentVisitor::VisitCommentRangeStart>,
                          public AnnotationIdMarker {
public:
    CommentRangeStart(DocumentBase* document, int32_t id) noexcept
        : LeafNodeOf(document), AnnotationIdMarker(id) {}

protected:
    CommentRangeStart(const CommentRangeStart& other) noexcept = default;
    friend LeafNodeOf;
};

}  // namespace Quiren::Tarnel
