#include "text/fonts/sfnt/SfntBuilder.h"

#include <gtest/gtest.h>

#include "base/core/MemoryStream.h"
#include "base/io/BigEndianBinaryReader.h"
#include "tests/text/fonts/FontTestFiles.h"
#include "text/fonts/sfnt/SfntReader.h"

namespace Quiren::Fonts {
namespace {

using Testing::kLiberationSans;

TEST(SfntBuilderTest, SearchFieldsFollowTheTableCount) {
    struct Row {
        int32_t count, searchRange, entrySelector, rangeShift;
    } rows[] = {{0, 0, 0, 0}, {1, 16, 0, 0}, {9, 128, 3, 16}, {16, 256, 4, 0}, {17, 256, 4, 16}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.count);
        SfntBuilder::SearchFields fields = SfntBuilder::ComputeSearchFields(row.count);
        EXPECT_EQ(fields.SearchRange, row.searchRange);
        EXPECT_EQ(fields.EntrySelector, row.entrySelector);
        EXPECT_EQ(fields.RangeShift, row.rangeShift);
    }
}

TEST(SfntBuilderTest, EmptyBuilderWritesBareOffsetTable) {
    ByteArray bytes = SfntBuilder().WriteFileToByteArray();
    ASSERT_EQ(bytes.Length(), 12);
    EXPECT_EQ(bytes[1], 1);
    for (int32_t i = 4; i < 12; ++i)
        EXPECT_EQ(bytes[i], 0);
}

TEST(SfntBuilderTest, ChecksumPadsTheTailAndWraps) {
    EXPECT_EQ(SfntTableRecordEntry::CalculateChecksum(ByteArray{1, 2, 3, 4, 5}), 0x06020304u);
    EXPECT_EQ(SfntTableRecordEntry::CalculateChecksum(ByteArray::Empty()), 0u);
    EXPECT_EQ(SfntTableRecordEntry::CalculateChecksum(ByteArray{0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 2}), 1u);
}

TEST(SfntBuilderTest, WritesSortedDirectoryWithPaddedTables) {
    SfntBuilder builder;
    builder.AddTable(u"cmap", ByteArray{9});
    builder.AddTable(u"OS/2", ByteArray{1, 2, 3, 4, 5});
    builder.AddTable(u"CFF ", ByteArray{7, 7});
    EXPECT_THROW(builder.AddTable(u"cmap", ByteArray{1}), ArgumentException);
    ByteArray bytes = builder.WriteFileToByteArray();
    EXPECT_EQ(bytes.Length(), 12 + 3 * 16 + 4 + 8 + 4);

    Ref<MemoryStream> stream = MemoryStream::Create(bytes, false);
    SfntReader reader(stream.Get());
    ASSERT_TRUE(reader.TryReadHeader());
    EXPECT_EQ(reader.OffsetTable().SearchRange, 32);
    EXPECT_EQ(reader.OffsetTable().EntrySelector, 1);
    EXPECT_EQ(reader.OffsetTable().RangeShift, 16);
    // The directory order is the file order: "CFF " before "OS/2" before "cmap".
    IO::BigEndianBinaryReader raw(stream.Get());
    const char16_t* expected[] = {u"CFF ", u"OS/2", u"cmap"};
    uint32_t expectedOffsets[] = {60, 64, 72};
    for (int32_t i = 0; i < 3; ++i) {
        stream->SetPosition(12 + 16 * i);
        SfntTableRecordEntry entry = SfntTableRecordEntry::Read(raw);
        EXPECT_EQ(entry.Tag, expected[i]);
        EXPECT_EQ(entry.Offset, expectedOffsets[i]);
    }
    const SfntTableRecordEntry* os2 = reader.FindEntry(u"OS/2");
    ASSERT_NE(os2, nullptr);
    EXPECT_EQ(os2->Length, 5u);
    EXPECT_EQ(os2->CheckSum, 0x06020304u);
    for (int32_t i = 69; i < 72; ++i)
        EXPECT_EQ(bytes[i], 0) << "padding at " << i;
    EXPECT_EQ(reader.ReadTable(u"OS/2").Length(), 5);
}

TEST(SfntBuilderTest, RebuiltLiberationSansDumpsLikeTheSource) {
    if (!Testing::HasFontTools())
        GTEST_SKIP() << "font tools not installed";
    ByteArray source = Testing::ReadFile(kLiberationSans);
    Ref<MemoryStream> stream = MemoryStream::Create(source, false);
    SfntReader reader(stream.Get());
    reader.ReadHeader();
    SfntBuilder builder(reader.OffsetTable().Version);
    for (const String& tag : reader.TableRecordEntries().Keys())
        builder.AddTable(tag, reader.ReadTable(tag));
    Testing::ScratchFolder folder;
    Testing::WriteFile(folder.File("rebuilt.ttf"), builder.WriteFileToByteArray());
    ASSERT_TRUE(Testing::RunJudge({"/usr/bin/ttx", "-q", "-o", folder.File("source.ttx"), kLiberationSans}));
    ASSERT_TRUE(Testing::RunJudge(
        {"/usr/bin/ttx", "-q", "-o", folder.File("rebuilt.ttx"), folder.File("rebuilt.ttf")}));
    std::string a = Testing::ReadText(folder.File("source.ttx"));
    std::string b = Testing::ReadText(folder.File("rebuilt.ttx"));
    EXPECT_GT(a.size(), 100000u);
    EXPECT_TRUE(a == b) << "the dumps differ";
}

}  // namespace
}  // namespace Quiren::Fonts
