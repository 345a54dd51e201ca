// Reads ZIP archives entry by entry: names (IBM437 unless marked UTF-8), sizes, times and data,
// decompressed and CRC-checked, or still compressed for inflation on demand.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/Array.h"
#include "base/core/DateTime.h"
#include "base/core/Object.h"
#include "base/core/String.h"

struct zip;
struct zip_source;

namespace Quiren {
class Stream;
class MemoryStream;
}  // namespace Quiren
namespace Quiren::Zip {
class ZipStream;
}

namespace Quiren::Common {

// The archive is copied out of the stream into memory at construction; the caller's stream is
// neither kept nor closed. Every failure of the archive (unreadable directory, wrong or missing
// password, CRC mismatch, truncated data) raises `ZipException`.
//
// Bad input: no size read from the directory drives an allocation; whole-entry reads grow as data
// arrives and never yield more than the entry's declared size.
class ZipReaderPal {
public:
    explicit ZipReaderPal(Stream* stream) : ZipReaderPal(stream, String()) {}
    // A null or empty password means none.
    ZipReaderPal(Stream* stream, const String& password);
    ~ZipReaderPal();
    ZipReaderPal(const ZipReaderPal&) = delete;
    ZipReaderPal& operator=(const ZipReaderPal&) = delete;

    // The four bytes 50 4B 03 04 that open a local file header.
    static const ByteArray& FileHeaderSignature();

    // Steps to the next entry in central-directory order; false when none is left.
    bool MoveToNextEntry();
    // The current entry; calling these before the first `MoveToNextEntry` or after the last raises
    // the invalid-operation error.
    [[nodiscard]] String EntryFileName() const;
    [[nodiscard]] int64_t EntryLength() const;
    // The stored DOS date and time read as local time.
    [[nodiscard]] DateTime EntryLastModified() const;
    [[nodiscard]] bool IsCompressedEntry() const;

    // Decompresses (and decrypts) the entry into `stream` at its position, checking the CRC.
    void ExtractEntryToStream(Stream* stream);
    [[nodiscard]] Ref<MemoryStream> LoadEntryToMemory();
    [[nodiscard]] ByteArray LoadEntryToByteArray();
    // The entry's data as it lies in the archive, after traditional decryption.
    [[nodiscard]] ByteArray GetEntryCompressedBytes();
    // A stream that inflates the entry on demand and checks its CRC at the end.
    [[nodiscard]] Ref<Zip::ZipStream> LoadCompressedEntryToMemory();
    // The compressed-data record: marker, uncompressed length, compressed flag, count, bytes.
    [[nodiscard]] ByteArray LoadCompressedEntryToByteArray();
    // A `ZipStream` from a stream standing at the body of a compressed-data record (after the
    // marker). Failures raise `ZipException` "Cannot create ZipStream from byte array".
    [[nodiscard]] static Ref<Zip::ZipStream> LoadCompressedEntryToMemory(Stream* stream);

    void Dispose();

private:
    void CheckCurrent() const;
    // Reads the entry through libzip; `compressed` keeps the stored (deflate) data.
    template <typename Sink>
    void ReadEntry(bool compressed, Sink&& sink);

    std::vector<uint8_t> data_;
    zip* archive_ = nullptr;
    int64_t count_ = 0;
    int64_t index_ = -1;
    bool hasPassword_ = false;
};

}  // namespace Quiren::Common
