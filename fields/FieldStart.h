// The start of a field (U+0013).
#pragma once

#include "fields/FieldChar.h"
#include "model/nodes/DocumentVisitor.h"

namespace Quiren::Tarnel::Fields {

class FieldStart : public FieldChar {
public:
    explicit FieldStart(DocumentBase* document) noexcept : FieldChar(document, 0x13) {}

    // Node:
    Tarnel::NodeType NodeType() const override { return NodeType::FieldStart; }
    bool Accept(DocumentVisitor& visitor) override { return VisitorActionToBool(visitor.VisitFieldStart(this)); }

protected:
    FieldStart(const FieldStart& other) noexcept = default;
    Ref<Node> ShallowClone() const override { return Ref<Node>(new FieldStart(*this)); }
};

}  // namespace Quiren::Tarnel::Fields
