// The column information that bookmark, editable-range and move-range starts keep in one 32-bit
// word: bits 0-6 the first column, bits 8-14 the last column plus one, bit 15 "is a column range".
// Setting either column marks the range as a column range and leaves the other bits alone.
#pragma once

#include <cstdint>

namespace Quiren::Tarnel::ColumnFlags {

inline constexpr int32_t kIsColumn = 0x8000;

[[nodiscard]] constexpr bool IsColumn(int32_t flags) noexcept {
    return (flags & kIsColumn) != 0;
}
[[nodiscard]] constexpr int32_t FirstColumn(int32_t flags) noexcept {
    return flags & 0x7F;
}
[[nodiscard]] constexpr int32_t LastColumn(int32_t flags) noexcept {
    return ((flags >> 8) & 0x7F) - 1;
}
[[nodiscard]] constexpr int32_t WithFirstColumn(int32_t flags, int32_t value) noexcept {
    return (flags & ~0x7F) | (value & 0x7F) | kIsColumn;
}
// The stored value wraps within 7 bits: 200 is stored as 201 & 0x7F = 73 and reads back as 72.
[[nodiscard]] constexpr int32_t WithLastColumn(int32_t flags, int32_t value) noexcept {
    const auto stored = static_cast<int32_t>((static_cast<uint32_t>(value) + 1u) & 0x7Fu);
    return (flags & ~0x7F00) | (stored << 8) | kIsColumn;
}

}  // namespace Quiren::Tarnel::ColumnFlags
