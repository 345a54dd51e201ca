#include "base/storage/FileSystem.h"

#include <gtest/gtest.h>

#include <chrono>

#include "JudgeProcess.h"
#include "base/core/Format.h"
#include "base/storage/Sector.h"
#include "base/storage/StorageTestUtil.h"

namespace Quiren::Ss {
namespace {

using namespace Ss::Testing;

constexpr uint32_t kEnd = 0xFFFFFFFE;
constexpr uint32_t kFree = 0xFFFFFFFF;

std::unique_ptr<FileSystem> Load(const ByteArray& bytes, Ref<MemoryStream>* keep) {
    *keep = MemoryStream::Create(bytes, false);
    return std::make_unique<FileSystem>(keep->Get());
}

TEST(FileSystemTest, OneSmallStreamSavesInFiveSectorsAndRoundTripsByteForByte) {
    Ref<MemoryStorage> root = MakeRef<MemoryStorage>();
    root->Add(u"A", StreamOf(Pattern(10)));
    ByteArray file = Save(root);
    ASSERT_EQ(file.Length(), 5 * 512);
    EXPECT_EQ(U32(file, 44), 1u);     // FAT sectors
    EXPECT_EQ(U32(file, 48), 2u);     // first directory sector
    EXPECT_EQ(U32(file, 56), 4096u);  // cutoff
    EXPECT_EQ(U32(file, 60), 1u);     // first mini FAT sector
    EXPECT_EQ(U32(file, 64), 1u);     // mini FAT sectors
    EXPECT_EQ(U32(file, 68), kEnd);   // no DIFAT
    EXPECT_EQ(U32(file, 72), 0u);
    EXPECT_EQ(U32(file, 76), 3u);  // the FAT is sector 3
    EXPECT_EQ(U32(file, 80), kFree);
    EXPECT_EQ(U32(file, 2 * 512), kEnd);  // mini FAT entry 0
    EXPECT_EQ(U32(file, 2 * 512 + 4), 0u);
    int32_t fat = 4 * 512;
    EXPECT_EQ(U32(file, fat), kEnd);
    EXPECT_EQ(U32(file, fat + 4), kEnd);
    EXPECT_EQ(U32(file, fat + 8), kEnd);
    EXPECT_EQ(U32(file, fat + 12), 0xFFFFFFFDu);
    EXPECT_EQ(U32(file, fat + 16), kFree);
    int32_t rootEntry = EntryOffset(file, 0);
    EXPECT_EQ(U32(file, rootEntry + 76), 1u);   // child
    EXPECT_EQ(U32(file, rootEntry + 116), 0u);  // mini stream starts at sector 0
    EXPECT_EQ(U32(file, rootEntry + 120), 64u);
    int32_t streamEntry = EntryOffset(file, 1);
    EXPECT_EQ(U32(file, streamEntry + 116), 0u);
    EXPECT_EQ(U32(file, streamEntry + 120), 10u);
    EXPECT_EQ(file[EntryOffset(file, 2) + 66], 0);  // fresh entries fill the sector

    Ref<MemoryStream> keep;
    auto loaded = Load(file, &keep);
    EXPECT_TRUE(ReadAll(loaded->Root()->FetchStream(u"a").Get()).ContentEquals(Pattern(10)));
    EXPECT_TRUE(Save(loaded->Root()).ContentEquals(file));
}

TEST(FileSystemTest, EmptyRootAndEmptyStream) {
    ByteArray file = Save(MakeRef<MemoryStorage>());
    ASSERT_EQ(file.Length(), 3 * 512);
    EXPECT_EQ(U32(file, 60), kEnd);
    EXPECT_EQ(U32(file, EntryOffset(file, 0) + 116), kFree);
    EXPECT_EQ(U32(file, EntryOffset(file, 0) + 76), kFree);

    Ref<MemoryStorage> root = MakeRef<MemoryStorage>();
    root->Add(u"empty", StreamOf(ByteArray(0)));
    ByteArray withEmpty = Save(root);
    EXPECT_EQ(U32(withEmpty, EntryOffset(withEmpty, 1) + 116), kEnd);
    EXPECT_EQ(U32(withEmpty, EntryOffset(withEmpty, 1) + 120), 0u);
}

TEST(FileSystemTest, ChildrenChainInNameOrder) {
    Ref<MemoryStorage> root = MakeRef<MemoryStorage>();
    for (const char16_t* name : {u"B", u"AA", u"a"})
        root->Add(String(std::u16string_view(name)), StreamOf(Pattern(3)));
    EXPECT_THROW(root->Add(u"b", StreamOf(Pattern(3))), ArgumentException);  // equal to "B"
    ByteArray file = Save(root);
    const char16_t* expected[] = {u"a", u"B", u"AA"};
    for (int32_t n = 1; n <= 3; ++n) {
        int32_t entry = EntryOffset(file, n);
        EXPECT_EQ(file[entry], expected[n - 1][0]);
        EXPECT_EQ(U32(file, entry + 68), kFree);  // left
        EXPECT_EQ(U32(file, entry + 72), n < 3 ? static_cast<uint32_t>(n + 1) : kFree);
        EXPECT_EQ(file[entry + 67], 1);  // black
    }
}

TEST(FileSystemTest, NamesLongerThan31UnitsAreRefused) {
    Ref<MemoryStorage> root = MakeRef<MemoryStorage>();
    root->Add(String(u'n', 31), StreamOf(Pattern(1)));
    EXPECT_NO_THROW(Save(root));
    String tooLong(u'x', 32);
    root->Add(tooLong, StreamOf(Pattern(1)));
    try {
        Save(root);
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(),
                  Format(u"The name '{0}' is too long for writing to structured storage.", tooLong));
    }
}

TEST(FileSystemTest, CutoffSeparatesRegularAndMiniStreams) {
    Ref<MemoryStorage> root = MakeRef<MemoryStorage>();
    root->Add(u"big", StreamOf(Pattern(4096, 1)));
    root->Add(u"small", StreamOf(Pattern(4095, 2)));
    ByteArray file = Save(root);
    // "big" is written first, in regular sectors 0-7; "small" goes to the mini stream.
    EXPECT_EQ(U32(file, EntryOffset(file, 1) + 116), 0u);
    EXPECT_EQ(U32(file, EntryOffset(file, 2) + 116), 0u);
    EXPECT_EQ(U32(file, EntryOffset(file, 0) + 116), 8u);  // mini stream after the regular stream
    EXPECT_EQ(U32(file, EntryOffset(file, 0) + 120), 4096u);
    Ref<MemoryStream> keep;
    auto loaded = Load(file, &keep);
    EXPECT_TRUE(ReadAll(loaded->Root()->FetchStream(u"big").Get()).ContentEquals(Pattern(4096, 1)));
    EXPECT_TRUE(ReadAll(loaded->Root()->FetchStream(u"small").Get()).ContentEquals(Pattern(4095, 2)));
}

TEST(FileSystemTest, LoadingRefusesDamagedFiles) {
    Ref<MemoryStorage> root = MakeRef<MemoryStorage>();
    root->Add(u"A", StreamOf(Pattern(10)));
    ByteArray good = Save(root);
    struct Case {
        const char* label;
        std::function<void(ByteArray&)> damage;
        const char16_t* text;
    } cases[] = {
        {"garbage", [](ByteArray& f) { f[0] = 'x'; }, u"This is not a structured storage file."},
        {"version 4", [](ByteArray& f) { f[26] = 4; }, u"This structured storage version is not supported."},
        {"directory sector points at itself", [](ByteArray& f) { SetU32(f, 4 * 512 + 8, 2); },
         u"The structured storage file seems to be corrupt. FAT contains cycles."},
        {"zero FAT", [](ByteArray& f) { std::fill(f.Data() + 4 * 512, f.Data() + 5 * 512, 0); },
         u"The FAT in the structured storage document seems to be corrupted."},
        {"unknown entry type", [](ByteArray& f) { f[EntryOffset(f, 1) + 66] = 3; },
         u"Unknown type of directory entry in the structured storage."},
        {"first entry is no root", [](ByteArray& f) { f[EntryOffset(f, 0) + 66] = 1; },
         u"The structured storage file has no root entry."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ByteArray file = good.Clone();
        c.damage(file);
        try {
            Ref<MemoryStream> keep;
            auto loaded = Load(file, &keep);
            (void)loaded->Root();
            FAIL();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.text);
        }
    }
}

TEST(FileSystemTest, HostileCountsFailFastWithoutLargeAllocations) {
    Ref<MemoryStorage> root = MakeRef<MemoryStorage>();
    root->Add(u"A", StreamOf(Pattern(10)));
    ByteArray good = Save(root);
    for (int32_t field : {44, 64, 72}) {  // FAT, mini FAT and DIFAT sector counts
        SCOPED_TRACE(field);
        ByteArray file = good.Clone();
        SetU32(file, field, 0x80000000u - 1);
        Ref<MemoryStream> keep = MemoryStream::Create(file, false);
        EXPECT_THROW(FileSystem{keep.Get()}, FileCorruptedException);
    }
}

TEST(FileSystemTest, ShortChainsReadZerosForTheMissingBytes) {
    Ref<MemoryStorage> root = MakeRef<MemoryStorage>();
    root->Add(u"big", StreamOf(Pattern(5000)));
    ByteArray file = Save(root);
    // The entry claims more than its ten sectors hold; then nearly 2 GiB.
    for (uint32_t size : {6000u, 0x7FFFFFF0u}) {
        SCOPED_TRACE(size);
        SetU32(file, EntryOffset(file, 1) + 120, size);
        Ref<MemoryStream> keep;
        auto loaded = Load(file, &keep);
        Ref<Stream> stream = loaded->Root()->FetchStream(u"big");
        EXPECT_EQ(stream->Length(), size);
        ByteArray head(6000);
        ASSERT_EQ(stream->Read(head, 0, 6000), 6000);
        for (int32_t i = 0; i < 6000; ++i)
            ASSERT_EQ(head[i], i < 5120 ? (i < 5000 ? Pattern(5000)[i] : 0) : 0) << i;
    }
}

TEST(FileSystemTest, UnseekableOutputGetsTheSameBytes) {
    class Unseekable final : public MemoryStream {
    public:
        Unseekable() : MemoryStream(0) {}

    protected:
        bool CanSeekCore() const noexcept override { return false; }
    };
    Ref<MemoryStorage> root = MakeRef<MemoryStorage>();
    root->Add(u"x", StreamOf(Pattern(5000)));
    Ref<Unseekable> output(new Unseekable());
    FileSystem(root).Save(output.Get());
    EXPECT_TRUE(output->ToArray().ContentEquals(Save(root)));
}

TEST(FileSystemTest, HundredThousandSiblingsLoad) {
    Ref<MemoryStorage> root = MakeRef<MemoryStorage>();
    Ref<MemoryStorage> folder = MakeRef<MemoryStorage>();
    root->Add(u"ObjectPool", folder);
    for (int32_t i = 0; i < 100000; ++i)
        folder->Add(Format(u"s{0}", i), StreamOf(ByteArray{static_cast<uint8_t>(i)}));
    ByteArray file = Save(root);
    Ref<MemoryStream> keep;
    auto loaded = Load(file, &keep);
    Ref<MemoryStorage> pool = loaded->Root()->FetchStorage(u"ObjectPool");
    ASSERT_EQ(pool->Count(), 100000);
    EXPECT_EQ(pool->FetchStream(u"s99999")->ReadByte(), 99999 & 0xFF);
}

TEST(FileSystemTest, ManyFatSectorsUseADifatSector) {
    Ref<MemoryStorage> root = MakeRef<MemoryStorage>();
    root->Add(u"large", StreamOf(Pattern(13900 * 512)));
    ByteArray file = Save(root);
    EXPECT_EQ(U32(file, 44), 110u);    // FAT sectors
    EXPECT_EQ(U32(file, 68), 14011u);  // DIFAT right after the FAT sectors 13901..14010
    EXPECT_EQ(U32(file, 72), 1u);
    int32_t difat = (14011 + 1) * 512;
    EXPECT_EQ(U32(file, difat), 13901u + 109);
    EXPECT_EQ(U32(file, difat + 4), kFree);
    EXPECT_EQ(U32(file, difat + 508), kEnd);
    EXPECT_EQ(U32(file, (13901 + 1) * 512 + 14011 * 4), 0xFFFFFFFCu);  // its FAT entry: DIFSECT
    Ref<MemoryStream> keep;
    auto loaded = Load(file, &keep);
    EXPECT_TRUE(ReadAll(loaded->Root()->FetchStream(u"large").Get()).ContentEquals(Pattern(13900 * 512)));
}

TEST(FileSystemTest, IndependentReaderReadsWhatWeWrite) {
    if (!Quiren::Testing::HasProgram("/usr/bin/python3") ||
        !Quiren::Testing::RunJudge({"/usr/bin/python3", "-c", "import olefile"})) {
        GTEST_SKIP() << "python3-olefile is not installed";
    }
    Ref<MemoryStorage> root = MakeRef<MemoryStorage>();
    Ref<MemoryStorage> sub = MakeRef<MemoryStorage>();
    root->Add(u"WordDocument", StreamOf(Pattern(5000, 1)));
    root->Add(u"small", StreamOf(Pattern(100, 2)));
    root->Add(u"sub", sub);
    sub->Add(u"inner", StreamOf(Pattern(10, 3)));
    Quiren::Testing::ScratchFolder folder;
    std::string path = folder.File("out.cfb");
    Quiren::Testing::WriteFile(path, Save(root));
    const char* script = R"(
import sys, olefile
o = olefile.OleFileIO(sys.argv[1])
def pattern(count, seed):
    return bytes(((i * 31 + seed + i // 256) & 0xFF) for i in range(count))
assert sorted('/'.join(e) for e in o.listdir()) == ['WordDocument', 'small', 'sub/inner'], o.listdir()
assert o.openstream('WordDocument').read() == pattern(5000, 1)
assert o.openstream('small').read() == pattern(100, 2)
assert o.openstream('sub/inner').read() == pattern(10, 3)
)";
    EXPECT_TRUE(Quiren::Testing::RunJudge({"/usr/bin/python3", "-c", script, path}));
}

TEST(FileSystemTest, LooksIntoRootStreamsWithoutBuildingTheTree) {
    Ref<MemoryStorage> root = MakeRef<MemoryStorage>();
    root->Add(u"WordDocument", StreamOf(Pattern(5000, 1)));
    ByteArray file = Save(root);
    Ref<MemoryStream> keep = MemoryStream::Create(file, false);
    EXPECT_TRUE(FileSystem::IsStructuredStorage(keep.Get()));
    EXPECT_EQ(keep->Position(), 0);
    FileSystem fs(keep.Get());
    EXPECT_TRUE(fs.ContainsInRootStorage(u"WordDocument"));
    EXPECT_FALSE(fs.ContainsInRootStorage(u"worddocument"));
    ByteArray first = fs.ReadOneSectorFromStreamInRootStorage(u"WordDocument")->ToArray();
    EXPECT_TRUE(first.ContentEquals(ByteArray(std::span<const uint8_t>(Pattern(5000, 1).Data(), 512))));
    try {
        (void)fs.ReadOneSectorFromStreamInRootStorage(u"missing");
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), u"Cannot find directory entry missing.");
    }
}

}  // namespace
}  // namespace Quiren::Ss
