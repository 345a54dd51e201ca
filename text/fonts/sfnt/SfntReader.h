// Reads the directory of an sfnt font and positions a big-endian reader at any of its tables.
#pragma once

#include <cstdint>

#include "base/collections/SortedStringListGeneric.h"
#include "base/core/Array.h"
#include "base/core/String.h"
#include "base/io/BigEndianBinaryReader.h"
#include "text/fonts/sfnt/SfntOffsetTable.h"

namespace Quiren {
class Stream;
}

namespace Quiren::Fonts {

// Borrows the stream (seekable; the caller disposes of it). The directory is read once per face;
// tables are read only when asked for. A directory whose tables lie past the end of the stream is
// refused like a bad header, so no later read runs off the data.
class SfntReader {
public:
    using RecordMap = Collections::Generic::SortedStringListGeneric<SfntTableRecordEntry>;

    explicit SfntReader(Stream* stream);

    // Reads the offset table and the directory at the stream's position; false for an unknown
    // version, no tables, or a directory or table that does not fit the stream. Two records of one
    // tag raise the duplicate-key argument error.
    [[nodiscard]] bool TryReadHeader();
    // As `TryReadHeader`, raising "The sfnt file is not valid." where it gives false.
    void ReadHeader();
    // Raises "Cannot find table '{0}' in the font file." for a tag the directory lacks.
    void SeekToTable(const String& tag);
    // The table's bytes (exactly its length).
    [[nodiscard]] ByteArray ReadTable(const String& tag);
    [[nodiscard]] bool HasTable(const String& tag) const { return entries_->ContainsKey(tag); }
    // The record of the tag, or null when absent.
    [[nodiscard]] const SfntTableRecordEntry* FindEntry(const String& tag) const;

    [[nodiscard]] IO::BigEndianBinaryReader& BinaryReader() noexcept { return reader_; }
    [[nodiscard]] Stream* BaseStream() const noexcept { return reader_.BaseStream(); }
    [[nodiscard]] const SfntOffsetTable& OffsetTable() const noexcept { return offsetTable_; }
    [[nodiscard]] const RecordMap& TableRecordEntries() const noexcept { return *entries_; }

private:
    const SfntTableRecordEntry& GetEntry(const String& tag) const;

    IO::BigEndianBinaryReader reader_;
    SfntOffsetTable offsetTable_;
    Ref<RecordMap> entries_ = MakeRef<RecordMap>(true);
};

}  // namespace Quiren::Fonts
