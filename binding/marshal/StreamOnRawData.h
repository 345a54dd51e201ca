// A read-only byte stream over a Node.js Buffer's memory, read in place without a copy. A strong
// reference keeps the Buffer (and so its memory) alive while the stream lives; changes JavaScript
// makes to the Buffer meanwhile are seen. Positions past the end are allowed and read nothing.
#pragma once

#include <memory>

#include "base/core/Stream.h"
#include "binding/host/JsReference.h"

namespace Quiren::NodeJs {

class StreamOnRawData : public Stream {
public:
    // The largest Buffer taken as a stream: the length is a 32-bit count.
    static constexpr size_t kMaxLength = 0x7FFFFFFF;

    // `length` must not exceed kMaxLength (the converter refuses larger Buffers).
    static Ref<StreamOnRawData> Create(JsValue buffer, const uint8_t* data, int32_t length);

protected:
    StreamOnRawData(std::unique_ptr<JsReference> reference, const uint8_t* data, int32_t length)
        : reference_(std::move(reference)), data_(data), length_(length) {}

    // Stream:
    bool CanReadCore() const noexcept override { return true; }
    bool CanWriteCore() const noexcept override { return false; }
    bool CanSeekCore() const noexcept override { return true; }
    int64_t LengthCore() override { return length_; }
    int64_t PositionCore() override { return position_; }
    void SetPositionCore(int64_t value) override { position_ = value; }
    // A negative target raises the argument-out-of-range error and leaves the position.
    int64_t SeekCore(int64_t offset, SeekOrigin origin) override;
    void SetLengthCore(int64_t value) override;
    int32_t ReadCore(std::span<uint8_t> buffer) override;
    void WriteCore(std::span<const uint8_t> buffer) override;
    void CloseCore() override;
    // Writing and setting the length raise "Stream: Write is not supported." and "Stream:
    // SetLength is not supported." (not-implemented errors).
    [[noreturn]] void ThrowRefusal(StreamRefusal refusal, StreamOperation operation) const override;

private:
    std::unique_ptr<JsReference> reference_;
    const uint8_t* data_;  // the Buffer's memory; valid while reference_ holds it
    int32_t length_;
    int64_t position_ = 0;
};

}  // namespace Quiren::NodeJs
