// The end of the text a comment refers to, paired with its comment by the comment's id.
#pragma once

#include <cstdint>

#include "model/nodes/DisplaceableNode.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel {

class CommentRangeEnd : public LeafNodeOf<CommentRangeEnd, DisplaceableNode, NodeType::CommentRangeEnd,
                                          &DocumentVisitor::VisitCommentRangeEnd> {
public:
    CommentRangeEnd(DocumentBase* document, int32_t id) noexcept : LeafNodeOf(document), id_(id) {}

    [[nodiscard]] int32_t Id() const noexcept { return id_; }
    [[nodiscard]] int32_t IdInternal() const noexcept { return id_; }
    void SetIdInternal(int32_t value) noexcept { id_ = value; }

protected:
    CommentRangeEnd(const CommentRangeEnd& other) noexcept = default;
    friend LeafNodeOf;

private:
    int32_t id_;
};

}  // namespace Quiren::Tarnel
