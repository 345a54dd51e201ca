// A link to a subdocument of a master document; it has no text. A leaf; its payload comes with its own
// class's work.
#pragma once

#include "model/nodes/Node.h"
#include "model/nodes/NodeClass.h"

namespace Quiren::Tarnel {

class SubDocument
    : public LeafNodeOf<SubDocument, Node, NodeType::SubDocument, &DocumentVisitor::VisitSubDocument> {
public:
    explicit SubDocument(DocumentBase* document) noexcept : LeafNodeOf(document) {}

protected:
    SubDocument(const SubDocument& other) noexcept = default;
    friend LeafNodeOf;
};

}  // namespace Quiren::Tarnel
