#include "base/storage/CompoundStream.h"

#include <algorithm>
#include <cstring>

#include "base/core/Exceptions.h"
#include "base/storage/Sector.h"

namespace Quiren::Ss {
namespace {

// Sector buffers kept per stream; one more is added before the oldest is dropped.
constexpr size_t kCacheLimit = 10;

[[noreturn]] void ThrowBeyond() {
    throw InvalidOperationException(u"Unable to read beyound stream.");
}

}  // namespace

Ref<CompoundStream> CompoundStream::Create(std::shared_ptr<CompoundFileStructure> structure,
                                           std::shared_ptr<const ChainData> miniStream, int32_t startSector,
                                           int64_t length, bool miniStreamMissing) {
    return Ref<CompoundStream>(new CompoundStream(std::move(structure), std::move(miniStream), startSector,
                                                  length, miniStreamMissing));
}

CompoundStream::CompoundStream(std::shared_ptr<CompoundFileStructure> structure,
                               std::shared_ptr<const ChainData> miniStream, int32_t startSector,
                               int64_t length, bool miniStreamMissing)
    : structure_(std::move(structure)),
      miniStream_(std::move(miniStream)),
      length_(length),
      startSector_(startSector),
      sectorSize_(miniStream_ ? Sector::kMiniSize : Sector::kSize),
      miniStreamMissing_(miniStreamMissing) {}

const SectCollection& CompoundStream::Table() const {
    return miniStream_ ? structure_->miniFat : structure_->fat;
}

int64_t CompoundStream::SeekCore(int64_t offset, SeekOrigin origin) {
    switch (origin) {
        case SeekOrigin::Begin:
            position_ = offset;
            break;
        case SeekOrigin::Current:
            position_ += offset;
            break;
        case SeekOrigin::End:
            position_ = length_ - offset;
            break;
    }
    return position_;
}

const std::vector<uint8_t>& CompoundStream::GetSectBytes(int64_t index) {
    int64_t key = index * sectorSize_;
    auto cached = cache_.find(key);
    if (cached != cache_.end())
        return cached->second;
    const SectCollection& table = Table();
    // A chain holds each sector of the table at most once, so a stream has no more sectors than
    // the table has entries; an index beyond that is a chain that loops back on itself, and
    // following it would read the same sectors for as long as the claimed size lasts.
    if (index >= table.Count())
        ThrowBeyond();
    int32_t sector = 0;
    if (index == lastIndex_ + 1) {
        sector = table[lastSector_];
        if (sector == Sector::ENDOFCHAIN || sector == Sector::FREESECT)
            ThrowBeyond();
    } else {
        sector = startSector_;
        for (int64_t i = 0; i < index; ++i) {
            if (sector == Sector::ENDOFCHAIN || sector == Sector::FREESECT)
                ThrowBeyond();
            sector = table[sector];
        }
        if (sector == Sector::ENDOFCHAIN || sector == Sector::FREESECT)
            ThrowBeyond();
    }
    lastIndex_ = index;
    lastSector_ = sector;
    return CacheSect(key, sector);
}

const std::vector<uint8_t>& CompoundStream::CacheSect(int64_t key, int32_t sector) {
    std::vector<uint8_t> bytes(static_cast<size_t>(sectorSize_), 0);
    int64_t offset = Sector::SectorToOffsetBySize(sector, sectorSize_);
    if (miniStream_) {
        miniStream_->CopyTo(offset, bytes);
    } else {
        Stream* source = structure_->source;
        source->SetPosition(offset);
        size_t read = 0;
        while (read < bytes.size()) {
            int32_t n = source->Read(std::span<uint8_t>(bytes).subspan(read));
            if (n <= 0)
                break;
            read += static_cast<size_t>(n);
        }
    }
    if (cache_.size() > kCacheLimit)
        cache_.erase(cache_.begin());
    return cache_[key] = std::move(bytes);
}

int32_t CompoundStream::ReadCore(std::span<uint8_t> buffer) {
    if (position_ < 0)
        throw ArgumentOutOfRangeException(u"position");
    if (miniStreamMissing_ && position_ < length_) {
        throw InvalidOperationException(u"The structured storage file has no mini stream.");
    }
    int64_t n =
        std::max<int64_t>(0, std::min<int64_t>(static_cast<int64_t>(buffer.size()), length_ - position_));
    int64_t copied = 0;
    while (copied < n) {
        const std::vector<uint8_t>& sector = GetSectBytes(position_ / sectorSize_);
        int64_t inSector = position_ % sectorSize_;
        int64_t k = std::min<int64_t>(sectorSize_ - inSector, n - copied);
        std::memcpy(buffer.data() + copied, sector.data() + inSector, static_cast<size_t>(k));
        position_ += k;
        copied += k;
    }
    return static_cast<int32_t>(copied);
}

void CompoundStream::FlushCore() {
    throw NotImplementedException();
}

void CompoundStream::ThrowRefusal(StreamRefusal refusal, StreamOperation operation) const {
    if (refusal == StreamRefusal::CannotWrite)
        throw NotImplementedException();
    Stream::ThrowRefusal(refusal, operation);
}

}  // namespace Quiren::Ss
