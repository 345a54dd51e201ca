// A footnote or endnote separator story: a System node kept by the document (not in its tree)
// whose children are the separator's paragraphs. It accepts anything and is walked without
// start or end visits.
#pragma once

#include "model/nodes/CompositeNode.h"

namespace Quiren::Tarnel::Notes {

class FootnoteSeparator : public CompositeNode {
public:
    explicit FootnoteSeparator(DocumentBase* document) noexcept : CompositeNode(document) {
        standardAccept_ = false;
    }

    // Node:
    Tarnel::NodeType NodeType() const override { return NodeType::System; }
    bool Accept(DocumentVisitor& visitor) override { return AcceptChildren(visitor); }
    // CompositeNode:
    VisitorAction AcceptStart(DocumentVisitor&) override { return VisitorAction::Continue; }
    VisitorAction AcceptEnd(DocumentVisitor&) override { return VisitorAction::Continue; }

protected:
    FootnoteSeparator(const FootnoteSeparator& other) noexcept = default;
    Ref<Node> ShallowClone() const override { return Ref<Node>(new FootnoteSeparator(*this)); }
};

}  // namespace Quiren::Tarnel::Notes
