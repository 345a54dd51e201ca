// Base64 text (standard alphabet, "=" padding) of a byte range, handed out in lines of 76
// characters, the last one shorter.
#pragma once

#include <cstdint>
#include <span>

#include "base/core/Array.h"
#include "base/core/String.h"

namespace Quiren::Xml {

class Base64Splitter {
public:
    static constexpr int32_t kLineLength = 76;

    // The range must lie inside the array: the argument-out-of-range error otherwise.
    Base64Splitter(const Array<uint8_t>& bytes, int32_t offset, int32_t count);
    explicit Base64Splitter(std::span<const uint8_t> bytes);

    // The next min(76, characters left) characters.
    [[nodiscard]] String GetNext();
    [[nodiscard]] bool IsEof() const noexcept { return position_ >= text_.Length(); }

    // Every line of the whole array, each followed by the separator (the last one too); an empty
    // array gives the separator alone.
    [[nodiscard]] static String Convert(const Array<uint8_t>& bytes, const String& separator);
    // Standard base64 of the bytes, without line breaks.
    [[nodiscard]] static String Encode(std::span<const uint8_t> bytes);

private:
    String text_;
    int32_t position_ = 0;
};

}  // namespace Quiren::Xml
