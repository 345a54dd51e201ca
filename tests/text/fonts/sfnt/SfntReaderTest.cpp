#include "text/fonts/sfnt/SfntReader.h"

#include <gtest/gtest.h>

#include "base/core/MemoryStream.h"
#include "base/io/BigEndianBinaryReader.h"
#include "base/io/BigEndianBinaryWriter.h"
#include "text/fonts/sfnt/SfntBuilder.h"
#include "text/fonts/sfnt/TtcReader.h"

namespace Quiren::Fonts {
namespace {

ByteArray SmallFont() {
    SfntBuilder builder;
    builder.AddTable(u"head", ByteArray{1, 2, 3, 4});
    builder.AddTable(u"OS/2", ByteArray{5, 6});
    return builder.WriteFileToByteArray();
}

void PutUInt32(ByteArray& bytes, int32_t at, uint32_t value) {
    for (int32_t i = 0; i < 4; ++i)
        bytes[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

TEST(SfntReaderTest, ReadsTablesByTag) {
    ByteArray bytes = SmallFont();
    Ref<MemoryStream> stream = MemoryStream::Create(bytes, false);
    SfntReader reader(stream.Get());
    reader.ReadHeader();
    EXPECT_EQ(reader.TableRecordEntries().Count(), 2);
    EXPECT_EQ(reader.ReadTable(u"head")[3], 4);
    reader.SeekToTable(u"OS/2");
    EXPECT_EQ(reader.BinaryReader().ReadByte(), 5);
    try {
        reader.SeekToTable(u"glyf");
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Cannot find table 'glyf' in the font file.");
    }
}

TEST(SfntReaderTest, RefusesBadHeaders) {
    struct Row {
        const char* label;
        int32_t at;
        uint32_t value;
    } rows[] = {
        {"version true", 0, 0x74727565},
        {"version 2", 0, 0x00020000},
        {"no tables", 4, 0x00000000},
        {"table past the end", 12 + 8, 0x00001000},
        {"directory past the end", 4, 0x00400000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        ByteArray bytes = SmallFont();
        PutUInt32(bytes, row.at, row.value);
        Ref<MemoryStream> stream = MemoryStream::Create(bytes, false);
        SfntReader reader(stream.Get());
        EXPECT_FALSE(reader.TryReadHeader());
        stream->SetPosition(0);
        try {
            reader.ReadHeader();
            FAIL();
        } catch (const InvalidOperationException& e) {
            EXPECT_EQ(e.Message(), u"The sfnt file is not valid.");
        }
    }
}

TEST(SfntReaderTest, DuplicateTagIsAnError) {
    ByteArray bytes = SmallFont();
    // Rename the second record ("head") to the first one's tag.
    for (int32_t i = 0; i < 4; ++i)
        bytes[28 + i] = bytes[12 + i];
    Ref<MemoryStream> stream = MemoryStream::Create(bytes, false);
    SfntReader reader(stream.Get());
    EXPECT_THROW((void)reader.TryReadHeader(), ArgumentException);
}

ByteArray Collection(uint32_t version, int32_t count, bool withDsig) {
    Ref<MemoryStream> stream = MemoryStream::Create();
    IO::BigEndianBinaryWriter writer(stream.Get());
    for (char c : std::string("ttcf"))
        writer.WriteByte(static_cast<uint8_t>(c));
    writer.WriteUInt32(version);
    writer.WriteInt32(count);
    for (int32_t i = 0; i < count && i < 2; ++i)
        writer.WriteUInt32(100 + i);
    if (withDsig) {
        writer.WriteUInt32(0x44534947);
        writer.WriteUInt32(0);
        writer.WriteUInt32(0);
    }
    return stream->ToArray();
}

TEST(TtcReaderTest, ReadsFaceOffsets) {
    for (bool v2 : {false, true}) {
        SCOPED_TRACE(v2);
        ByteArray bytes = Collection(v2 ? 0x00020000 : 0x00010000, 2, v2);
        Ref<MemoryStream> stream = MemoryStream::Create(bytes, false);
        IO::BigEndianBinaryReader binary(stream.Get());
        TtcReader reader(binary);
        ASSERT_TRUE(reader.TryReadHeader());
        EXPECT_EQ(reader.NumberOfFonts(), 2);
        EXPECT_EQ(reader.OffsetTables()[1], 101u);
        EXPECT_EQ(stream->Position(), bytes.Length());
        reader.SeekToFont(1);
        EXPECT_EQ(stream->Position(), 101);
        EXPECT_THROW(reader.SeekToFont(2), IndexOutOfRangeException);
        EXPECT_THROW(reader.SeekToFont(-1), IndexOutOfRangeException);
    }
}

TEST(TtcReaderTest, RefusesBadHeaders) {
    ByteArray wrongTag = Collection(0x00010000, 1, false);
    wrongTag[0] = 'x';
    ByteArray rows[] = {wrongTag, Collection(0x00030000, 1, false), Collection(0x00010000, 0, false),
                        Collection(0x00010000, -1, false),
                        // A face count the file cannot hold offsets for.
                        Collection(0x00010000, 0x7FFFFFFF, false), ByteArray{'t', 't'}};
    for (const ByteArray& bytes : rows) {
        Ref<MemoryStream> stream = MemoryStream::Create(bytes, false);
        IO::BigEndianBinaryReader binary(stream.Get());
        TtcReader reader(binary);
        EXPECT_FALSE(reader.TryReadHeader());
    }
}

}  // namespace
}  // namespace Quiren::Fonts
