// A value of the formula evaluator, the result of a field argument or expression.
//
// FIXME: stand-in until the formula evaluator: the value's text only, no conversions or formatting.
#pragma once

#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren::Tarnel::Fields::Expressions {

class Constant : public Object {
public:
    // The value as text.
    [[nodiscard]] virtual String ValueString() const = 0;
};

}  // namespace Quiren::Tarnel::Fields::Expressions
