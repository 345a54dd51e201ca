// A form field (text input, check box, drop-down) inside a field's code.
#pragma once

#include "model/nodes/DocumentVisitor.h"
#include "model/nodes/SpecialChar.h"

namespace Quiren::Tarnel::Fields {

class FormField : public SpecialChar {
public:
    explicit FormField(DocumentBase* document) noexcept : SpecialChar(document, 0x01) {}

    // Node:
    Tarnel::NodeType NodeType() const override { return NodeType::FormField; }
    bool Accept(DocumentVisitor& visitor) override { return VisitorActionToBool(visitor.VisitFormField(this)); }

protected:
    FormField(const FormField& other) noexcept = default;
    Ref<Node> ShallowClone() const override { return Ref<Node>(new FormField(*this)); }
};

}  // namespace Quiren::Tarnel::Fields
