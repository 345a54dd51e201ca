// `CustomTextReader`: the cursor over the start of an unknown input that format detectors work
// with. It shows the first bytes raw (for magic numbers) and decoded (for a small character
// scanner that reads, steps back and gives up after a bounded number of characters), reads lazily
// in blocks that grow by a factor of 4 from 512 bytes, and can rewind the stream for the real
// reader.
//
// The stream is borrowed: it must outlive the reader, must be seekable, and is never closed. Its
// errors pass to the caller. The reader holds at most `kMaxBufferBytes` bytes of the stream.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/core/Array.h"
#include "base/core/Object.h"
#include "base/core/Stream.h"
#include "text/encoding/Encoding.h"

namespace Quiren::Common {

class CustomTextReader {
public:
    // Characters `ReadChar` hands out between two resets of the limit.
    static constexpr int32_t kReadLimit = 1024;
    static constexpr int32_t kFirstBlockBytes = 512;
    // Characters `Contains` looks at.
    static constexpr int32_t kContainsChars = 512;
    // Detectors look at the first few thousand characters; every block re-reads from the start,
    // so the blocks stop growing at 8 MiB (512 * 4^7) and the reader counts the stream as read.
    static constexpr int32_t kMaxBufferBytes = 8 * 1024 * 1024;

    // Without an encoding the charset detector chooses one (UTF-8 when it finds nothing). Reads the
    // first block and finds the byte-order mark.
    explicit CustomTextReader(Quiren::Stream& stream) : CustomTextReader(stream, nullptr) {}
    CustomTextReader(Quiren::Stream& stream, Ref<Quiren::Encoding> encoding);
    CustomTextReader(const CustomTextReader&) = delete;
    CustomTextReader& operator=(const CustomTextReader&) = delete;

    [[nodiscard]] Quiren::Stream& Stream() const noexcept { return *stream_; }
    [[nodiscard]] Quiren::Encoding& Encoding() const noexcept { return *encoding_; }
    [[nodiscard]] int32_t TotalCharsRead() const noexcept { return position_; }
    // True once a read did not fill its block: the end of the stream has been reached.
    [[nodiscard]] bool IsReadCompletely() const noexcept { return readCompletely_; }
    [[nodiscard]] std::span<const uint8_t> Bom() const noexcept { return Buffered().first(bomLength_); }

    // Characters.
    // Whether `ReadChar` can return a character: false once the limit is used up; otherwise reads
    // further blocks as needed.
    [[nodiscard]] bool HasChars();
    // The next character, or U+0000 when `HasChars` is false.
    char16_t ReadChar();
    // Back one character, giving the limit one back. Callers step back only over what they read.
    void StepBack() noexcept;
    // Position 0 with the limit resettable again and reset.
    void StepFirst() noexcept;
    // The character at the position and the one after; U+0000 beyond the decoded text (no reading).
    [[nodiscard]] char16_t CurChar() const noexcept;
    [[nodiscard]] char16_t NextChar() const noexcept;
    void ResetReadLimit() noexcept;
    // Later `ResetReadLimit` calls leave the limit as it is (until `StepFirst` or `ResetState`).
    void LockResetReadLimit() noexcept { limitResettable_ = false; }

    // Re-decoding.
    // The stream back at the start position, the text dropped, position 0, the limit reset.
    // Reading characters afterwards needs one of the two calls below first.
    void ResetState();
    // `ResetState` and a new decoding of the buffered bytes with the same encoding.
    void SetEncodingLatin();
    // `ResetState`, the encoding of the byte-order mark when there is a known one, a new decoding.
    void SetEncodingByBom();

    // Looks at what is buffered, never reads more.
    // Whether `text` occurs (ordinal) within the first `kContainsChars` decoded characters.
    [[nodiscard]] bool Contains(std::u16string_view text) const noexcept;
    // Whether the buffered bytes (mark included) start with the characters, each as a byte value.
    [[nodiscard]] bool HasBinaryPrefix(std::u16string_view prefix) const noexcept;
    [[nodiscard]] bool HasBinaryPrefix(std::span<const uint8_t> prefix) const noexcept;
    // Whether the bytes occur anywhere in the buffered bytes; an empty pattern gives false.
    [[nodiscard]] bool ContainsBinary(std::span<const uint8_t> pattern) const noexcept;

    // The stream at the start position plus `Utf7BomShift`; the reader's state is untouched.
    void RewindStream();
    // 5 when the mark is the UTF-7 mark "+/v8-", else 0.
    [[nodiscard]] int32_t Utf7BomShift() const noexcept;

private:
    [[nodiscard]] std::span<const uint8_t> Buffered() const noexcept {
        return bytes_.Span().first(byteCount_);
    }
    bool ReadMore();
    void Decode();

    Quiren::Stream* stream_ = nullptr;  // not owned
    int64_t startPosition_ = 0;
    Ref<Quiren::Encoding> encoding_;
    // The last block read; its first `byteCount_` bytes hold data.
    ByteArray bytes_ = ByteArray::Empty();
    size_t byteCount_ = 0;
    size_t blockSize_ = 0;
    size_t bomLength_ = 0;
    bool readCompletely_ = false;
    std::u16string text_;
    int32_t position_ = 0;
    int32_t readLimit_ = kReadLimit;
    bool limitResettable_ = true;
};

}  // namespace Quiren::Common
