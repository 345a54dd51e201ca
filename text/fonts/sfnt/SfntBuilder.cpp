#include "text/fonts/sfnt/SfntBuilder.h"

#include "base/core/MemoryStream.h"
#include "base/io/BigEndianBinaryWriter.h"
#include "base/util/BitUtil.h"

namespace Quiren::Fonts {

SfntBuilder::SearchFields SfntBuilder::ComputeSearchFields(int32_t numTables) noexcept {
    SearchFields fields;
    if (numTables <= 0)
        return fields;
    int32_t power = 1;
    while (power * 2 <= numTables) {
        power *= 2;
        ++fields.EntrySelector;
    }
    fields.SearchRange = 16 * power;
    fields.RangeShift = 16 * numTables - fields.SearchRange;
    return fields;
}

void SfntBuilder::AddTable(const String& tag, const ByteArray& bytes) {
    tables_->Add(tag, bytes);
}

ByteArray SfntBuilder::WriteFileToByteArray() {
    Ref<MemoryStream> stream = MemoryStream::Create();
    WriteFileToStream(stream.Get());
    return stream->ToArray();
}

void SfntBuilder::WriteFileToStream(Stream* stream) {
    IO::BigEndianBinaryWriter writer(stream);
    int32_t count = tables_->Count();
    SearchFields fields = ComputeSearchFields(count);
    SfntOffsetTable header{version_, count, fields.SearchRange, fields.EntrySelector, fields.RangeShift};
    header.Write(writer);
    int64_t recordPosition = stream->Position();
    int64_t dataPosition = recordPosition + int64_t{SfntTableRecordEntry::kSize} * count;
    for (int32_t i = 0; i < count; ++i) {
        const ByteArray& bytes = tables_->GetByIndex(i);
        SfntTableRecordEntry entry{tables_->GetKey(i), SfntTableRecordEntry::CalculateChecksum(bytes),
                                   static_cast<uint32_t>(dataPosition),
                                   static_cast<uint32_t>(bytes.Length())};
        stream->SetPosition(recordPosition);
        entry.Write(writer);
        recordPosition = stream->Position();
        stream->SetPosition(dataPosition);
        writer.WriteBytes(bytes);
        while (stream->Position() % 4 != 0)
            writer.WriteByte(0);
        dataPosition = stream->Position();
    }
    stream->SetPosition(dataPosition);
}

}  // namespace Quiren::Fonts
