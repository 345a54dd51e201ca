#include "base/packaging/ZipStream.h"

#include <algorithm>
#include <cstring>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/io/StreamUtil.h"
#include "base/packaging/ZipFormat.h"
#include "base/packaging/ZlibCodec.h"

namespace Quiren::Zip {
namespace {

// Entries up to this size are inflated in small chunks; larger ones in big chunks, trading a
// little memory for fewer decoder calls.
constexpr int64_t kSmallEntryLimit = 614400;
constexpr int32_t kSmallChunk = 0x8000;
constexpr int32_t kLargeChunk = 0x20000;

ByteArray CopySource(Stream* source) {
    if (!source)
        throw ArgumentNullException(u"source");
    source->SetPosition(0);
    std::vector<uint8_t> bytes = IO::StreamUtil::ReadToEnd(source);
    return ByteArray(std::span<const uint8_t>(bytes));
}

}  // namespace

ZipStream::ZipStream(Stream* source, int64_t length, bool compressed, std::optional<uint32_t> crc)
    : ZipStream(CopySource(source), length, compressed, crc) {}

ZipStream::ZipStream(ByteArray source, int64_t length, bool compressed, std::optional<uint32_t> crc)
    : source_(std::move(source)), length_(length), compressed_(compressed), crc_(crc) {
    if (source_.IsNull())
        throw ArgumentNullException(u"source");
    if (length < 0)
        throw ArgumentOutOfRangeException(u"length");
    chunkSize_ = static_cast<int32_t>(
        std::min<int64_t>(length, length <= kSmallEntryLimit ? kSmallChunk : kLargeChunk));
    try {
        InitializeBuffer();
    } catch (const Exception& e) {
        throw ZipException(u"Cannot extract", e.Clone());
    }
}

ZipStream::~ZipStream() = default;

void ZipStream::InitializeBuffer() {
    position_ = 0;
    chunkStart_ = 0;
    decoded_ = 0;
    storedOffset_ = 0;
    runningCrc_ = 0;
    if (chunk_.empty())
        chunk_.resize(static_cast<size_t>(std::max(chunkSize_, 1)));
    inflater_.reset();
    if (compressed_)
        inflater_ = std::make_unique<Common::ZlibInflater>(0, source_.Span());
    bytesInChunk_ = FillChunk();
}

int32_t ZipStream::FillChunk() {
    // Never more than the declared length, however much the data would yield.
    size_t want = static_cast<size_t>(std::min<int64_t>(chunkSize_, length_ - decoded_));
    std::span<uint8_t> target(chunk_.data(), want);
    size_t got = 0;
    if (compressed_) {
        got = want == 0 ? 0 : inflater_->Read(target);
    } else {
        got = std::min(want, source_.Span().size() - storedOffset_);
        if (got > 0)
            std::memcpy(target.data(), source_.Data() + storedOffset_, got);
        storedOffset_ += got;
    }
    decoded_ += static_cast<int64_t>(got);
    if (crc_) {
        runningCrc_ = Common::ZipFormat::UpdateCrc(runningCrc_, target.first(got));
        if (decoded_ == length_ && got > 0 && runningCrc_ != *crc_)
            throw ZipException(u"CRC error.");
    }
    return static_cast<int32_t>(got);
}

void ZipStream::ReadNextChunk() {
    int32_t count = FillChunk();
    chunkStart_ += bytesInChunk_;
    bytesInChunk_ = count;
}

void ZipStream::SetPositionCore(int64_t value) {
    if (PositionIsInChunk(value)) {
        position_ = value;
        return;
    }
    if (value < 0)
        ThrowRefusal(StreamRefusal::NegativePosition, StreamOperation::SetPosition);
    if (value < chunkStart_)
        InitializeBuffer();
    while (!PositionIsInChunk(value) && bytesInChunk_ != 0)
        ReadNextChunk();
    position_ = value;
}

int64_t ZipStream::SeekCore(int64_t offset, SeekOrigin origin) {
    int64_t target = position_;
    switch (origin) {
        case SeekOrigin::Begin:
            target = offset;
            break;
        case SeekOrigin::Current:
            target = position_ + offset;
            break;
        case SeekOrigin::End:
            target = length_ - offset;
            break;
    }
    SetPositionCore(target);
    return position_;
}

int32_t ZipStream::ReadCore(std::span<uint8_t> buffer) {
    if (bytesInChunk_ == 0)
        return 0;
    size_t copied = 0;
    while (copied < buffer.size()) {
        if (!PositionIsInChunk(position_))
            break;  // beyond the end after a far seek
        int64_t inChunk = position_ - chunkStart_;
        size_t k = static_cast<size_t>(std::min<int64_t>(bytesInChunk_ - inChunk, buffer.size() - copied));
        std::memcpy(buffer.data() + copied, chunk_.data() + inChunk, k);
        position_ += static_cast<int64_t>(k);
        copied += k;
        if (!PositionIsInChunk(position_)) {
            ReadNextChunk();
            if (bytesInChunk_ == 0)
                break;
        }
    }
    return static_cast<int32_t>(copied);
}

int32_t ZipStream::ReadByteCore() {
    if (bytesInChunk_ == 0 || !PositionIsInChunk(position_))
        return -1;
    uint8_t value = chunk_[static_cast<size_t>(position_ - chunkStart_)];
    ++position_;
    if (!PositionIsInChunk(position_))
        ReadNextChunk();
    return value;
}

ByteArray ZipStream::ToArray() {
    CheckNotClosed(StreamOperation::Read);
    int64_t saved = position_;
    SetPositionCore(0);
    if (length_ > INT32_MAX)
        throw OutOfMemoryException();
    // Grows as data arrives: the declared length is not trusted with an allocation.
    std::vector<uint8_t> bytes;
    ByteArray piece(std::max(chunkSize_, 1));
    for (;;) {
        int32_t n = ReadCore(piece.Span());
        if (n <= 0)
            break;
        bytes.insert(bytes.end(), piece.Data(), piece.Data() + n);
        if (static_cast<int64_t>(bytes.size()) >= length_)
            break;
    }
    int64_t read = std::min<int64_t>(static_cast<int64_t>(bytes.size()), length_);
    if (read < length_) {
        throw EndOfStreamException(Format(u"Requested {0} bytes but could only read {1}", length_, read));
    }
    SetPositionCore(saved);
    return ByteArray(std::span<const uint8_t>(bytes.data(), static_cast<size_t>(read)));
}

void ZipStream::WriteTo(Stream*) {
    throw NotImplementedException(u" Zip Stream WriteTo");
}

void ZipStream::ThrowRefusal(StreamRefusal refusal, StreamOperation operation) const {
    if (refusal == StreamRefusal::NegativePosition) {
        throw ArgumentOutOfRangeException(String(), u"Negative ZipStream position.");
    }
    if (refusal == StreamRefusal::CannotWrite) {
        if (operation == StreamOperation::SetLength)
            throw NotImplementedException(u" Zip Stream SetLength");
        throw NotImplementedException(u" Zip Stream Write");
    }
    Stream::ThrowRefusal(refusal, operation);
}

void ZipStream::CloseCore() {
    inflater_.reset();
    bytesInChunk_ = 0;
    std::vector<uint8_t>().swap(chunk_);
    source_ = ByteArray();
}

}  // namespace Quiren::Zip
