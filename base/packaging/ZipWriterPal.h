// Writes ZIP archives: stored or raw-deflated entries, with ZIP64 records never, when needed or
// always, as the save options ask.
#pragma once

#include <cstdint>
#include <vector>

#include "base/core/Array.h"
#include "base/core/DateTime.h"
#include "base/core/Object.h"
#include "base/core/String.h"

namespace Quiren {
class Stream;
}

namespace Quiren::Common {

// Collects entries and writes the whole archive to the output stream in `Finish`. The writer
// borrows the output stream and every added stream: they must stay open until `Finish`. Entry data
// is read from each stream's current position to its end.
//
// ZIP64 option: 0 never (a value that does not fit the classic fields raises `ZipException`), 1
// when needed, 2 always. A level of 0 stores every entry; entries whose data is empty or whose name
// ends in an already-compressed extension (mp3, png, docx, xlsx, pptx, jpg, zip) are stored too.
// Names are written in IBM437; a name with characters that page lacks is written in UTF-8 and
// marked so (general-purpose bit 11).
class ZipWriterPal {
public:
    explicit ZipWriterPal(Stream* output) : ZipWriterPal(output, 5, 0) {}
    // A level outside 0..9 or an option outside 0..2 raises the argument-out-of-range error.
    ZipWriterPal(Stream* output, int32_t compressionLevel, int32_t zip64Option);
    ~ZipWriterPal();
    ZipWriterPal(const ZipWriterPal&) = delete;
    ZipWriterPal& operator=(const ZipWriterPal&) = delete;

    // Adds an entry whose recorded time is the local time of adding. A null stream or an empty
    // name raises the argument errors.
    void AddEntry(const String& name, Stream* stream);
    // Adds an entry whose DOS date and time hold the UTC wall-clock reading of `modified`; the
    // minimum value keeps the time of adding.
    void AddEntry(const String& name, Stream* stream, DateTime modified);
    // Adds an entry with the given bytes, always stored.
    void AddStoredEntry(const String& name, const ByteArray& bytes);
    // Writes every entry, the central directory and the end records. Raises `ZipException` with
    // the fixed texts when ZIP64 is needed but refused; the output is then partly written.
    void Finish();
    void Dispose() { entries_.clear(); }

    // The first value that needs a ZIP64 field; lowered by tests so that small archives cross it.
    void SetZip64LimitForTesting(uint64_t limit) { zip64Limit_ = limit; }

private:
    struct Entry {
        std::vector<uint8_t> name;
        bool utf8Name = false;
        Stream* stream = nullptr;  // borrowed; null for stored byte entries
        ByteArray bytes;
        bool forceStored = false;
        uint16_t dosTime = 0;
        uint16_t dosDate = 0;
    };
    struct Written {
        uint16_t method = 0;
        uint32_t crc = 0;
        uint64_t compressedSize = 0;
        uint64_t uncompressedSize = 0;
        uint64_t offset = 0;
        bool zip64 = false;
    };

    void AddEntryCore(const String& name, Stream* stream, ByteArray bytes, bool forceStored,
                      DateTime wallClock);
    void WriteEntry(const Entry& entry, Written& written);
    void WriteCentralDirectory(const std::vector<Written>& written);
    void WriteBytes(const std::vector<uint8_t>& bytes);
    bool NeedsZip64(uint64_t value) const { return value >= zip64Limit_; }

    Stream* output_ = nullptr;  // borrowed
    int32_t level_ = 5;
    int32_t zip64Option_ = 0;
    uint64_t zip64Limit_ = 0xFFFFFFFFu;
    uint64_t written_ = 0;
    std::vector<Entry> entries_;
};

}  // namespace Quiren::Common
