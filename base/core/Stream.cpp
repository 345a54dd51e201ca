#include "base/core/Stream.h"

#include <limits>

#include "base/core/Exceptions.h"

namespace Quiren {

namespace {
constexpr char16_t kNonNegative[] = u"Non-negative number required.";
constexpr char16_t kBeforeBeginning[] =
    u"An attempt was made to move the position before the beginning of the stream.";
}  // namespace

Stream::~Stream() = default;

void Stream::ThrowRefusal(StreamRefusal refusal, StreamOperation) const {
    switch (refusal) {
        case StreamRefusal::Closed:
            throw ObjectDisposedException(u"Cannot access a closed Stream.");
        case StreamRefusal::CannotRead:
            throw NotSupportedException(u"Stream does not support reading.");
        case StreamRefusal::CannotWrite:
            throw NotSupportedException(u"Stream does not support writing.");
        case StreamRefusal::CannotSeek:
            throw NotSupportedException(u"Stream does not support seeking.");
        case StreamRefusal::NegativePosition:
            throw ArgumentOutOfRangeException(u"value", kNonNegative);
    }
    throw InvalidOperationException();
}

void Stream::CheckBufferArguments(const ByteArray& buffer, int32_t offset, int32_t count) {
    if (buffer.IsNull())
        throw ArgumentNullException(u"buffer");
    if (offset < 0)
        throw ArgumentOutOfRangeException(u"offset", kNonNegative);
    if (count < 0)
        throw ArgumentOutOfRangeException(u"count", kNonNegative);
    if (buffer.Length() - offset < count) {
        throw ArgumentException(
            u"Offset and length were out of bounds for the array or count is greater than the number of "
            u"elements "
            u"from index to the end of the source collection.");
    }
}

void Stream::CheckCanRead() const {
    CheckNotClosed(StreamOperation::Read);
    if (!CanReadCore())
        ThrowRefusal(StreamRefusal::CannotRead, StreamOperation::Read);
}

void Stream::CheckCanWrite(StreamOperation operation) const {
    CheckNotClosed(operation);
    if (!CanWriteCore())
        ThrowRefusal(StreamRefusal::CannotWrite, operation);
}

void Stream::CheckCanSeek(StreamOperation operation) const {
    CheckNotClosed(operation);
    if (!CanSeekCore())
        ThrowRefusal(StreamRefusal::CannotSeek, operation);
}

int64_t Stream::Length() {
    CheckCanSeek(StreamOperation::GetLength);
    return LengthCore();
}

int64_t Stream::Position() {
    CheckCanSeek(StreamOperation::GetPosition);
    return PositionCore();
}

void Stream::SetPosition(int64_t value) {
    if (value < 0)
        ThrowRefusal(StreamRefusal::NegativePosition, StreamOperation::SetPosition);
    CheckCanSeek(StreamOperation::SetPosition);
    SetPositionCore(value);
}

int64_t Stream::Seek(int64_t offset, SeekOrigin origin) {
    if (!Enum::IsDefined(origin))
        throw ArgumentException(u"Invalid seek origin.", u"origin");
    CheckCanSeek(StreamOperation::Seek);
    return SeekCore(offset, origin);
}

int64_t Stream::SeekCore(int64_t offset, SeekOrigin origin) {
    int64_t base = origin == SeekOrigin::Begin     ? 0
                   : origin == SeekOrigin::Current ? PositionCore()
                                                   : LengthCore();
    int64_t target = 0;
    if (__builtin_add_overflow(base, offset, &target)) {
        if (offset < 0)
            throw IOException(kBeforeBeginning);
        throw ArgumentOutOfRangeException(u"offset", u"The position is too large.");
    }
    if (target < 0)
        throw IOException(kBeforeBeginning);
    SetPositionCore(target);
    return target;
}

void Stream::SetLength(int64_t value) {
    if (value < 0)
        throw ArgumentOutOfRangeException(u"value", kNonNegative);
    CheckCanSeek(StreamOperation::SetLength);
    CheckCanWrite(StreamOperation::SetLength);
    SetLengthCore(value);
}

int32_t Stream::Read(const ByteArray& buffer, int32_t offset, int32_t count) {
    CheckBufferArguments(buffer, offset, count);
    CheckCanRead();
    return count == 0 ? 0 : ReadCore(std::span<uint8_t>(buffer.Data() + offset, static_cast<size_t>(count)));
}

int32_t Stream::Read(std::span<uint8_t> buffer) {
    if (buffer.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
        throw ArgumentOutOfRangeException(u"count");
    CheckCanRead();
    return buffer.empty() ? 0 : ReadCore(buffer);
}

int32_t Stream::ReadByte() {
    CheckCanRead();
    return ReadByteCore();
}

int32_t Stream::ReadByteCore() {
    uint8_t byte = 0;
    return ReadCore(std::span<uint8_t>(&byte, 1)) == 0 ? -1 : byte;
}

void Stream::Write(const ByteArray& buffer, int32_t offset, int32_t count) {
    CheckBufferArguments(buffer, offset, count);
    CheckCanWrite(StreamOperation::Write);
    if (count > 0)
        WriteCore(std::span<const uint8_t>(buffer.Data() + offset, static_cast<size_t>(count)));
}

void Stream::Write(std::span<const uint8_t> buffer) {
    if (buffer.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
        throw ArgumentOutOfRangeException(u"count");
    CheckCanWrite(StreamOperation::Write);
    if (!buffer.empty())
        WriteCore(buffer);
}

void Stream::WriteByte(uint8_t value) {
    CheckCanWrite(StreamOperation::Write);
    WriteByteCore(value);
}

void Stream::WriteByteCore(uint8_t value) {
    WriteCore(std::span<const uint8_t>(&value, 1));
}

void Stream::Flush() {
    CheckNotClosed(StreamOperation::Flush);
    FlushCore();
}

void Stream::Close() {
    if (closed_)
        return;
    closed_ = true;
    CloseCore();
}

}  // namespace Quiren
