// The base of the stories that stand inline in a paragraph (comments, footnotes and endnotes):
// block-level content.
#pragma once

#include "model/nodes/CompositeNode.h"
#include "model/nodes/NodeUtil.h"

namespace Quiren::Tarnel {

class InlineStory : public CompositeNode {
public:
    // CompositeNode:
    bool CanInsert(const Node* newChild) const override { return NodeUtil::IsBlockLevelNode(newChild); }

protected:
    explicit InlineStory(DocumentBase* document) noexcept : CompositeNode(document) {}
    InlineStory(const InlineStory& other) noexcept = default;
};

}  // namespace Quiren::Tarnel
