// The base of the stories of a section (the body, headers and footers): block-level content.
#pragma once

#include "model/nodes/CompositeNode.h"
#include "model/nodes/NodeUtil.h"
#include "model/nodes/StoryType.h"

namespace Quiren::Tarnel {

class Story : public CompositeNode {
public:
    [[nodiscard]] virtual Tarnel::StoryType StoryType() const = 0;

    // CompositeNode:
    bool CanInsert(const Node* newChild) const override { return NodeUtil::IsBlockLevelNode(newChild); }

protected:
    explicit Story(DocumentBase* document) noexcept : CompositeNode(document) {}
    Story(const Story& other) noexcept = default;
};

}  // namespace Quiren::Tarnel
