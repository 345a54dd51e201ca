#include "text/fonts/subsetting/Woff.h"

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "base/io/BigEndianBinaryReader.h"
#include "base/io/BigEndianBinaryWriter.h"
#include "base/packaging/ZipUtilPal.h"
#include "text/fonts/sfnt/SfntBuilder.h"
#include "text/fonts/sfnt/SfntInternal.h"
#include "text/fonts/sfnt/SfntOffsetTable.h"

namespace Quiren::Fonts {

namespace {

constexpr int32_t kHeaderSize = 44;
constexpr int32_t kDirectoryEntrySize = 20;
constexpr int32_t kZlib = 1;

int64_t Padded(int64_t length) {
    return (length + 3) & ~int64_t{3};
}

}  // namespace

WoffTableDirectory WoffTableDirectory::Read(IO::BigEndianBinaryReader& reader) {
    WoffTableDirectory entry;
    entry.Name = TagToString(reader.ReadUInt32());
    entry.Offset = reader.ReadUInt32();
    entry.CompLength = reader.ReadUInt32();
    entry.OrigLength = reader.ReadUInt32();
    entry.Checksum = reader.ReadUInt32();
    return entry;
}

String WoffTableDirectory::TagToString(uint32_t tag) {
    char16_t units[4];
    for (int32_t i = 0; i < 4; ++i)
        units[i] = static_cast<char16_t>((tag >> (24 - 8 * i)) & 0xFF);
    return String(std::u16string_view(units, 4));
}

std::vector<WoffTableDirectory> WoffConverter::ReadTableDirectories(IO::BigEndianBinaryReader& reader,
                                                                    int32_t count) {
    Detail::EnsureAvailable(reader, int64_t{count} * kDirectoryEntrySize);
    std::vector<WoffTableDirectory> entries;
    entries.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        entries.push_back(WoffTableDirectory::Read(reader));
    return entries;
}

ByteArray WoffConverter::Convert(Stream* input) {
    IO::BigEndianBinaryReader reader(input);
    if (input->Length() - input->Position() < 4 || reader.ReadUInt32() != WoffBuilder::kSignature)
        return ByteArray();
    uint32_t flavor = reader.ReadUInt32();
    (void)reader.ReadUInt32();  // length
    int32_t numTables = reader.ReadUInt16();
    (void)reader.ReadUInt16();  // reserved
    for (int32_t i = 0; i < 7; ++i)
        (void)reader.ReadUInt32();  // totalSfntSize ... privLength, the versions as one field
    std::vector<WoffTableDirectory> entries = ReadTableDirectories(reader, numTables);

    uint64_t total = 0;
    for (const WoffTableDirectory& entry : entries) {
        total += entry.OrigLength;
        if (entry.OrigLength > kMaxTableLength || total > kMaxTotalLength)
            throw InvalidOperationException(u"The WOFF font is too large.");
    }
    SfntBuilder builder(flavor);
    for (const WoffTableDirectory& entry : entries) {
        input->SetPosition(entry.Offset);
        // Data cut short by the end of the input is taken as it is.
        int64_t available = std::max<int64_t>(0, input->Length() - input->Position());
        auto length = static_cast<int32_t>(std::min<int64_t>(entry.CompLength, available));
        ByteArray stored = reader.ReadBytes(length);
        if (entry.IsCompressed())
            stored = Common::ZipUtilPal::InflateAtMost(stored, static_cast<int32_t>(entry.OrigLength), kZlib);
        builder.AddTable(entry.Name, stored);
    }
    return builder.WriteFileToByteArray();
}

void WoffBuilder::AddTable(const String& tag, const ByteArray& bytes) {
    tables_->Add(tag, bytes);
}

ByteArray WoffBuilder::WriteFileToByteArray() {
    Ref<MemoryStream> stream = MemoryStream::Create();
    WriteFileToStream(stream.Get());
    return stream->ToArray();
}

uint32_t WoffBuilder::CalculateChecksum(const ByteArray& data) {
    return SfntTableRecordEntry::CalculateChecksum(data);
}

uint32_t WoffBuilder::CalculateCheckSumAdjustment(const ByteArray&) const {
    SfntBuilder sfnt(version_);
    for (int32_t i = 0; i < tables_->Count(); ++i)
        sfnt.AddTable(tables_->GetKey(i), tables_->GetByIndex(i));
    ByteArray file = sfnt.WriteFileToByteArray();
    return 0xB1B0AFBAu - SfntTableRecordEntry::CalculateChecksum(file);
}

int64_t WoffBuilder::CalculateTotalSfntSize() const {
    int64_t total = 12 + 16 * int64_t{tables_->Count()};
    for (int32_t i = 0; i < tables_->Count(); ++i)
        total += Padded(tables_->GetByIndex(i).Length());
    return total;
}

void WoffBuilder::WriteFileToStream(Stream* stream) {
    int64_t start = stream->Position();
    int32_t count = tables_->Count();
    int64_t directory = start + kHeaderSize;
    int64_t data = directory + int64_t{kDirectoryEntrySize} * count;
    IO::BigEndianBinaryWriter writer(stream);
    for (int32_t i = 0; i < count; ++i) {
        const String& tag = tables_->GetKey(i);
        ByteArray bytes = tables_->GetByIndex(i);
        bool isHead = tag.View() == u"head" && bytes.Length() >= 12;
        if (isHead)
            for (int32_t k = 8; k < 12; ++k)
                bytes[k] = 0;
        uint32_t checksum = CalculateChecksum(bytes);
        if (isHead) {
            uint32_t adjustment = CalculateCheckSumAdjustment(bytes);
            for (int32_t k = 0; k < 4; ++k)
                bytes[8 + k] = static_cast<uint8_t>(adjustment >> (24 - 8 * k));
        }
        ByteArray compressed = Common::ZipUtilPal::Deflate(bytes, kZlib);
        const ByteArray& stored = compressed.Length() < bytes.Length() ? compressed : bytes;

        stream->SetPosition(directory);
        WriteTag(writer, tag);
        writer.WriteUInt32(static_cast<uint32_t>(data - start));
        writer.WriteUInt32(static_cast<uint32_t>(stored.Length()));
        writer.WriteUInt32(static_cast<uint32_t>(bytes.Length()));
        writer.WriteUInt32(checksum);
        directory += kDirectoryEntrySize;

        stream->SetPosition(data);
        writer.WriteBytes(stored);
        for (int64_t pad = Padded(stored.Length()) - stored.Length(); pad > 0; --pad)
            writer.WriteByte(0);
        data = stream->Position();
    }
    stream->SetPosition(start);
    writer.WriteUInt32(kSignature);
    writer.WriteUInt32(version_);
    writer.WriteUInt32(static_cast<uint32_t>(stream->Length() - start));
    writer.WriteUInt16(static_cast<uint16_t>(count));
    writer.WriteUInt16(0);
    writer.WriteUInt32(static_cast<uint32_t>(CalculateTotalSfntSize()));
    writer.WriteUInt16(1);
    writer.WriteUInt16(0);
    for (int32_t i = 0; i < 5; ++i)
        writer.WriteUInt32(0);
}

}  // namespace Quiren::Fonts
