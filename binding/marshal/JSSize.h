// A JavaScript-facing stand-in for a platform integer size: values are stored as given, without checks
// (negative sizes stay negative). Every instance is a new object.
#pragma once

#include <cstdint>

#include "base/core/Object.h"

namespace Quiren::Tarnel {

class JSSize : public Object {
public:
    JSSize(int32_t width, int32_t height) noexcept : width_(width), height_(height) {}

    [[nodiscard]] int32_t Width() const noexcept { return width_; }
    [[nodiscard]] int32_t Height() const noexcept { return height_; }
    void SetWidth(int32_t value) noexcept { width_ = value; }
    void SetHeight(int32_t value) noexcept { height_ = value; }

private:
    int32_t width_ = 0;
    int32_t height_ = 0;
};

}  // namespace Quiren::Tarnel
