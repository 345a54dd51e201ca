// A read-only, seekable stream over one ZIP entry kept compressed in memory; it inflates on
// demand, one chunk at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/core/Array.h"
#include "base/core/Stream.h"

namespace Quiren::Common {
class ZlibInflater;
}

namespace Quiren::Zip {

// Owns a copy of the entry's stored bytes (raw deflate data, or the plain bytes of a stored entry)
// and one chunk buffer of min(length, 32 KiB) bytes, or min(length, 128 KiB) for entries over
// 614,400 bytes. A backward move out of the current chunk restarts decoding from the start.
//
// Bad input: corrupt deflate data raises `ZipException` ("Cannot extract" while the first chunk is
// decoded, the decoder's error later). The stream never yields more than `Length` bytes, however
// much the data would inflate to; when a CRC is given, it is checked once the data has been read
// to its end and a mismatch raises `ZipException`.
class ZipStream : public Stream {
public:
    // `source` is read from its start; it is copied, the caller keeps it.
    ZipStream(Stream* source, int64_t length, bool compressed, std::optional<uint32_t> crc = std::nullopt);
    ZipStream(ByteArray source, int64_t length, bool compressed, std::optional<uint32_t> crc = std::nullopt);
    ~ZipStream() override;

    // The whole entry as a new array; the position is kept. Fewer bytes than `Length` raise the
    // end-of-stream error "Requested {n} bytes but could only read {m}".
    [[nodiscard]] ByteArray ToArray();
    [[nodiscard]] ByteArray GetBuffer() { return ToArray(); }
    [[nodiscard]] int32_t ChunkSizeForTesting() const { return chunkSize_; }

    // Refused with the not-implemented error " Zip Stream WriteTo".
    void WriteTo(Stream* stream);

protected:
    // Stream:
    bool CanReadCore() const noexcept override { return true; }
    bool CanWriteCore() const noexcept override { return false; }
    bool CanSeekCore() const noexcept override { return true; }
    int64_t LengthCore() override { return length_; }
    int64_t PositionCore() override { return position_; }
    void SetPositionCore(int64_t value) override;
    // From the end the offset counts backwards: the position becomes length - offset.
    int64_t SeekCore(int64_t offset, SeekOrigin origin) override;
    void SetLengthCore(int64_t) override {}
    int32_t ReadCore(std::span<uint8_t> buffer) override;
    int32_t ReadByteCore() override;
    void WriteCore(std::span<const uint8_t>) override {}
    void CloseCore() override;
    // Negative positions raise "Negative ZipStream position."; writes the not-implemented errors
    // " Zip Stream Write" and " Zip Stream SetLength".
    [[noreturn]] void ThrowRefusal(StreamRefusal refusal, StreamOperation operation) const override;

private:
    void InitializeBuffer();
    void ReadNextChunk();
    int32_t FillChunk();
    [[nodiscard]] bool PositionIsInChunk(int64_t p) const {
        return chunkStart_ <= p && p < chunkStart_ + bytesInChunk_;
    }

    ByteArray source_;
    std::unique_ptr<Common::ZlibInflater> inflater_;
    std::vector<uint8_t> chunk_;
    int64_t position_ = 0;
    int64_t chunkStart_ = 0;
    int64_t length_ = 0;
    int64_t decoded_ = 0;  // bytes produced by the decoder since the last restart
    size_t storedOffset_ = 0;
    int32_t chunkSize_ = 0;
    int32_t bytesInChunk_ = 0;
    bool compressed_ = false;
    std::optional<uint32_t> crc_;
    uint32_t runningCrc_ = 0;
};

}  // namespace Quiren::Zip
