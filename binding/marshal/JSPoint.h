// A JavaScript-facing stand-in for a platform integer point: values are stored as given, without checks
// (negative sizes stay negative). Every instance is a new object.
#pragma once

#include <cstdint>

#include "base/core/Object.h"

namespace Quiren::Tarnel {

class JSPoint : public Object {
public:
    JSPoint(int32_t x, int32_t y) noexcept : x_(x), y_(y) {}

    [[nodiscard]] int32_t X() const noexcept { return x_; }
    [[nodiscard]] int32_t Y() const noexcept { return y_; }

private:
    int32_t x_ = 0;
    int32_t y_ = 0;
};

}  // namespace Quiren::Tarnel
