// A text value of the formula evaluator.
#pragma once

#include "fields/expressions/Constant.h"

namespace Quiren::Tarnel::Fields::Expressions {

class StringConstant : public Constant {
public:
    // Null is kept as the empty text.
    explicit StringConstant(String value) : value_(value.IsNull() ? String(u"") : std::move(value)) {}

    // Constant:
    [[nodiscard]] String ValueString() const override { return value_; }

private:
    String value_;
};

}  // namespace Quiren::Tarnel::Fields::Expressions
