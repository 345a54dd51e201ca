// A smart tag around inline content.
#pragma once

#include "model/nodes/CompositeNode.h"
#include "model/nodes/IMarkupNode.h"
#include "model/nodes/NodeClass.h"
#include "model/nodes/NodeUtil.h"

namespace Quiren::Tarnel::Markup {

class SmartTag
    : public CompositeNodeOf<SmartTag, CompositeNode, NodeType::SmartTag,
                             &DocumentVisitor::VisitSmartTagStart, &DocumentVisitor::VisitSmartTagEnd>,
      public IMarkupNode {
public:
    explicit SmartTag(DocumentBase* document) noexcept : CompositeNodeOf(document) {}
    // CompositeNode:
    bool CanInsert(const Node* newChild) const override { return NodeUtil::IsInlineLevelNode(newChild); }
    // IMarkupNode:
    [[nodiscard]] MarkupLevel Level() const override { return MarkupLevel::Inline; }

protected:
    SmartTag(const SmartTag& other) noexcept = default;
    friend CompositeNodeOf;
};

}  // namespace Quiren::Tarnel::Markup
