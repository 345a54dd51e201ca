// A form field (text input, check box, drop-down) inside a field's code; it owns the form-field
// properties, and a copy of the node gets its own copy of them.
#pragma once

#include "fields/FormFieldPr.h"
#include "model/nodes/NodeClass.h"
#include "model/nodes/SpecialChar.h"

namespace Quiren::Tarnel::Fields {

class FormField
    : public LeafNodeOf<FormField, SpecialChar, NodeType::FormField, &DocumentVisitor::VisitFormField> {
public:
    explicit FormField(DocumentBase* document)
        : LeafNodeOf(document, 0x01), formFieldPr_(MakeRef<Fields::FormFieldPr>()) {}
    // ArgumentNullException ("formFieldPr", "runPr") for null.
    FormField(DocumentBase* document, Ref<Fields::FormFieldPr> formFieldPr, Ref<Tarnel::RunPr> runPr);

    [[nodiscard]] Fields::FormFieldPr* FormFieldPr() const noexcept { return formFieldPr_.Get(); }

protected:
    FormField(const FormField& other) : LeafNodeOf(other), formFieldPr_(other.formFieldPr_->Clone()) {}
    friend LeafNodeOf;

private:
    Ref<Fields::FormFieldPr> formFieldPr_;
};

}  // namespace Quiren::Tarnel::Fields
