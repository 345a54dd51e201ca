// `Decoder`: turns a byte stream in one text encoding into UTF-16, a piece at a time, keeping the
// bytes of a character that is split between two pieces until the next piece arrives.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "text/encoding/EncodingFallback.h"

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
    // From now on undecodable input follows `fallback` (not owned; null restores U+FFFD), which
    // must outlive the decoding calls.
    void SetFallback(EncodingFallback* fallback) noexcept { fallback_ = fallback; }

protected:
    // Appends what stands for one undecodable piece.
    void Substitute(std::u16string& out) {
        if (fallback_ == nullptr)
            out.push_back(u'\uFFFD');
        else if (fallback_->Drops())
            fallback_->MarkDropped();
        else
            out.append(fallback_->Replacement());
    }
    [[nodiscard]] EncodingFallback* Fallback() const noexcept { return fallback_; }

private:
    EncodingFallback* fallback_ = nullptr;
};

}  // namespace Quiren
