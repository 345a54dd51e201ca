#include "base/core/MemoryStream.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "base/core/Exceptions.h"

namespace Quiren {

namespace {
constexpr int32_t kMaxLength = std::numeric_limits<int32_t>::max();
// The largest array the growth rule asks for, so that doubling near the limit still succeeds.
constexpr int32_t kMaxArrayLength = 0x7FFFFFC7;
constexpr int32_t kMinGrowth = 256;

[[noreturn]] void ThrowTooLong() {
    throw IOException(u"Stream was too long.");
}
[[noreturn]] void ThrowNotExpandable() {
    throw NotSupportedException(u"Memory stream is not expandable.");
}
}  // namespace

Ref<MemoryStream> MemoryStream::Create(int32_t capacity) {
    if (capacity < 0)
        throw ArgumentOutOfRangeException(u"capacity", u"Non-negative number required.");
    return Ref<MemoryStream>(new MemoryStream(capacity));
}

Ref<MemoryStream> MemoryStream::Create(ByteArray buffer, bool writable) {
    if (buffer.IsNull())
        throw ArgumentNullException(u"buffer");
    int32_t length = buffer.Length();
    return Ref<MemoryStream>(new MemoryStream(std::move(buffer), 0, length, writable, false));
}

Ref<MemoryStream> MemoryStream::Create(ByteArray buffer, int32_t index, int32_t count, bool writable,
                                       bool publiclyVisible) {
    CheckBufferArguments(buffer, index, count);
    return Ref<MemoryStream>(new MemoryStream(std::move(buffer), index, count, writable, publiclyVisible));
}

MemoryStream::MemoryStream(int32_t capacity)
    : buffer_(capacity > 0 ? ByteArray(capacity) : ByteArray()),
      capacity_(capacity),
      expandable_(true),
      exposable_(true) {}

MemoryStream::MemoryStream(ByteArray buffer, int32_t index, int32_t count, bool writable,
                           bool publiclyVisible)
    : buffer_(std::move(buffer)),
      origin_(index),
      position_(index),
      length_(index + count),
      capacity_(index + count),
      writable_(writable),
      exposable_(publiclyVisible) {}

ByteArray MemoryStream::ToArray() const {
    return ByteArray(ContentSpan());
}

ByteArray MemoryStream::GetBuffer() const {
    if (!exposable_)
        throw UnauthorizedAccessException(u"MemoryStream's internal buffer cannot be accessed.");
    return buffer_.IsNull() ? ByteArray::Empty() : buffer_;
}

std::span<const uint8_t> MemoryStream::ContentSpan() const noexcept {
    if (buffer_.IsNull())
        return {};
    return {buffer_.Data() + origin_, static_cast<size_t>(length_ - origin_)};
}

int32_t MemoryStream::Capacity() const {
    CheckNotClosed(StreamOperation::GetLength);
    return capacity_ - origin_;
}

void MemoryStream::SetCapacity(int32_t value) {
    if (value < length_ - origin_)
        throw ArgumentOutOfRangeException(u"value", u"capacity was less than the current size.");
    CheckNotClosed(StreamOperation::SetLength);
    if (!expandable_ && value != capacity_ - origin_)
        ThrowNotExpandable();
    if (!expandable_ || value == capacity_)
        return;
    ByteArray grown = value > 0 ? ByteArray(value) : ByteArray();
    if (length_ > 0)
        std::memcpy(grown.Data(), buffer_.Data(), static_cast<size_t>(length_));
    buffer_ = std::move(grown);
    capacity_ = value;
}

bool MemoryStream::EnsureCapacity(int64_t value) {
    if (value > kMaxLength)
        ThrowTooLong();
    if (value <= capacity_)
        return false;
    if (!expandable_)
        ThrowNotExpandable();
    int64_t grown = std::max<int64_t>({value, kMinGrowth, int64_t{capacity_} * 2});
    if (grown > kMaxArrayLength)
        grown = std::max<int64_t>(value, kMaxArrayLength);
    SetCapacity(static_cast<int32_t>(grown));
    return true;
}

void MemoryStream::CheckPositionLimit(int64_t value, const char16_t* paramName) const {
    if (value > kMaxLength - origin_) {
        throw ArgumentOutOfRangeException(
            String(std::u16string_view(paramName)),
            u"Stream length must be non-negative and less than 2^31 - 1 - origin.");
    }
}

void MemoryStream::SetPositionCore(int64_t value) {
    CheckPositionLimit(value, u"value");
    position_ = origin_ + static_cast<int32_t>(value);
}

void MemoryStream::SetLengthCore(int64_t value) {
    CheckPositionLimit(value, u"value");
    int32_t newLength = origin_ + static_cast<int32_t>(value);
    bool reallocated = EnsureCapacity(newLength);
    // Bytes past the old length may hold what an earlier, longer content left behind.
    if (!reallocated && newLength > length_)
        std::memset(buffer_.Data() + length_, 0, static_cast<size_t>(newLength - length_));
    length_ = newLength;
    position_ = std::min(position_, newLength);
}

int32_t MemoryStream::ReadCore(std::span<uint8_t> buffer) {
    int64_t available = int64_t{length_} - position_;
    if (available <= 0)
        return 0;
    int32_t n = static_cast<int32_t>(std::min<int64_t>(available, static_cast<int64_t>(buffer.size())));
    std::memcpy(buffer.data(), buffer_.Data() + position_, static_cast<size_t>(n));
    position_ += n;
    return n;
}

int32_t MemoryStream::ReadByteCore() {
    if (position_ >= length_)
        return -1;
    return buffer_.Data()[position_++];
}

void MemoryStream::WriteCore(std::span<const uint8_t> buffer) {
    int64_t end = int64_t{position_} + static_cast<int64_t>(buffer.size());
    if (end > kMaxLength)
        ThrowTooLong();
    if (end > length_) {
        bool gap = position_ > length_;
        bool reallocated = end > capacity_ && EnsureCapacity(end);
        if (gap && !reallocated)
            std::memset(buffer_.Data() + length_, 0, static_cast<size_t>(position_ - length_));
        length_ = static_cast<int32_t>(end);
    }
    std::memcpy(buffer_.Data() + position_, buffer.data(), buffer.size());
    position_ = static_cast<int32_t>(end);
}

void MemoryStream::WriteByteCore(uint8_t value) {
    if (position_ >= capacity_) {
        WriteCore(std::span<const uint8_t>(&value, 1));
        return;
    }
    if (position_ > length_)
        std::memset(buffer_.Data() + length_, 0, static_cast<size_t>(position_ - length_));
    buffer_.Data()[position_++] = value;
    length_ = std::max(length_, position_);
}

void MemoryStream::WriteTo(Stream* stream) {
    if (stream == nullptr)
        throw ArgumentNullException(u"stream");
    CheckNotClosed(StreamOperation::WriteTo);
    WriteToCore(*stream);
}

void MemoryStream::WriteToCore(Stream& stream) {
    stream.Write(ContentSpan());
}

}  // namespace Quiren
