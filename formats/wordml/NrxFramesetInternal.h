// How a frameset's size counts, shared by the frameset reader and writer.
#pragma once

#include <cstdint>

namespace Quiren::Tarnel::WordML::FramesetSize {

constexpr int32_t kAbsolute = 1;
constexpr int32_t kPercent = 2;
constexpr int32_t kRelative = 3;

}  // namespace Quiren::Tarnel::WordML::FramesetSize
