// The bytes of a narrow string, for tests that build binary fixtures from text.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "base/core/Array.h"

namespace Quiren::Testing {

inline ByteArray BytesOf(const std::string& text) {
    return ByteArray(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace Quiren::Testing
