// A stream that compresses into, or decompresses from, another stream: raw deflate (kind 0) or
// zlib framing (kind 1), at zlib's default level.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/core/Stream.h"

namespace Quiren::Common {

class ZlibDeflater;
class ZlibInflater;

// Holds the inner stream and leaves it open when closed. A compressing stream (mode 0) is
// write-only and writes its last block and trailer when closed; a decompressing stream (mode 1) is
// read-only. Neither seeks. Corrupt compressed data raises `ZipException`.
class ZlibStream final : public Stream {
public:
    // A kind other than 0 and 1 raises the invalid-operation error "Unknown compression method
    // specified."; a mode other than 0 and 1 the argument-out-of-range error "mode".
    static Ref<ZlibStream> Create(int32_t kind, Ref<Stream> stream, int32_t mode);
    ~ZlibStream() override;

protected:
    // Stream:
    bool CanReadCore() const noexcept override { return inflater_ != nullptr; }
    bool CanWriteCore() const noexcept override { return deflater_ != nullptr; }
    bool CanSeekCore() const noexcept override { return false; }
    int64_t LengthCore() override { return 0; }
    int64_t PositionCore() override { return 0; }
    void SetPositionCore(int64_t) override {}
    void SetLengthCore(int64_t) override {}
    int32_t ReadCore(std::span<uint8_t> buffer) override;
    void WriteCore(std::span<const uint8_t> buffer) override;
    void CloseCore() override;

private:
    ZlibStream() = default;

    Ref<Stream> inner_;
    std::unique_ptr<ZlibDeflater> deflater_;
    std::unique_ptr<ZlibInflater> inflater_;
    std::vector<uint8_t> pending_;
};

}  // namespace Quiren::Common
