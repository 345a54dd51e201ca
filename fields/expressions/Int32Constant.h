// An integer value of the formula evaluator (a page number the layout computed, say).
#pragma once

#include <cstdint>

#include "fields/expressions/Constant.h"

namespace Quiren::Tarnel::Fields::Expressions {

class Int32Constant : public Constant {
public:
    explicit Int32Constant(int32_t value) noexcept : value_(value) {}

    [[nodiscard]] int32_t Value() const noexcept { return value_; }
    // Constant: the invariant decimal form.
    [[nodiscard]] String ValueString() const override;

private:
    int32_t value_ = 0;
};

}  // namespace Quiren::Tarnel::Fields::Expressions
