// What updating one field asks to be done with its result.
//
// FIXME: stand-in until the field update engine: a plain record of the action's kind and text;
// nothing performs it yet.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel::Fields {

class FieldUpdateAction : public Object {
public:
    enum class Kind : int32_t {
        // The current result stays.
        DoNothing = 0,
        // The result becomes `Text`.
        ApplyResult = 1,
        // The result becomes the error message `Text`.
        InsertErrorMessage = 2,
    };

    FieldUpdateAction(Kind kind, String text) : kind_(kind), text_(std::move(text)) {}

    [[nodiscard]] Kind ActionKind() const noexcept { return kind_; }
    [[nodiscard]] const String& Text() const noexcept { return text_; }

private:
    Kind kind_ = Kind::DoNothing;
    String text_;
};

}  // namespace Quiren::Tarnel::Fields
