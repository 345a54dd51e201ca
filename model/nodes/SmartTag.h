// A smart tag around inline content.
#pragma once

#include "model/nodes/CompositeNode.h"
#include "model/nodes/DocumentVisitor.h"
#include "model/nodes/IMarkupNode.h"
#include "model/nodes/NodeUtil.h"

namespace Quiren::Tarnel::Markup {

class SmartTag : public CompositeNode, public IMarkupNode {
public:
    explicit SmartTag(DocumentBase* document) noexcept : CompositeNode(document) {}

    // Node:
    Tarnel::NodeType NodeType() const override { return NodeType::SmartTag; }
    // CompositeNode:
    VisitorAction AcceptStart(DocumentVisitor& visitor) override { return visitor.VisitSmartTagStart(this); }
    VisitorAction AcceptEnd(DocumentVisitor& visitor) override { return visitor.VisitSmartTagEnd(this); }
    bool CanInsert(const Node* newChild) const override { return NodeUtil::IsInlineLevelNode(newChild); }
    // IMarkupNode:
    [[nodiscard]] MarkupLevel Level() const override { return MarkupLevel::Inline; }

protected:
    SmartTag(const SmartTag& other) noexcept = default;
    Ref<Node> ShallowClone() const override { return Ref<Node>(new SmartTag(*this)); }
};

}  // namespace Quiren::Tarnel::Markup
