// The end of a field (U+0015).
#pragma once

#include "fields/FieldChar.h"
#include "model/nodes/DocumentVisitor.h"

namespace Quiren::Tarnel::Fields {

class FieldEnd : public FieldChar {
public:
    explicit FieldEnd(DocumentBase* document) noexcept : FieldChar(document, 0x15) {}

    // Node:
    Tarnel::NodeType NodeType() const override { return NodeType::FieldEnd; }
    bool Accept(DocumentVisitor& visitor) override { return VisitorActionToBool(visitor.VisitFieldEnd(this)); }

protected:
    FieldEnd(const FieldEnd& other) noexcept = default;
    Ref<Node> ShallowClone() const override { return Ref<Node>(new FieldEnd(*this)); }
};

}  // namespace Quiren::Tarnel::Fields
