// Helpers shared by the readers and writers of the settings-level markup (mail merge, frameset).
#pragma once

#include <cstdint>

#include "base/core/String.h"

namespace Quiren::Tarnel::WordML {

// The model's texts are never null: a missing value reads as "".
inline String TextOrEmpty(const String& text) {
    return text.IsNull() ? String(u"") : text;
}

// How a frameset's size counts.
namespace FramesetSize {
constexpr int32_t kAbsolute = 1;
constexpr int32_t kPercent = 2;
constexpr int32_t kRelative = 3;
}  // namespace FramesetSize

}  // namespace Quiren::Tarnel::WordML
