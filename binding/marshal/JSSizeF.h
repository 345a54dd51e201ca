// A JavaScript-facing stand-in for a platform float size: values are stored as given, without checks
// (negative sizes stay negative). Every instance is a new object.
#pragma once

#include <cstdint>

#include "base/core/Object.h"

namespace Quiren::Tarnel {

class JSSizeF : public Object {
public:
    JSSizeF(float width, float height) noexcept : width_(width), height_(height) {}

    [[nodiscard]] float Width() const noexcept { return width_; }
    [[nodiscard]] float Height() const noexcept { return height_; }
    void SetWidth(float value) noexcept { width_ = value; }
    void SetHeight(float value) noexcept { height_ = value; }

private:
    float width_ = 0;
    float height_ = 0;
};

}  // namespace Quiren::Tarnel
