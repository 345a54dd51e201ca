// Keeps a ZIP entry's bytes compressed in memory behind a marker until somebody reads them.
#pragma once

#include <cstdint>

#include "base/core/Array.h"
#include "base/core/Object.h"

namespace Quiren {
class Stream;
}

namespace Quiren::Common {

// The record: the 38-character marker, the uncompressed length (64-bit), a compressed flag (one
// byte), the byte count (32-bit) and the bytes, little-endian. Damaged records raise `ZipException`
// "Cannot create ZipStream from byte array".
class CompressedData {
public:
    CompressedData() = delete;

    static constexpr char kMarker[] = "{60b5c89b-4108-45a6-8493-673a7dd2ea68}";
    static constexpr int32_t kMarkerLength = sizeof(kMarker) - 1;

    // A new record of exactly 51 + n bytes.
    static ByteArray Create(const ByteArray& bytes, int64_t uncompressedLength, bool compressed);
    // True when a marker starts at the position; the position is restored.
    static bool IsCompressedData(Stream* stream);
    // Null for null; the array itself when it is not a record; otherwise the entry's bytes.
    static ByteArray GetData(const ByteArray& bytes);
    // The stream itself when no record starts at its position; otherwise a stream that yields the
    // entry's bytes (the given stream's position is left unchanged).
    static Ref<Stream> GetStream(const Ref<Stream>& stream);
};

}  // namespace Quiren::Common
