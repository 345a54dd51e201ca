// The start of the text a comment refers to, paired with its comment by the comment's id.
#pragma once

#include <cstdint>

#include "model/nodes/DisplaceableNode.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel {

class CommentRangeStart : public LeafNodeOf<CommentRangeStart, DisplaceableNode, NodeType::CommentRangeStart,
                                            &DocumentVisitor::VisitCommentRangeStart> {
public:
    CommentRangeStart(DocumentBase* document, int32_t id) noexcept : LeafNodeOf(document), id_(id) {}

    [[nodiscard]] int32_t Id() const noexcept { return id_; }
    [[nodiscard]] int32_t IdInternal() const noexcept { return id_; }
    void SetIdInternal(int32_t value) noexcept { id_ = value; }

protected:
    CommentRangeStart(const CommentRangeStart& other) noexcept = default;
    friend LeafNodeOf;

private:
    int32_t id_;
};

}  // namespace Quiren::Tarnel
