// A form field (text input, check box, drop-down) inside a field's code.
#pragma once

#include "model/nodes/NodeClass.h"
#include "model/nodes/SpecialChar.h"

namespace Quiren::Tarnel::Fields {

class FormField
    : public LeafNodeOf<FormField, SpecialChar, NodeType::FormField, &DocumentVisitor::VisitFormField> {
public:
    explicit FormField(DocumentBase* document) noexcept : LeafNodeOf(document, 0x01) {}

protected:
    FormField(const FormField& other) noexcept = default;
    friend LeafNodeOf;
};

}  // namespace Quiren::Tarnel::Fields
