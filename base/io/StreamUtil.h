// Stream helpers used everywhere: exact and peeking reads, copies, padding to a page boundary and
// two tiny byte writers. None of them closes a stream it is given.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "base/core/Array.h"
#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren {
class Stream;
class MemoryStream;
}  // namespace Quiren

namespace Quiren::IO {

class StreamUtil {
public:
    StreamUtil() = delete;

    // Reads exactly `count` bytes and returns `count`; a premature end raises the end-of-stream
    // error "End of stream reached with {missing} bytes left to read".
    static int32_t Read(Stream* stream, const ByteArray& buffer, int32_t offset, int32_t count);
    // Fills the whole span, or raises the end-of-stream error as `Read` does.
    static void ReadExactly(Stream* stream, std::span<uint8_t> buffer);
    // Reads until `count` bytes arrived or a read returns 0; returns the number read.
    static int32_t TryRead(Stream* stream, const ByteArray& buffer, int32_t offset, int32_t count);
    // The next `count` bytes (fewer when fewer remain); the position is restored.
    static ByteArray ReadAndReturn(Stream* stream, int32_t count);
    // Copies the rest of the source to the destination through one 64 KiB buffer. Null streams
    // raise the argument-null error naming "srcStream" or "dstStream".
    static void CopyStream(Stream* srcStream, Stream* dstStream);
    // Up to `length` bytes from the position; grows as data arrives, never past `length`.
    static ByteArray ReadStream(Stream* stream, int32_t length);
    // The stream itself when it is an in-memory stream, else a new one holding the rest of it,
    // positioned at its end.
    static Ref<MemoryStream> CopyStreamIfNotMemory(Stream* stream);
    // The whole stream from position 0. A null stream raises the argument-null error "srcStream".
    static ByteArray CopyStreamToByteArray(Stream* stream);
    // Moves the position up to the next multiple of `pageSize`, extending the stream with zeros.
    static void SeekToNextPage(Stream* stream, int32_t pageSize);
    // True when at least `count` bytes remain (length minus position).
    static bool HasEnoughBytesToRead(Stream* stream, int64_t count);
    // One byte per character: the low 8 bits of each code unit; no length, no terminator.
    static void WriteAnsiStringToStream(const String& text, Stream* stream);
    // Four bytes, least significant first.
    static void WriteUInt32ToStream(uint32_t value, Stream* stream);

    // The rest of the stream, grown as data arrives (never sized from the stream's length).
    static std::vector<uint8_t> ReadToEnd(Stream* stream);
    // Writes raw bytes (for code that builds records in a vector).
    static void WriteBytes(Stream* stream, std::span<const uint8_t> bytes);
};

}  // namespace Quiren::IO
