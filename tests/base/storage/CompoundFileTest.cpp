#include "base/storage/CompoundFile.h"

#include <gtest/gtest.h>

#include "tests/TestPaths.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "base/storage/StorageTestUtil.h"

namespace Quiren::Ss {
namespace {

using namespace Ss::Testing;

struct Fixture {
    Ref<MemoryStream> source;
    std::unique_ptr<CompoundFile> file;
};

Fixture Open(const ByteArray& bytes) {
    Fixture f;
    f.source = MemoryStream::Create(bytes, false);
    f.file = std::make_unique<CompoundFile>(f.source.Get());
    return f;
}

ByteArray SampleFile() {
    Ref<MemoryStorage> root = MakeRef<MemoryStorage>();
    Ref<MemoryStorage> sub = MakeRef<MemoryStorage>();
    root->Add(u"WordDocument", StreamOf(Pattern(10000, 1)));
    root->Add(u"hundred", StreamOf(Pattern(100, 2)));
    root->Add(u"mini4095", StreamOf(Pattern(4095, 3)));
    root->Add(u"sub", sub);
    sub->Add(u"inner", StreamOf(Pattern(70, 4)));
    return Save(root);
}

TEST(CompoundFileTest, ReadsRegularAndMiniStreamsLazily) {
    Fixture f = Open(SampleFile());
    Ref<CompoundStorage> root = f.file->Root();
    EXPECT_TRUE(ReadAll(root->FetchStream(u"worddocument").Get()).ContentEquals(Pattern(10000, 1)));
    EXPECT_TRUE(ReadAll(root->FetchStream(u"mini4095").Get()).ContentEquals(Pattern(4095, 3)));
    EXPECT_TRUE(ReadAll(root->GetStorage(u"SUB")->FetchStream(u"inner").Get()).ContentEquals(Pattern(70, 4)));
    EXPECT_EQ(root->GetStream(u"sub"), nullptr);
    try {
        (void)root->FetchStream(u"missing");
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Cannot find stream 'missing' in the storage.");
    }
}

TEST(CompoundFileTest, StreamReadsClampAndSeekFromTheEndCountsBackwards) {
    Fixture f = Open(SampleFile());
    Ref<CompoundStream> stream = f.file->Root()->FetchStream(u"hundred");
    ByteArray buffer(200);
    EXPECT_EQ(stream->Read(buffer, 0, 200), 100);
    EXPECT_EQ(stream->Read(buffer, 0, 200), 0);
    EXPECT_EQ(stream->Seek(10, SeekOrigin::End), 90);
    EXPECT_EQ(stream->ReadByte(), Pattern(100, 2)[90]);
    EXPECT_THROW(stream->Write(buffer, 0, 1), NotImplementedException);

    // Reading forward twice gives the same bytes, whichever sectors the cache still holds.
    Ref<CompoundStream> large = f.file->Root()->FetchStream(u"WordDocument");
    ByteArray first = ReadAll(large.Get());
    large->SetPosition(7000);
    (void)large->ReadByte();
    EXPECT_TRUE(ReadAll(large.Get()).ContentEquals(first));
}

TEST(CompoundFileTest, ChainEndingEarlyFailsWhenTheMissingSectorIsRead) {
    ByteArray bytes = SampleFile();
    // "WordDocument" is the first regular stream (sectors 0-19); cut its chain after sector 4.
    int32_t fat = static_cast<int32_t>((U32(bytes, 76) + 1) * 512);
    SetU32(bytes, fat + 4 * 4, 0xFFFFFFFE);
    Fixture f = Open(bytes);
    Ref<CompoundStream> stream = f.file->Root()->FetchStream(u"WordDocument");
    ByteArray buffer(10000);
    EXPECT_EQ(stream->Read(buffer, 0, 2560), 2560);
    try {
        (void)stream->Read(buffer, 0, 100);
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Unable to read beyound stream.");
    }
}

TEST(CompoundFileTest, ChainLoopingBackFailsOnceItWouldOutrunTheTable) {
    // The name's UTF-16 units, each followed by a zero byte.
    static constexpr std::u16string_view kWordDocument = u"W\0o\0r\0d\0D\0o\0c\0u\0m\0e\0n\0t";
    ByteArray bytes = SampleFile();
    // "WordDocument" (sectors 0-19) now claims nearly 4 GB and its sector 4 links back to 0:
    // reading must stop with the fixed error after at most one pass over the table, not follow the
    // loop for 4 GB.
    int32_t fat = static_cast<int32_t>((U32(bytes, 76) + 1) * 512);
    SetU32(bytes, fat + 4 * 4, 0);
    for (int32_t n = 1; n <= 5; ++n) {
        if (std::equal(kWordDocument.begin(), kWordDocument.end(), bytes.Data() + EntryOffset(bytes, n),
                       [](char16_t c, uint8_t b) { return b == c; }))
            SetU32(bytes, EntryOffset(bytes, n) + 120, 0xFFFFFFF0u);
    }
    Fixture f = Open(bytes);
    Ref<CompoundStream> stream = f.file->Root()->FetchStream(u"WordDocument");
    ASSERT_EQ(stream->Length(), 0xFFFFFFF0);
    ByteArray buffer(4096);
    int64_t read = 0;
    try {
        for (int32_t n; (n = stream->Read(buffer, 0, buffer.Length())) > 0;)
            read += n;
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Unable to read beyound stream.");
    }
    EXPECT_LE(read, int64_t{128} * 512);
}

// The hand-made hostile files the fuzz replay keeps: a directory chain that comes back to its own
// sector, and a 4 GB stream whose chain loops on one sector.
TEST(CompoundFileTest, SavedLoopingChainsEndInTheFixedErrors) {
    auto open = [](const char* name) {
        std::ifstream in(Quiren::Testing::SourceRoot() + "/fuzz/regressions/compound_file/" + name,
                         std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return MemoryStream::Create(ByteArray(std::span<const uint8_t>(bytes)), false);
    };
    Ref<MemoryStream> directoryLoop = open("fat-chain-loop-directory.cfb");
    for (bool lazy : {true, false}) {
        SCOPED_TRACE(lazy);
        directoryLoop->SetPosition(0);
        try {
            if (lazy)
                (void)CompoundFile(directoryLoop.Get()).Root();
            else
                (void)FileSystem(directoryLoop.Get()).Root();
            FAIL();
        } catch (const InvalidOperationException& e) {
            EXPECT_EQ(e.Message(), u"The structured storage file seems to be corrupt. FAT contains cycles.");
        }
    }
    Ref<MemoryStream> streamLoop = open("fat-chain-loop-stream.cfb");
    CompoundFile file(streamLoop.Get());
    try {
        (void)ReadAll(file.Root()->FetchStream(u"big").Get());
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Unable to read beyound stream.");
    }
}

TEST(CompoundFileTest, CyclicSiblingLinksVisitEachEntryOnce) {
    ByteArray bytes = SampleFile();
    // Entries 1..4 chain right; point entry 2's left sibling back at entry 1.
    SetU32(bytes, EntryOffset(bytes, 2) + 68, 1);
    Fixture f = Open(bytes);
    EXPECT_EQ(f.file->Root()->Count(), 4);
}

}  // namespace
}  // namespace Quiren::Ss

namespace Quiren::Ss {
namespace {

TEST(CompoundFileTest, SmallStreamWithoutMiniStreamFailsWhenRead) {
    ByteArray bytes = SampleFile();
    SetU32(bytes, EntryOffset(bytes, 0) + 116, 0xFFFFFFFF);  // the root has no mini stream
    Fixture f = Open(bytes);
    Ref<CompoundStream> stream = f.file->Root()->FetchStream(u"hundred");
    EXPECT_TRUE(ReadAll(f.file->Root()->FetchStream(u"WordDocument").Get()).ContentEquals(Pattern(10000, 1)));
    ByteArray buffer(10);
    try {
        (void)stream->Read(buffer, 0, 10);
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"The structured storage file has no mini stream.");
    }
}

}  // namespace
}  // namespace Quiren::Ss
