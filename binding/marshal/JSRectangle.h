// A JavaScript-facing stand-in for a platform integer rectangle: values stored as given.
#pragma once

#include <cstdint>

#include "base/core/Object.h"
#include "binding/marshal/JSPoint.h"

namespace Quiren::Tarnel {

class JSRectangle : public Object {
public:
    JSRectangle(int32_t x, int32_t y, int32_t width, int32_t height) noexcept
        : x_(x), y_(y), width_(width), height_(height) {}

    [[nodiscard]] int32_t X() const noexcept { return x_; }
    [[nodiscard]] int32_t Y() const noexcept { return y_; }
    [[nodiscard]] int32_t Width() const noexcept { return width_; }
    [[nodiscard]] int32_t Height() const noexcept { return height_; }
    // x <= point.X < x + width and y <= point.Y < y + height; the right and bottom edges are
    // outside, and an empty or negative size contains nothing. A null point raises the
    // argument-null error "point".
    [[nodiscard]] bool Contains(const JSPoint* point) const;

private:
    int32_t x_ = 0;
    int32_t y_ = 0;
    int32_t width_ = 0;
    int32_t height_ = 0;
};

}  // namespace Quiren::Tarnel
