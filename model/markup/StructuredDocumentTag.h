// A content control; it stands at the level its markup level names and accepts what that level allows.
#pragma once

#include "model/nodes/CompositeNode.h"
#include "model/nodes/IMarkupNode.h"
#include "model/nodes/NodeClass.h"
#include "model/nodes/NodeUtil.h"

namespace Quiren::Tarnel::Markup {

class StructuredDocumentTag
    : public CompositeNodeOf<StructuredDocumentTag, CompositeNode, NodeType::StructuredDocumentTag,
                             &DocumentVisitor::VisitStructuredDocumentTagStart,
                             &DocumentVisitor::VisitStructuredDocumentTagEnd>,
      public IMarkupNode {
public:
    StructuredDocumentTag(DocumentBase* document, MarkupLevel level) noexcept
        : CompositeNodeOf(document), level_(level) {}
    // CompositeNode:
    bool CanInsert(const Node* newChild) const override {
        return NodeUtil::CanInsertIntoMarkupNode(this, newChild);
    }
    // IMarkupNode:
    [[nodiscard]] MarkupLevel Level() const override { return level_; }
    // Made block-level when the content read inside an inline control holds paragraphs.
    void SetLevel(MarkupLevel value) noexcept { level_ = value; }

    // The control's identifier, 0 while it has none; the end of a ranged control names it.
    [[nodiscard]] int32_t Id() const noexcept { return id_; }
    void SetId(int32_t value) noexcept { id_ = value; }
    // Gives the control a fresh random identifier when it has none.
    void UpdateId();

    // Repairs the content so that its last child suits the tag's level, before a caller looks
    // at that last child.
    // FIXME: does nothing until content controls carry their content rules.
    void EnsureCorrectLastChild() noexcept {}

protected:
    StructuredDocumentTag(const StructuredDocumentTag& other) noexcept = default;
    friend CompositeNodeOf;

private:
    MarkupLevel level_;
    int32_t id_ = 0;
};

}  // namespace Quiren::Tarnel::Markup
