// A content control; it stands at the level its markup level names and accepts what that level allows.
#pragma once

#include "model/nodes/CompositeNode.h"
#include "model/nodes/DocumentVisitor.h"
#include "model/nodes/IMarkupNode.h"
#include "model/nodes/NodeUtil.h"

namespace Quiren::Tarnel::Markup {

class StructuredDocumentTag : public CompositeNode, public IMarkupNode {
public:
    StructuredDocumentTag(DocumentBase* document, MarkupLevel level) noexcept : CompositeNode(document), level_(level) {}

    // Node:
    Tarnel::NodeType NodeType() const override { return NodeType::StructuredDocumentTag; }
    // CompositeNode:
    VisitorAction AcceptStart(DocumentVisitor& visitor) override { return visitor.VisitStructuredDocumentTagStart(this); }
    VisitorAction AcceptEnd(DocumentVisitor& visitor) override { return visitor.VisitStructuredDocumentTagEnd(this); }
    bool CanInsert(const Node* newChild) const override { return NodeUtil::CanInsertIntoMarkupNode(this, newChild); }
    // IMarkupNode:
    [[nodiscard]] MarkupLevel Level() const override { return level_; }

protected:
    StructuredDocumentTag(const StructuredDocumentTag& other) noexcept = default;
    Ref<Node> ShallowClone() const override { return Ref<Node>(new StructuredDocumentTag(*this)); }

private:
    MarkupLevel level_;
};

}  // namespace Quiren::Tarnel::Markup
