#include "base/packaging/ZipWriterPal.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "JudgeProcess.h"
#include "TestBytes.h"
#include "base/core/MemoryStream.h"
#include "base/packaging/ZipReaderPal.h"

namespace Quiren::Common {
namespace {

using Testing::HasProgram;
using Testing::RunJudge;
using Testing::ScratchFolder;

constexpr char kPython[] = "/usr/bin/python3";
constexpr char kUnzip[] = "/usr/bin/unzip";

// Reads the archive with Python's zipfile: CRCs test clean and every entry (name, then file
// holding the expected bytes) matches in order.
constexpr char kPythonJudge[] = R"(
import sys, zipfile
z = zipfile.ZipFile(sys.argv[1])
assert z.testzip() is None
names = z.namelist()
expected = sys.argv[2:]
assert len(names) == len(expected) // 2, names
for i, n in enumerate(names):
    assert n == expected[2 * i], (n, expected[2 * i])
    assert z.read(n) == open(expected[2 * i + 1], 'rb').read(), n
)";

ByteArray RandomBytes(int32_t count, uint32_t seed) {
    std::mt19937 random(seed);
    ByteArray bytes(count);
    for (auto& b : bytes)
        b = static_cast<uint8_t>(random());
    return bytes;
}

struct Entry {
    std::string name;
    ByteArray bytes;
};

std::vector<Entry> SampleEntries() {
    std::string xml;
    for (int i = 0; i < 2000; ++i)
        xml += "<w:p><w:r><w:t>Hello " + std::to_string(i) + "</w:t></w:r></w:p>";
    return {{"word/document.xml", Testing::BytesOf(xml)},
            {"media/image1.PNG", RandomBytes(5000, 1)},
            {"empty.txt", ByteArray(0)},
            {"data.bin", RandomBytes(200000, 2)}};
}

ByteArray WriteArchive(const std::vector<Entry>& entries, int32_t level, int32_t zip64, uint64_t limit = 0) {
    Ref<MemoryStream> output = MemoryStream::Create();
    std::vector<Ref<MemoryStream>> inputs;
    ZipWriterPal writer(output.Get(), level, zip64);
    if (limit)
        writer.SetZip64LimitForTesting(limit);
    for (const Entry& e : entries) {
        inputs.push_back(MemoryStream::Create(e.bytes, false));
        writer.AddEntry(String::FromUtf8(e.name), inputs.back().Get());
    }
    writer.Finish();
    return output->ToArray();
}

TEST(ZipWriterPalTest, JudgesReadBackEveryZip64Mode) {
    if (!HasProgram(kPython) || !HasProgram(kUnzip))
        GTEST_SKIP() << "python3 or unzip is not installed";
    std::vector<Entry> entries = SampleEntries();
    struct Case {
        const char* label;
        int32_t zip64;
        uint64_t limit;
    } cases[] = {{"never", 0, 0}, {"always", 2, 0}, {"when needed, crossing a lowered limit", 1, 4096}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ScratchFolder folder;
        std::string archive = folder.File("out.zip");
        Testing::WriteFile(archive, WriteArchive(entries, 5, c.zip64, c.limit));
        EXPECT_TRUE(RunJudge({kUnzip, "-tq", archive}));
        std::vector<std::string> argv{kPython, "-c", kPythonJudge, archive};
        for (size_t i = 0; i < entries.size(); ++i) {
            std::string expected = folder.File("expected" + std::to_string(i));
            Testing::WriteFile(expected, entries[i].bytes);
            argv.push_back(entries[i].name);
            argv.push_back(expected);
        }
        EXPECT_TRUE(RunJudge(argv));
    }
}

TEST(ZipWriterPalTest, StoresCompressedFormatsAndEmptyEntriesAndDeflatesTheRest) {
    ByteArray archive = WriteArchive(SampleEntries(), 5, 0);
    Ref<MemoryStream> input = MemoryStream::Create(archive, false);
    ZipReaderPal reader(input.Get());
    std::vector<std::pair<std::string, bool>> seen;
    while (reader.MoveToNextEntry())
        seen.emplace_back(reader.EntryFileName().ToUtf8(), reader.IsCompressedEntry());
    std::vector<std::pair<std::string, bool>> expected{
        {"word/document.xml", true}, {"media/image1.PNG", false}, {"empty.txt", false}, {"data.bin", true}};
    EXPECT_EQ(seen, expected);

    ByteArray levelZero = WriteArchive(SampleEntries(), 0, 0);
    Ref<MemoryStream> input0 = MemoryStream::Create(levelZero, false);
    ZipReaderPal reader0(input0.Get());
    while (reader0.MoveToNextEntry())
        EXPECT_FALSE(reader0.IsCompressedEntry()) << reader0.EntryFileName().ToUtf8();
}

TEST(ZipWriterPalTest, NeverModeRefusesValuesOverTheLimit) {
    std::vector<Entry> big{{"a.png", RandomBytes(200, 3)}};
    try {
        WriteArchive(big, 5, 0, 100);
        FAIL() << "expected ZipException";
    } catch (const ZipException& e) {
        EXPECT_EQ(e.Message(),
                  u"Compressed or Uncompressed size, or offset exceeds the maximum value. Consider setting "
                  u"the Zip64Mode "
                  u"save option.");
    }
    // Each entry fits, but the second one's local header starts beyond the limit.
    std::vector<Entry> two{{"a.png", RandomBytes(80, 4)}, {"b.png", RandomBytes(80, 5)}};
    try {
        WriteArchive(two, 5, 0, 100);
        FAIL() << "expected ZipException";
    } catch (const ZipException& e) {
        EXPECT_EQ(
            e.Message(),
            u"Offset within the zip archive exceeds 0xFFFFFFFF. Consider setting the Zip64Mode save option.");
    }
}

TEST(ZipWriterPalTest, AlwaysModeWritesZip64Records) {
    ByteArray archive = WriteArchive({{"a.xml", Testing::BytesOf("<a/>")}}, 5, 2);
    auto contains = [&](uint32_t signature) {
        for (int32_t i = 0; i + 4 <= archive.Length(); ++i) {
            uint32_t v = archive[i] | (archive[i + 1] << 8) | (archive[i + 2] << 16) |
                         (uint32_t(archive[i + 3]) << 24);
            if (v == signature)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(contains(0x06064b50));  // ZIP64 end of central directory
    EXPECT_TRUE(contains(0x07064b50));  // its locator
    Ref<MemoryStream> input = MemoryStream::Create(archive, false);
    ZipReaderPal reader(input.Get());
    ASSERT_TRUE(reader.MoveToNextEntry());
    EXPECT_EQ(reader.LoadEntryToByteArray().Length(), 4);
}

}  // namespace
}  // namespace Quiren::Common

namespace Quiren::Common {
namespace {

TEST(ZipWriterPalTest, RecordsTheUtcWallClockOfTheGivenTime) {
    Ref<MemoryStream> output = MemoryStream::Create();
    Ref<MemoryStream> input = MemoryStream::Create(ByteArray{1, 2, 3}, false);
    ZipWriterPal writer(output.Get());
    writer.AddEntry(u"a.bin", input.Get(), DateTime(2021, 3, 4, 5, 6, 8, DateTimeKind::Utc));
    writer.Finish();
    Ref<MemoryStream> archive = MemoryStream::Create(output->ToArray(), false);
    ZipReaderPal reader(archive.Get());
    ASSERT_TRUE(reader.MoveToNextEntry());
    DateTime modified = reader.EntryLastModified();
    EXPECT_EQ(modified.Year(), 2021);
    EXPECT_EQ(modified.Month(), 3);
    EXPECT_EQ(modified.Day(), 4);
    EXPECT_EQ(modified.Hour(), 5);
    EXPECT_EQ(modified.Minute(), 6);
    EXPECT_EQ(modified.Second(), 8);
}

}  // namespace
}  // namespace Quiren::Common
