// The properties of a form field, read ahead of the field they belong to.
//
// FIXME: stand-in; the form-field readers give it its other members (name, type, entry and exit
// macros, help texts, the text input's and the drop-down's own settings).
#pragma once

#include "base/core/Object.h"

namespace Quiren::Tarnel::Fields {

class FormFieldPr : public Object {
public:
    // Whether a check box is checked when the form is reset.
    [[nodiscard]] bool CheckBoxDefault() const noexcept { return checkBoxDefault_; }
    void SetCheckBoxDefault(bool value) noexcept { checkBoxDefault_ = value; }
    [[nodiscard]] Ref<FormFieldPr> Clone() const {
        Ref<FormFieldPr> copy = MakeRef<FormFieldPr>();
        copy->checkBoxDefault_ = checkBoxDefault_;
        return copy;
    }

private:
    bool checkBoxDefault_ = false;
};

}  // namespace Quiren::Tarnel::Fields
