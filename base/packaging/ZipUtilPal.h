// The ZIP test and whole-buffer deflate and inflate, raw (kind 0) or zlib-framed (kind 1).
#pragma once

#include <cstdint>

#include "base/core/Array.h"
#include "base/core/Object.h"

namespace Quiren {
class Stream;
}

namespace Quiren::Common {

class ZipUtilPal {
public:
    ZipUtilPal() = delete;

    // True when the stream can be read and opens as an archive; false otherwise (never raises).
    // The position is not restored.
    static bool IsZipFile(Stream* stream);

    // Decompresses the whole input. `expectedLength` only sizes the first buffer (0: the input's
    // length); the output grows as data arrives, up to the largest array. Corrupt data raises
    // `ZipException` with zlib's text; a kind other than 0 and 1 the invalid-operation error
    // "Unknown compression method specified.".
    static ByteArray Inflate(const ByteArray& bytes, int32_t expectedLength, int32_t kind);
    static ByteArray Inflate(Stream* stream, int32_t expectedLength, int32_t kind);
    // As `Inflate`, but decompression stops once `maxLength` bytes are out (the rest is not read),
    // so a declared size bounds what the data can make.
    static ByteArray InflateAtMost(const ByteArray& bytes, int32_t maxLength, int32_t kind);

    // Compresses at zlib's default level. An empty input gives an empty output (no header).
    static ByteArray Deflate(const ByteArray& bytes, int32_t kind);
    // Reads from the stream's position to its end.
    static ByteArray Deflate(Stream* stream, int32_t kind);
    // Returns the number of bytes written, the output's position after minus before.
    static int64_t Deflate(Stream* input, Stream* output, int32_t kind);
    static void Deflate(const ByteArray& bytes, int32_t offset, int32_t count, Stream* output, int32_t kind);
    // A stream that compresses into (mode 0) or decompresses from (mode 1) `stream`, leaving it
    // open when closed. A kind other than 0 and 1 raises "Unknown compression method specified.".
    static Ref<Stream> CreateInflaterOrDeflaterStream(int32_t kind, const Ref<Stream>& stream, int32_t mode);
};

}  // namespace Quiren::Common
