// A read-only, seekable stream over bytes followed by zeros up to a logical length; loading gives
// it for a stream whose chain ended before its declared size, so the missing zeros are never
// allocated.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/Stream.h"
#include "base/storage/CompoundFileStructure.h"

namespace Quiren::Ss {

class ZeroExtendedStream final : public Stream {
public:
    static Ref<ZeroExtendedStream> Create(ChainData data) {
        return Ref<ZeroExtendedStream>(new ZeroExtendedStream(std::move(data)));
    }

protected:
    // Stream:
    bool CanReadCore() const noexcept override { return true; }
    bool CanWriteCore() const noexcept override { return false; }
    bool CanSeekCore() const noexcept override { return true; }
    int64_t LengthCore() override { return data_.length; }
    int64_t PositionCore() override { return position_; }
    void SetPositionCore(int64_t value) override { position_ = value; }
    void SetLengthCore(int64_t) override {}
    int32_t ReadCore(std::span<uint8_t> buffer) override {
        size_t count = data_.CopyTo(position_, buffer);
        position_ += static_cast<int64_t>(count);
        return static_cast<int32_t>(count);
    }
    void WriteCore(std::span<const uint8_t>) override {}

private:
    explicit ZeroExtendedStream(ChainData data) : data_(std::move(data)) {}

    ChainData data_;
    int64_t position_ = 0;
};

}  // namespace Quiren::Ss
