// A read-only, seekable stream over one stream entry of a compound file, reading its sectors
// only when they are read.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "base/core/Stream.h"
#include "base/storage/CompoundFileStructure.h"

namespace Quiren::Ss {

// Shares the loaded structures with its `CompoundFile`; regular streams read from the file's
// source stream, which the caller keeps open and unchanged while the stream is used. Sequential
// reading follows the chain one link per sector; up to 11 sector buffers are cached.
//
// Bad input: a chain that ends before the stream's size, or that loops (it would need more links
// than the table has entries), raises the invalid-operation error "Unable to read beyound
// stream." when the missing sector is read. Reading at a negative
// position (reachable through `Seek`) raises the argument-out-of-range error. Writes and `Flush`
// raise the not-implemented error.
class CompoundStream final : public Stream {
public:
    // `miniStream` is null for a regular stream. A small stream of a file without a mini stream
    // (`miniStreamMissing`) raises "The structured storage file has no mini stream." when read.
    static Ref<CompoundStream> Create(std::shared_ptr<CompoundFileStructure> structure,
                                      std::shared_ptr<const ChainData> miniStream, int32_t startSector,
                                      int64_t length, bool miniStreamMissing = false);

protected:
    // Stream:
    bool CanReadCore() const noexcept override { return true; }
    bool CanWriteCore() const noexcept override { return false; }
    bool CanSeekCore() const noexcept override { return true; }
    int64_t LengthCore() override { return length_; }
    int64_t PositionCore() override { return position_; }
    void SetPositionCore(int64_t value) override { position_ = value; }
    // From the end the offset counts backwards; any position is accepted.
    int64_t SeekCore(int64_t offset, SeekOrigin origin) override;
    void SetLengthCore(int64_t) override {}
    int32_t ReadCore(std::span<uint8_t> buffer) override;
    void WriteCore(std::span<const uint8_t>) override {}
    void FlushCore() override;
    [[noreturn]] void ThrowRefusal(StreamRefusal refusal, StreamOperation operation) const override;

private:
    CompoundStream(std::shared_ptr<CompoundFileStructure> structure,
                   std::shared_ptr<const ChainData> miniStream, int32_t startSector, int64_t length,
                   bool miniStreamMissing);
    const std::vector<uint8_t>& GetSectBytes(int64_t index);
    const std::vector<uint8_t>& CacheSect(int64_t key, int32_t sector);
    [[nodiscard]] const SectCollection& Table() const;

    std::shared_ptr<CompoundFileStructure> structure_;
    std::shared_ptr<const ChainData> miniStream_;
    std::unordered_map<int64_t, std::vector<uint8_t>> cache_;
    int64_t position_ = 0;
    int64_t length_ = 0;
    int32_t startSector_ = 0;
    int32_t sectorSize_ = 0;
    int64_t lastIndex_ = INT32_MIN;
    int32_t lastSector_ = 0;
    bool miniStreamMissing_ = false;
};

}  // namespace Quiren::Ss
