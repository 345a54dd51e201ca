// `MemoryStream`: a stream over bytes in memory.
//
// Two shapes. A growable stream owns its buffer and doubles it as it fills (at least 256 bytes,
// at most 2^31 - 57 bytes). A fixed stream works over a caller's `Array<uint8_t>` (the whole array
// or a range of it, shared, not copied): it cannot grow, may be read-only, and exposes its buffer
// through `GetBuffer` only when asked to. Positions beyond the end are allowed; writing there fills
// the gap with zeros. Lengths are limited to 2^31 - 1 bytes; a write past that raises the IO error
// "Stream was too long.", growing a fixed stream the not-supported error "Memory stream is not
// expandable.". `ToArray` and `GetBuffer` still work after `Close`.
#pragma once

#include <cstdint>

#include "base/core/Stream.h"

namespace Quiren {

class MemoryStream : public Stream {
public:
    // A growable, writable stream with room for `capacity` bytes; a negative capacity raises the
    // argument-out-of-range error.
    static Ref<MemoryStream> Create(int32_t capacity = 0);
    // A fixed stream over the whole array; a null array raises the argument-null error ("buffer").
    static Ref<MemoryStream> Create(ByteArray buffer, bool writable = true);
    // A fixed stream over buffer[index, index + count); the usual buffer-argument errors.
    static Ref<MemoryStream> Create(ByteArray buffer, int32_t index, int32_t count, bool writable = true,
                                    bool publiclyVisible = false);

    // The bytes from the start to the length, copied.
    [[nodiscard]] ByteArray ToArray() const;
    // The underlying array itself (for a range stream: the whole caller's array), which may be longer
    // than the stream. Raises the unauthorised-access error "MemoryStream's internal buffer cannot
    // be accessed." for a fixed stream made without `publiclyVisible`.
    [[nodiscard]] ByteArray GetBuffer() const;
    // The content without copying; valid until the stream is written to or resized.
    [[nodiscard]] std::span<const uint8_t> ContentSpan() const noexcept;

    [[nodiscard]] int32_t Capacity() const;
    // Below the length raises the argument-out-of-range error "capacity was less than the current
    // size."; any change of a fixed stream the not-supported error.
    void SetCapacity(int32_t value);

    // Writes the whole content into `stream` (null raises the argument-null error).
    void WriteTo(Stream* stream);

protected:
    explicit MemoryStream(int32_t capacity);
    MemoryStream(ByteArray buffer, int32_t index, int32_t count, bool writable, bool publiclyVisible);

    // Stream:
    bool CanReadCore() const noexcept override { return true; }
    bool CanWriteCore() const noexcept override { return writable_; }
    bool CanSeekCore() const noexcept override { return true; }
    int64_t LengthCore() override { return length_ - origin_; }
    int64_t PositionCore() override { return position_ - origin_; }
    void SetPositionCore(int64_t value) override;
    void SetLengthCore(int64_t value) override;
    int32_t ReadCore(std::span<uint8_t> buffer) override;
    int32_t ReadByteCore() override;
    void WriteCore(std::span<const uint8_t> buffer) override;
    void WriteByteCore(uint8_t value) override;

    // MemoryStream:
    virtual void WriteToCore(Stream& stream);

private:
    // Grows to hold `value` bytes; false when nothing had to change.
    bool EnsureCapacity(int64_t value);
    void CheckPositionLimit(int64_t value, const char16_t* paramName) const;

    ByteArray buffer_;
    // Indexes into buffer_: the stream's bytes are [origin_, length_), and capacity_ bounds them.
    int32_t origin_ = 0;
    int32_t position_ = 0;
    int32_t length_ = 0;
    int32_t capacity_ = 0;
    bool expandable_ = false;
    bool writable_ = true;
    bool exposable_ = false;
};

}  // namespace Quiren
