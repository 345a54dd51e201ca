#include "text/fonts/sfnt/SfntReader.h"

#include "base/core/Format.h"
#include "base/core/Stream.h"

namespace Quiren::Fonts {

SfntReader::SfntReader(Stream* stream) : reader_(stream) {}

bool SfntReader::TryReadHeader() {
    Stream* stream = reader_.BaseStream();
    int64_t length = stream->Length();
    if (length - stream->Position() < SfntOffsetTable::kSize)
        return false;
    offsetTable_ = SfntOffsetTable::Read(reader_);
    if (!offsetTable_.IsValid())
        return false;
    if (length - stream->Position() < int64_t{SfntTableRecordEntry::kSize} * offsetTable_.NumTables)
        return false;
    Ref<RecordMap> entries = MakeRef<RecordMap>(true);
    for (int32_t i = 0; i < offsetTable_.NumTables; ++i) {
        SfntTableRecordEntry entry = SfntTableRecordEntry::Read(reader_);
        // A table past the end would make every later read of it fail halfway.
        if (int64_t{entry.Offset} + entry.Length > length)
            return false;
        String tag = entry.Tag;
        entries->Add(tag, std::move(entry));
    }
    entries_ = std::move(entries);
    return true;
}

void SfntReader::ReadHeader() {
    if (!TryReadHeader())
        throw InvalidOperationException(u"The sfnt file is not valid.");
}

const SfntTableRecordEntry* SfntReader::FindEntry(const String& tag) const {
    int32_t index = entries_->IndexOfKey(tag);
    return index < 0 ? nullptr : &entries_->GetByIndex(index);
}

const SfntTableRecordEntry& SfntReader::GetEntry(const String& tag) const {
    const SfntTableRecordEntry* entry = FindEntry(tag);
    if (!entry)
        throw InvalidOperationException(Format(u"Cannot find table '{0}' in the font file.", tag));
    return *entry;
}

void SfntReader::SeekToTable(const String& tag) {
    reader_.BaseStream()->SetPosition(GetEntry(tag).Offset);
}

ByteArray SfntReader::ReadTable(const String& tag) {
    const SfntTableRecordEntry& entry = GetEntry(tag);
    reader_.BaseStream()->SetPosition(entry.Offset);
    ByteArray bytes = reader_.ReadBytes(static_cast<int32_t>(entry.Length));
    if (bytes.Length() != static_cast<int32_t>(entry.Length))
        throw EndOfStreamException();
    return bytes;
}

}  // namespace Quiren::Fonts
