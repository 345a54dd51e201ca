// The separator between a field's code and its result (U+0014).
#pragma once

#include "fields/FieldChar.h"
#include "model/nodes/DocumentVisitor.h"

namespace Quiren::Tarnel::Fields {

class FieldSeparator : public FieldChar {
public:
    explicit FieldSeparator(DocumentBase* document) noexcept : FieldChar(document, 0x14) {}

    // Node:
    Tarnel::NodeType NodeType() const override { return NodeType::FieldSeparator; }
    bool Accept(DocumentVisitor& visitor) override { return VisitorActionToBool(visitor.VisitFieldSeparator(this)); }

protected:
    FieldSeparator(const FieldSeparator& other) noexcept = default;
    Ref<Node> ShallowClone() const override { return Ref<Node>(new FieldSeparator(*this)); }
};

}  // namespace Quiren::Tarnel::Fields
