// A JavaScript-facing stand-in for a platform float rectangle: values are stored as given, without checks
// (negative sizes stay negative). Every instance is a new object.
#pragma once

#include <cstdint>

#include "base/core/Object.h"

namespace Quiren::Tarnel {

class JSRectangleF : public Object {
public:
    JSRectangleF(float x, float y, float width, float height) noexcept
        : x_(x), y_(y), width_(width), height_(height) {}

    [[nodiscard]] float X() const noexcept { return x_; }
    [[nodiscard]] float Y() const noexcept { return y_; }
    [[nodiscard]] float Width() const noexcept { return width_; }
    [[nodiscard]] float Height() const noexcept { return height_; }

private:
    float x_ = 0;
    float y_ = 0;
    float width_ = 0;
    float height_ = 0;
};

}  // namespace Quiren::Tarnel
