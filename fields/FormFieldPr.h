// The properties of a form field (text input, check box, drop-down), read ahead of the field they
// belong to and owned by its form-field node.
//
// FIXME: stand-in until the form-field property record: plain members with the record's defaults;
// no attribute keys, no length limits on the texts, and the drop-down items are a plain list
// (the collection with its item limit comes with the record).
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "fields/TextFormFieldType.h"

namespace Quiren::Tarnel::Fields {

class FormFieldPr : public Object {
public:
    [[nodiscard]] const String& Name() const noexcept { return v_.name; }
    void SetName(const String& value) { v_.name = OrEmpty(value); }
    [[nodiscard]] bool Enabled() const noexcept { return v_.enabled; }
    void SetEnabled(bool value) noexcept { v_.enabled = value; }
    [[nodiscard]] bool CalcOnExit() const noexcept { return v_.calcOnExit; }
    void SetCalcOnExit(bool value) noexcept { v_.calcOnExit = value; }
    [[nodiscard]] const String& EntryMacro() const noexcept { return v_.entryMacro; }
    void SetEntryMacro(const String& value) { v_.entryMacro = OrEmpty(value); }
    [[nodiscard]] const String& ExitMacro() const noexcept { return v_.exitMacro; }
    void SetExitMacro(const String& value) { v_.exitMacro = OrEmpty(value); }
    // The help and status texts are the field's own text, or else the name of an AutoText entry.
    [[nodiscard]] bool OwnHelpText() const noexcept { return v_.ownHelpText; }
    void SetOwnHelpText(bool value) noexcept { v_.ownHelpText = value; }
    [[nodiscard]] const String& HelpText() const noexcept { return v_.helpText; }
    void SetHelpText(const String& value) { v_.helpText = OrEmpty(value); }
    [[nodiscard]] bool OwnStatusText() const noexcept { return v_.ownStatusText; }
    void SetOwnStatusText(bool value) noexcept { v_.ownStatusText = value; }
    [[nodiscard]] const String& StatusText() const noexcept { return v_.statusText; }
    void SetStatusText(const String& value) { v_.statusText = OrEmpty(value); }

    [[nodiscard]] TextFormFieldType TextInputType() const noexcept { return v_.textInputType; }
    void SetTextInputType(TextFormFieldType value) noexcept { v_.textInputType = value; }
    [[nodiscard]] const String& TextInputDefault() const noexcept { return v_.textInputDefault; }
    void SetTextInputDefault(const String& value) { v_.textInputDefault = OrEmpty(value); }
    // 0 or less: no limit.
    [[nodiscard]] int32_t TextInputMaxLength() const noexcept { return v_.textInputMaxLength; }
    void SetTextInputMaxLength(int32_t value) noexcept { v_.textInputMaxLength = value; }
    [[nodiscard]] const String& TextInputFormat() const noexcept { return v_.textInputFormat; }
    void SetTextInputFormat(const String& value) { v_.textInputFormat = OrEmpty(value); }

    // True: the check box takes its size from the font; false: CheckBoxSizeHalfPoints.
    [[nodiscard]] bool CheckBoxSizeAuto() const noexcept { return v_.checkBoxSizeAuto; }
    void SetCheckBoxSizeAuto(bool value) noexcept { v_.checkBoxSizeAuto = value; }
    [[nodiscard]] int32_t CheckBoxSizeHalfPoints() const noexcept { return v_.checkBoxSizeHalfPoints; }
    void SetCheckBoxSizeHalfPoints(int32_t value) noexcept { v_.checkBoxSizeHalfPoints = value; }
    // Whether a check box is checked when the form is reset.
    [[nodiscard]] bool CheckBoxDefault() const noexcept { return v_.checkBoxDefault; }
    void SetCheckBoxDefault(bool value) noexcept { v_.checkBoxDefault = value; }
    [[nodiscard]] bool CheckBoxChecked() const noexcept { return v_.checkBoxChecked; }
    void SetCheckBoxChecked(bool value) noexcept {
        v_.checkBoxChecked = value;
        v_.hasCheckBoxChecked = true;
    }
    // The checked state was set (by a reader or the setter), not taken from the defaults.
    [[nodiscard]] bool HasCheckBoxChecked() const noexcept { return v_.hasCheckBoxChecked; }

    [[nodiscard]] int32_t DropDownDefault() const noexcept { return v_.dropDownDefault; }
    void SetDropDownDefault(int32_t value) noexcept { v_.dropDownDefault = value; }
    [[nodiscard]] int32_t DropDownResult() const noexcept { return v_.dropDownResult; }
    void SetDropDownResult(int32_t value) noexcept {
        v_.dropDownResult = value;
        v_.hasDropDownResult = true;
    }
    [[nodiscard]] bool HasDropDownResult() const noexcept { return v_.hasDropDownResult; }
    // The items in the order the drop-down shows them.
    [[nodiscard]] std::vector<String>& DropDownItems() noexcept { return v_.dropDownItems; }
    [[nodiscard]] const std::vector<String>& DropDownItems() const noexcept { return v_.dropDownItems; }

    // A copy with its own item list.
    [[nodiscard]] Ref<FormFieldPr> Clone() const {
        Ref<FormFieldPr> copy = MakeRef<FormFieldPr>();
        copy->v_ = v_;
        return copy;
    }

private:
    static String OrEmpty(const String& value) { return value.IsNull() ? String(u"") : value; }

    // Object is not copyable, its values are.
    struct Values {
        String name = String(u"");
        bool enabled = true;
        bool calcOnExit = false;
        String entryMacro = String(u"");
        String exitMacro = String(u"");
        bool ownHelpText = false;
        String helpText = String(u"");
        bool ownStatusText = false;
        String statusText = String(u"");
        TextFormFieldType textInputType = TextFormFieldType::Regular;
        String textInputDefault = String(u"");
        int32_t textInputMaxLength = 0;
        String textInputFormat = String(u"");
        bool checkBoxSizeAuto = true;
        int32_t checkBoxSizeHalfPoints = 20;
        bool checkBoxDefault = false;
        bool checkBoxChecked = false;
        bool hasCheckBoxChecked = false;
        int32_t dropDownDefault = 0;
        int32_t dropDownResult = 0;
        bool hasDropDownResult = false;
        std::vector<String> dropDownItems;
    };
    Values v_;
};

}  // namespace Quiren::Tarnel::Fields
