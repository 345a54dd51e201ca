// A form field (text input, check box, drop-down) inside a field's code; it owns the form-field
// properties, and a copy of the node gets its own copy of them.
//
// FIXME: stand-in until the form-field node: the properties read through; no field lookup, value
// as text, renaming or setters yet.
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

    [[nodiscard]] String Name() const { return formFieldPr_->Name(); }
    [[nodiscard]] bool Enabled() const noexcept { return formFieldPr_->Enabled(); }
    [[nodiscard]] bool CalculateOnExit() const noexcept { return formFieldPr_->CalcOnExit(); }
    [[nodiscard]] String EntryMacro() const { return formFieldPr_->EntryMacro(); }
    [[nodiscard]] String ExitMacro() const { return formFieldPr_->ExitMacro(); }
    [[nodiscard]] bool OwnHelp() const noexcept { return formFieldPr_->OwnHelpText(); }
    [[nodiscard]] String HelpText() const { return formFieldPr_->HelpText(); }
    [[nodiscard]] bool OwnStatus() const noexcept { return formFieldPr_->OwnStatusText(); }
    [[nodiscard]] String StatusText() const { return formFieldPr_->StatusText(); }
    [[nodiscard]] TextFormFieldType TextInputType() const noexcept { return formFieldPr_->TextInputType(); }
    [[nodiscard]] String TextInputDefault() const { return formFieldPr_->TextInputDefault(); }
    [[nodiscard]] String TextInputFormat() const { return formFieldPr_->TextInputFormat(); }
    [[nodiscard]] int32_t MaxLength() const noexcept { return formFieldPr_->TextInputMaxLength(); }

protected:
    FormField(const FormField& other) : LeafNodeOf(other), formFieldPr_(other.formFieldPr_->Clone()) {}
    friend LeafNodeOf;

private:
    Ref<Fields::FormFieldPr> formFieldPr_;
};

}  // namespace Quiren::Tarnel::Fields
