// The start marker of a content control's bounds: an internal System node that is not visited.
#pragma once

#include "model/nodes/DocumentVisitor.h"
#include "model/nodes/ISdtMarkerNode.h"
#include "model/nodes/Node.h"

namespace Quiren::Tarnel::Markup {

class SdtMarkerStart : public Node, public ISdtMarkerNode {
public:
    explicit SdtMarkerStart(DocumentBase* document) noexcept : Node(document) {}

    // Node:
    Tarnel::NodeType NodeType() const override { return NodeType::System; }
    bool Accept(DocumentVisitor&) override { return true; }

protected:
    SdtMarkerStart(const SdtMarkerStart& other) noexcept = default;
    Ref<Node> ShallowClone() const override { return Ref<Node>(new SdtMarkerStart(*this)); }
};

}  // namespace Quiren::Tarnel::Markup
