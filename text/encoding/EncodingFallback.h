// `EncodingFallback`: what one conversion does with input it cannot convert (a character the
// target page lacks, a lone surrogate, a malformed or unmapped byte sequence).
//
// `Replace` puts its text in place of each such piece, starting the text afresh every time;
// `Drop` leaves the piece out and sets `IsError`, so the caller can refuse the whole result. A
// policy records what happened, so each conversion takes its own; the default conversions of
// `Encoding` (U+FFFD when decoding, "?" when encoding) take none.
#pragma once

#include <string>
#include <utility>

namespace Quiren {

class EncodingFallback {
public:
    [[nodiscard]] static EncodingFallback Replace(std::u16string replacement) {
        return EncodingFallback(std::move(replacement), false);
    }
    [[nodiscard]] static EncodingFallback Drop() { return EncodingFallback(std::u16string(), true); }

    [[nodiscard]] bool Drops() const noexcept { return drops_; }
    [[nodiscard]] const std::u16string& Replacement() const noexcept { return replacement_; }
    // Whether a `Drop` policy has left anything out since it was made.
    [[nodiscard]] bool IsError() const noexcept { return isError_; }
    // Called by the converters at each piece they cannot convert.
    void MarkDropped() noexcept { isError_ = true; }

private:
    EncodingFallback(std::u16string replacement, bool drops)
        : replacement_(std::move(replacement)), drops_(drops) {}

    std::u16string replacement_;
    bool drops_ = false;
    bool isError_ = false;
};

}  // namespace Quiren
