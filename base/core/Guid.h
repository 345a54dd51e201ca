// `Guid`: a 128-bit identifier, a plain 16-byte value.
//
// The bytes are kept in the order of the text form (the first three fields most significant byte
// first). `ToByteArray` and the byte-span constructor use the mixed-endian layout that binary
// files store (the first three fields least significant byte first).
//
// Text forms: "N" 32 digits, "D" 8-4-4-4-12 with hyphens (the default), "B" the same in braces,
// "P" in parentheses; lower-case digits unless upper case is asked for. `Parse` accepts any of the
// four, in either case, with surrounding white space; anything else raises the format error
// "Unrecognized Guid format.".
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string_view>

#include "base/core/Array.h"
#include "base/core/String.h"

namespace Quiren {

enum class GuidCase { Lower, Upper };

class Guid {
public:
    // Empty (all zero).
    constexpr Guid() noexcept = default;
    // The mixed-endian layout of binary files; not 16 bytes raises the argument error "Byte array
    // for Guid must be exactly 16 bytes long." naming "b".
    explicit Guid(std::span<const uint8_t> bytes);
    constexpr Guid(uint32_t a, uint16_t b, uint16_t c, uint8_t d, uint8_t e, uint8_t f, uint8_t g, uint8_t h,
                   uint8_t i, uint8_t j, uint8_t k) noexcept
        : bytes_{static_cast<uint8_t>(a >> 24),
                 static_cast<uint8_t>(a >> 16),
                 static_cast<uint8_t>(a >> 8),
                 static_cast<uint8_t>(a),
                 static_cast<uint8_t>(b >> 8),
                 static_cast<uint8_t>(b),
                 static_cast<uint8_t>(c >> 8),
                 static_cast<uint8_t>(c),
                 d,
                 e,
                 f,
                 g,
                 h,
                 i,
                 j,
                 k} {}

    static constexpr Guid Empty() noexcept { return Guid(); }
    // A random version-4 GUID from the system's secure generator.
    static Guid NewGuid();
    // Null raises the argument-null error naming "input".
    static Guid Parse(const String& input);
    [[nodiscard]] static bool TryParse(std::u16string_view input, Guid& result) noexcept;

    // Bytes in text order (the order of the hexadecimal digits).
    [[nodiscard]] const std::array<uint8_t, 16>& Bytes() const noexcept { return bytes_; }
    // The mixed-endian layout of binary files.
    [[nodiscard]] ByteArray ToByteArray() const;
    // `format` is one of N, D, B, P in either case; another raises the format error.
    [[nodiscard]] String ToString(char16_t format = u'D', GuidCase letterCase = GuidCase::Lower) const;

    friend constexpr bool operator==(const Guid& a, const Guid& b) noexcept = default;
    friend constexpr auto operator<=>(const Guid& a, const Guid& b) noexcept = default;
    [[nodiscard]] int32_t GetHashCode() const noexcept;

private:
    std::array<uint8_t, 16> bytes_{};
};

void PrintTo(const Guid& value, std::ostream* os);

}  // namespace Quiren

template <>
struct std::hash<Quiren::Guid> {
    size_t operator()(const Quiren::Guid& g) const noexcept { return static_cast<uint32_t>(g.GetHashCode()); }
};
