// A link to a subdocument of a master document; it has no text. A leaf; its payload comes with its own class's work.
#pragma once

#include "model/nodes/DocumentVisitor.h"
#include "model/nodes/Node.h"

namespace Quiren::Tarnel {

class SubDocument : public Node {
public:
    explicit SubDocument(DocumentBase* document) noexcept : Node(document) {}

    // Node:
    Tarnel::NodeType NodeType() const override { return NodeType::SubDocument; }
    bool Accept(DocumentVisitor& visitor) override { return VisitorActionToBool(visitor.VisitSubDocument(this)); }

protected:
    SubDocument(const SubDocument& other) noexcept = default;
    Ref<Node> ShallowClone() const override { return Ref<Node>(new SubDocument(*this)); }
};

}  // namespace Quiren::Tarnel
