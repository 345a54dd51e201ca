#include "base/io/StreamUtil.h"

#include <algorithm>
#include <vector>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"
#include "base/core/MemoryStream.h"

namespace Quiren::IO {
namespace {

constexpr int32_t kCopyBufferSize = 65536;

}  // namespace

int32_t StreamUtil::Read(Stream* stream, const ByteArray& buffer, int32_t offset, int32_t count) {
    int32_t read = TryRead(stream, buffer, offset, count);
    if (read < count) {
        throw EndOfStreamException(
            Format(u"End of stream reached with {0} bytes left to read", count - read));
    }
    return count;
}

void StreamUtil::ReadExactly(Stream* stream, std::span<uint8_t> buffer) {
    size_t read = 0;
    while (read < buffer.size()) {
        int32_t n = stream->Read(buffer.subspan(read));
        if (n <= 0)
            break;
        read += static_cast<size_t>(n);
    }
    if (read < buffer.size()) {
        throw EndOfStreamException(Format(u"End of stream reached with {0} bytes left to read",
                                          static_cast<int64_t>(buffer.size() - read)));
    }
}

int32_t StreamUtil::TryRead(Stream* stream, const ByteArray& buffer, int32_t offset, int32_t count) {
    int32_t read = 0;
    while (read < count) {
        int32_t n = stream->Read(buffer, offset + read, count - read);
        if (n <= 0)
            break;
        read += n;
    }
    return read;
}

ByteArray StreamUtil::ReadAndReturn(Stream* stream, int32_t count) {
    int64_t position = stream->Position();
    int64_t left = std::max<int64_t>(0, stream->Length() - position);
    if (left < count)
        count = static_cast<int32_t>(left);
    ByteArray result(count);
    Read(stream, result, 0, count);
    stream->SetPosition(position);
    return result;
}

void StreamUtil::CopyStream(Stream* srcStream, Stream* dstStream) {
    if (!srcStream)
        throw ArgumentNullException(u"srcStream");
    if (!dstStream)
        throw ArgumentNullException(u"dstStream");
    ByteArray buffer(kCopyBufferSize);
    for (;;) {
        int32_t n = srcStream->Read(buffer, 0, kCopyBufferSize);
        if (n <= 0)
            break;
        dstStream->Write(buffer, 0, n);
    }
}

std::vector<uint8_t> StreamUtil::ReadToEnd(Stream* stream) {
    if (!stream)
        throw ArgumentNullException(u"stream");
    std::vector<uint8_t> bytes;
    std::vector<uint8_t> buffer(kCopyBufferSize);
    for (int32_t n; (n = stream->Read(buffer)) > 0;)
        bytes.insert(bytes.end(), buffer.begin(), buffer.begin() + n);
    return bytes;
}

ByteArray StreamUtil::ReadStream(Stream* stream, int32_t length) {
    std::vector<uint8_t> bytes;
    ByteArray buffer(kCopyBufferSize);
    while (static_cast<int32_t>(bytes.size()) < length) {
        int32_t want = std::min<int32_t>(kCopyBufferSize, length - static_cast<int32_t>(bytes.size()));
        int32_t n = stream->Read(buffer, 0, want);
        if (n <= 0)
            break;
        bytes.insert(bytes.end(), buffer.Data(), buffer.Data() + n);
    }
    return ByteArray(std::span<const uint8_t>(bytes));
}

Ref<MemoryStream> StreamUtil::CopyStreamIfNotMemory(Stream* stream) {
    if (auto* memory = dynamic_cast<MemoryStream*>(stream))
        return Ref<MemoryStream>(memory);
    int64_t length = stream->CanSeek() ? stream->Length() : 0;
    Ref<MemoryStream> copy =
        MemoryStream::Create(static_cast<int32_t>(std::clamp<int64_t>(length, 0, 1 << 24)));
    CopyStream(stream, copy.Get());
    return copy;
}

ByteArray StreamUtil::CopyStreamToByteArray(Stream* stream) {
    if (!stream)
        throw ArgumentNullException(u"srcStream");
    int64_t length = stream->Length();
    if (length > INT32_MAX)
        throw OutOfMemoryException();
    ByteArray result(static_cast<int32_t>(length));
    stream->SetPosition(0);
    TryRead(stream, result, 0, result.Length());
    return result;
}

void StreamUtil::SeekToNextPage(Stream* stream, int32_t pageSize) {
    int64_t position = stream->Position();
    int64_t target = (position + pageSize - 1) / pageSize * pageSize;
    if (stream->Length() < target)
        stream->SetLength(target);
    stream->SetPosition(target);
}

bool StreamUtil::HasEnoughBytesToRead(Stream* stream, int64_t count) {
    return stream->Length() - stream->Position() >= count;
}

void StreamUtil::WriteAnsiStringToStream(const String& text, Stream* stream) {
    std::vector<uint8_t> bytes;
    bytes.reserve(static_cast<size_t>(text.Length()));
    for (char16_t c : text.View())
        bytes.push_back(static_cast<uint8_t>(c));
    WriteBytes(stream, bytes);
}

void StreamUtil::WriteUInt32ToStream(uint32_t value, Stream* stream) {
    uint8_t bytes[4] = {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                        static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)};
    WriteBytes(stream, bytes);
}

void StreamUtil::WriteBytes(Stream* stream, std::span<const uint8_t> bytes) {
    stream->Write(bytes);
}

}  // namespace Quiren::IO
