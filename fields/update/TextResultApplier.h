// Writes a plain text as a field's result with a document builder, in the formatting of the
// field code's first visible run.
//
// FIXME: stand-in until result formatting and the field text helper: one plain text, written by
// the builder (a paragraph break in it starts a new paragraph); no rich text, no bidi handling.
#pragma once

#include "base/core/String.h"
#include "fields/core/FieldResultApplier.h"

namespace Quiren::Tarnel::Fields {

class TextResultApplier : public FieldResultApplier {
public:
    // `field` is borrowed for the applier's life.
    TextResultApplier(Fields::Field* field, String text) noexcept
        : FieldResultApplier(field), text_(std::move(text)) {}

protected:
    // FieldResultApplier:
    void ApplyResultCore() override;

private:
    String text_;
};

}  // namespace Quiren::Tarnel::Fields
