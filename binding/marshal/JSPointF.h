// A JavaScript-facing stand-in for a platform float point: values are stored as given, without checks
// (negative sizes stay negative). Every instance is a new object.
#pragma once

#include <cstdint>

#include "base/core/Object.h"

namespace Quiren::Tarnel {

class JSPointF : public Object {
public:
    JSPointF(float x, float y) noexcept : x_(x), y_(y) {}

    [[nodiscard]] float X() const noexcept { return x_; }
    [[nodiscard]] float Y() const noexcept { return y_; }

private:
    float x_ = 0;
    float y_ = 0;
};

}  // namespace Quiren::Tarnel
