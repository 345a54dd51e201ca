// The properties of a form field (text input, check box, drop-down), read ahead of the field they
// belong to and owned by its form-field node. Texts are cut to their limits (in UTF-16 units, never
// splitting a surrogate pair); null texts are refused with ArgumentNullException ("value").
//
// FIXME: plain members with the record's defaults rather than an integer-keyed attribute
// collection; the "has" tests keep the same meaning (set by a reader, a setter or a clone).
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "base/core/String.h"
#include "fields/reference/DropDownItemCollection.h"
#include "fields/reference/TextFormFieldType.h"

namespace Quiren::Tarnel::Fields {

class FormFieldPr : public Object {
public:
    // Length limits of the texts, in UTF-16 code units: what the binary format's form-field data
    // holds for each.
    static constexpr int32_t kMaxMacroLength = 32;
    static constexpr int32_t kMaxHelpTextLength = 255;
    static constexpr int32_t kMaxNameLength = 20;
    static constexpr int32_t kMaxStatusTextLength = 138;
    static constexpr int32_t kMaxTextInputDefaultLength = 255;
    static constexpr int32_t kMaxTextInputFormatLength = 64;

    FormFieldPr() : items_(MakeRef<DropDownItemCollection>()) {}

    // The text itself when at most `limit` units long, else its first `limit` units (one fewer
    // when the cut would split a surrogate pair, which no writer can store).
    [[nodiscard]] static String Truncate(const String& text, int32_t limit);

    [[nodiscard]] const String& Name() const noexcept { return v_.name; }
    void SetName(const String& value) { v_.name = Checked(value, kMaxNameLength); }
    [[nodiscard]] bool Enabled() const noexcept { return v_.enabled; }
    void SetEnabled(bool value) noexcept { v_.enabled = value; }
    [[nodiscard]] bool CalcOnExit() const noexcept { return v_.calcOnExit; }
    void SetCalcOnExit(bool value) noexcept { v_.calcOnExit = value; }
    [[nodiscard]] const String& EntryMacro() const noexcept { return v_.entryMacro; }
    void SetEntryMacro(const String& value) { v_.entryMacro = Checked(value, kMaxMacroLength); }
    [[nodiscard]] const String& ExitMacro() const noexcept { return v_.exitMacro; }
    void SetExitMacro(const String& value) { v_.exitMacro = Checked(value, kMaxMacroLength); }
    // The help and status texts are the field's own text, or else the name of an AutoText entry.
    [[nodiscard]] bool OwnHelpText() const noexcept { return v_.ownHelpText; }
    void SetOwnHelpText(bool value) noexcept { v_.ownHelpText = value; }
    [[nodiscard]] const String& HelpText() const noexcept { return v_.helpText; }
    void SetHelpText(const String& value) { v_.helpText = Checked(value, kMaxHelpTextLength); }
    [[nodiscard]] bool OwnStatusText() const noexcept { return v_.ownStatusText; }
    void SetOwnStatusText(bool value) noexcept { v_.ownStatusText = value; }
    [[nodiscard]] const String& StatusText() const noexcept { return v_.statusText; }
    void SetStatusText(const String& value) { v_.statusText = Checked(value, kMaxStatusTextLength); }

    [[nodiscard]] TextFormFieldType TextInputType() const noexcept { return v_.textInputType; }
    void SetTextInputType(TextFormFieldType value) noexcept { v_.textInputType = value; }
    [[nodiscard]] const String& TextInputDefault() const noexcept { return v_.textInputDefault; }
    void SetTextInputDefault(const String& value) {
        v_.textInputDefault = Checked(value, kMaxTextInputDefaultLength);
    }
    // 0 or less: no limit.
    [[nodiscard]] int32_t TextInputMaxLength() const noexcept { return v_.textInputMaxLength; }
    void SetTextInputMaxLength(int32_t value) noexcept { v_.textInputMaxLength = value; }
    [[nodiscard]] const String& TextInputFormat() const noexcept { return v_.textInputFormat; }
    void SetTextInputFormat(const String& value) {
        v_.textInputFormat = Checked(value, kMaxTextInputFormatLength);
    }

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
    // The items in the order the drop-down shows them; never null.
    [[nodiscard]] DropDownItemCollection& DropDownItems() noexcept { return *items_; }
    [[nodiscard]] const DropDownItemCollection& DropDownItems() const noexcept { return *items_; }

    // A copy with its own item list.
    [[nodiscard]] Ref<FormFieldPr> Clone() const {
        Ref<FormFieldPr> copy = MakeRef<FormFieldPr>();
        copy->v_ = v_;
        copy->items_ = items_->Clone();
        return copy;
    }

private:
    // ArgumentNullException ("value") for null, else the text cut to the limit.
    static String Checked(const String& value, int32_t limit);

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
    };
    Values v_;
    Ref<DropDownItemCollection> items_;
};

}  // namespace Quiren::Tarnel::Fields
