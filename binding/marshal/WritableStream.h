// A byte stream that a JavaScript program supplies as a destination: any object with "write" and
// "end". Everything written is kept in memory; `Close` hands it to JavaScript in Buffers of at most
// 8,192 bytes through "write", then calls "end". The JavaScript handles belong to the call in which
// the stream was converted: closing it after that call has returned raises an error instead of
// touching stale handles. Library operations taking a WritableStream close it before returning.
#pragma once

#include "base/core/MemoryStream.h"
#include "binding/host/JsValue.h"
#include "binding/marshal/IJsValueConverter.h"

namespace Quiren::NodeJs {

class WritableStream : public Stream {
protected:
    WritableStream() = default;
    bool CanWriteCore() const noexcept override { return true; }
};

class WritableStreamWrapper : public WritableStream {
public:
    // The size of each Buffer handed to "write".
    static constexpr int32_t kChunkSize = 8192;

    // A missing handle raises the argument-null error naming "write", "end" or "boundValue".
    static Ref<WritableStreamWrapper> Create(JsFunction write, JsFunction end, JsValue boundValue);

protected:
    WritableStreamWrapper(JsFunction write, JsFunction end, JsValue boundValue);

    // Stream: everything goes to the memory buffer.
    bool CanReadCore() const noexcept override { return true; }
    bool CanSeekCore() const noexcept override { return true; }
    int64_t LengthCore() override { return memory_->Length(); }
    int64_t PositionCore() override { return memory_->Position(); }
    void SetPositionCore(int64_t value) override { memory_->SetPosition(value); }
    int64_t SeekCore(int64_t offset, SeekOrigin origin) override { return memory_->Seek(offset, origin); }
    void SetLengthCore(int64_t value) override { memory_->SetLength(value); }
    int32_t ReadCore(std::span<uint8_t> buffer) override { return memory_->Read(buffer); }
    void WriteCore(std::span<const uint8_t> buffer) override { memory_->Write(buffer); }
    // Hands the bytes to JavaScript. A JavaScript exception from "write" or "end" leaves as a
    // JsError; the remaining chunks are not sent.
    void CloseCore() override;
    // After Close: "Unable saving to closed stream.", "Unable reading of closed stream.",
    // "Unable seeking of closed stream.", "Unable setting length of closed stream.".
    [[noreturn]] void ThrowRefusal(StreamRefusal refusal, StreamOperation operation) const override;

private:
    Ref<MemoryStream> memory_;
    JsFunction write_;
    JsFunction end_;
    JsValue boundValue_;
    uint64_t call_;  // the native call whose handles these are
};

class WritableStreamJsConverter : public JsTypeConverter<Ref<WritableStream>> {
public:
    // Any object converts ("write" and "end" are read, not checked); nothing else does. Never throws.
    bool TryConvertFrom(JsValue value, std::any& result) override;
    // An opaque external holding the stream.
    JsValue ConvertTo(const Ref<WritableStream>& value) override;
};

}  // namespace Quiren::NodeJs
