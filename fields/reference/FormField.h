// A legacy form field (text input, check box, drop-down): the node inside a FORMTEXT,
// FORMCHECKBOX or FORMDROPDOWN field's code that owns the form-field properties and is the form
// field's public face. A copy of the node gets its own copy of the properties.
#pragma once

#include <cstdint>

#include "base/core/DateTime.h"
#include "fields/core/FieldStart.h"
#include "fields/reference/FormFieldPr.h"
#include "model/nodes/NodeClass.h"
#include "model/nodes/SpecialChar.h"

namespace Quiren::Tarnel {
class BookmarkStart;
}

namespace Quiren::Tarnel::Fields {

class Field;

#define QUIREN_FORM_FIELD_TYPE(X) X(TextInput, 0) X(CheckBox, 1) X(DropDown, 2) X(Unknown, 255)
QUIREN_ENUM(FormFieldType, QUIREN_FORM_FIELD_TYPE)

class FormFieldTypeHelper {
public:
    FormFieldTypeHelper() = delete;
    // "TEXTINPUT", "CHECKBOX", "DROPDOWN"; ArgumentOutOfRangeException ("enumValue") otherwise.
    [[nodiscard]] static String ToUpperString(FormFieldType type);
};

class FormField
    : public LeafNodeOf<FormField, SpecialChar, NodeType::FormField, &DocumentVisitor::VisitFormField> {
public:
    // What an empty text input shows: five EN SPACEs; Result reports it as the empty text.
    static constexpr std::u16string_view kTextInputPlaceholder = u"\u2002\u2002\u2002\u2002\u2002";

    explicit FormField(DocumentBase* document)
        : LeafNodeOf(document, 0x01), formFieldPr_(MakeRef<Fields::FormFieldPr>()) {}
    // ArgumentNullException ("formFieldPr", "runPr") for null.
    FormField(DocumentBase* document, Ref<Fields::FormFieldPr> formFieldPr, Ref<Tarnel::RunPr> runPr);

    [[nodiscard]] Fields::FormFieldPr* FormFieldPr() const noexcept { return formFieldPr_.Get(); }
    // ArgumentNullException ("value") for null.
    void SetFormFieldPr(Ref<Fields::FormFieldPr> value);

    // The field whose code holds the node, or null; found by a walk backwards, its start cached.
    [[nodiscard]] Ref<Fields::Field> Field();
    // The containing field's type; FieldNone without one.
    [[nodiscard]] FieldType Type();
    // InvalidOperationException "Unknown form field type." outside a form field type.
    [[nodiscard]] Fields::FormFieldType FormFieldType();

    [[nodiscard]] String Name() const { return formFieldPr_->Name(); }
    // Cut to 20 units; the form field's bookmark takes the new name. ArgumentNullException
    // ("value") for null.
    void SetName(const String& value);
    // Text input: the result text ("" for the placeholder); check box: "1" or "0"; drop-down: the
    // selected item. InvalidOperationException "Unknown form field type." otherwise.
    [[nodiscard]] String Result();
    // Text input: the new result (null: the default text) in the old result's first run's
    // formatting; check box: a decimal integer, non-zero checks (FormatException when the text is
    // no integer); drop-down: the item to select. ArgumentNullException ("value") for a null
    // check-box or drop-down value.
    void SetResult(const String& value);
    // Sets a text input's value as text, cased by its format ("UPPERCASE", "lowercase", "First
    // capital", "Title case"); null restores the default text. InvalidOperationException "The
    // form field is not a text form field." for another kind, "Cannot set the form field value
    // because it is calculated." for a current-date, current-time or calculated input.
    // FIXME: number and date inputs take their value as text as given, until number and date
    // pictures are applied here.
    void SetTextInputValue(const String& value);

    [[nodiscard]] String StatusText() const { return formFieldPr_->StatusText(); }
    void SetStatusText(const String& value) { formFieldPr_->SetStatusText(value); }
    [[nodiscard]] String HelpText() const { return formFieldPr_->HelpText(); }
    void SetHelpText(const String& value) { formFieldPr_->SetHelpText(value); }
    [[nodiscard]] String EntryMacro() const { return formFieldPr_->EntryMacro(); }
    void SetEntryMacro(const String& value) { formFieldPr_->SetEntryMacro(value); }
    [[nodiscard]] String ExitMacro() const { return formFieldPr_->ExitMacro(); }
    void SetExitMacro(const String& value) { formFieldPr_->SetExitMacro(value); }
    [[nodiscard]] String TextInputFormat() const { return formFieldPr_->TextInputFormat(); }
    void SetTextInputFormat(const String& value) { formFieldPr_->SetTextInputFormat(value); }
    [[nodiscard]] bool OwnStatus() const noexcept { return formFieldPr_->OwnStatusText(); }
    void SetOwnStatus(bool value) noexcept { formFieldPr_->SetOwnStatusText(value); }
    [[nodiscard]] bool OwnHelp() const noexcept { return formFieldPr_->OwnHelpText(); }
    void SetOwnHelp(bool value) noexcept { formFieldPr_->SetOwnHelpText(value); }
    [[nodiscard]] bool CalculateOnExit() const noexcept { return formFieldPr_->CalcOnExit(); }
    void SetCalculateOnExit(bool value) noexcept { formFieldPr_->SetCalcOnExit(value); }
    [[nodiscard]] bool Enabled() const noexcept { return formFieldPr_->Enabled(); }
    void SetEnabled(bool value) noexcept { formFieldPr_->SetEnabled(value); }
    [[nodiscard]] TextFormFieldType TextInputType() const noexcept { return formFieldPr_->TextInputType(); }
    void SetTextInputType(TextFormFieldType value) noexcept { formFieldPr_->SetTextInputType(value); }
    [[nodiscard]] String TextInputDefault() const { return formFieldPr_->TextInputDefault(); }
    // Sets the default text; for a calculated input the text becomes a nested field's code just
    // before the node, and the field is updated.
    void SetTextInputDefault(const String& value);
    [[nodiscard]] int32_t MaxLength() const noexcept { return formFieldPr_->TextInputMaxLength(); }
    void SetMaxLength(int32_t value) noexcept { formFieldPr_->SetTextInputMaxLength(value); }

    [[nodiscard]] DropDownItemCollection* DropDownItems() noexcept { return &formFieldPr_->DropDownItems(); }
    // The current selection when one was set, else the default.
    [[nodiscard]] int32_t DropDownSelectedIndex() const noexcept;
    void SetDropDownSelectedIndex(int32_t value) noexcept { formFieldPr_->SetDropDownResult(value); }
    // The selected item; "" for an index outside the items.
    [[nodiscard]] String DropDownValue() const;
    // Selects the first item equal to the text ignoring case; nothing changes when none is.
    void SetDropDownValue(const String& value);

    // The current state when one was set, else the default.
    [[nodiscard]] bool Checked() const noexcept;
    void SetChecked(bool value) noexcept { formFieldPr_->SetCheckBoxChecked(value); }
    [[nodiscard]] bool Default() const noexcept { return formFieldPr_->CheckBoxDefault(); }
    void SetDefault(bool value) noexcept { formFieldPr_->SetCheckBoxDefault(value); }
    [[nodiscard]] bool IsCheckBoxExactSize() const noexcept { return !formFieldPr_->CheckBoxSizeAuto(); }
    void SetIsCheckBoxExactSize(bool value) noexcept { formFieldPr_->SetCheckBoxSizeAuto(!value); }
    // In points; stored in half-points, rounded with halves away from zero.
    [[nodiscard]] double CheckBoxSize() const noexcept {
        return formFieldPr_->CheckBoxSizeHalfPoints() * 0.5;
    }
    void SetCheckBoxSize(double value) noexcept;

    // The bookmark start beside the field start (after it, before it, or before its paragraph when
    // the start opens the paragraph); null without a field or such a start.
    [[nodiscard]] Tarnel::BookmarkStart* BookmarkStart();
    // Removes the field and keeps its bookmark start before where the field was; nothing without
    // a field.
    void RemoveField();

    // IRunAttrSource: the node and every inline node of the field's result.
    void SetRunAttr(int32_t key, AttrValue value) override;

protected:
    FormField(const FormField& other) : LeafNodeOf(other), formFieldPr_(other.formFieldPr_->Clone()) {}
    friend LeafNodeOf;

private:
    [[nodiscard]] FieldStart* FindFieldStart();
    void SetTextInputResult(const String& value);
    // Puts a field with `expression` as its code and an empty result just before the node, after
    // the keyword run, and updates the form field's field.
    void InsertCalculatedExpression(const String& expression);

    Ref<Fields::FormFieldPr> formFieldPr_;
    // The containing field's start as last found; held without pinning the document, never copied.
    NodeOwner<FieldStart> fieldStart_;
};

}  // namespace Quiren::Tarnel::Fields
