// `Decoder`: turns a byte stream in one text encoding into UTF-16, a piece at a time, keeping the
// bytes of a character that is split between two pieces until the next piece arrives.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Quiren {

class Decoder {
public:
    Decoder() = default;
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    virtual ~Decoder() = default;

    // Appends the text of `bytes` to `out`. Malformed or unmapped bytes become U+FFFD. With
    // `flush` an incomplete character at the end also becomes U+FFFD and the state is reset.
    virtual void Decode(std::span<const uint8_t> bytes, bool flush, std::u16string& out) = 0;
    // Forgets any pending bytes and shift state.
    virtual void Reset() noexcept = 0;
};

}  // namespace Quiren
