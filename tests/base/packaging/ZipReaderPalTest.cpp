#include "base/packaging/ZipReaderPal.h"

#include <gtest/gtest.h>

#include "tests/TestPaths.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "JudgeProcess.h"
#include "TestBytes.h"
#include "base/core/MemoryStream.h"
#include "base/packaging/ZipStream.h"
#include "base/packaging/ZipUtilPal.h"
#include "base/packaging/ZipWriterPal.h"

namespace Quiren::Common {
namespace {

ByteArray WriteOne(const String& name, const ByteArray& data) {
    Ref<MemoryStream> output = MemoryStream::Create();
    Ref<MemoryStream> input = MemoryStream::Create(data, false);
    ZipWriterPal writer(output.Get());
    writer.AddEntry(name, input.Get());
    writer.Finish();
    return output->ToArray();
}

// Replaces every occurrence of `from` by `to` (same length) in the archive's bytes.
void Patch(ByteArray& bytes, const std::string& from, const std::string& to) {
    for (int32_t i = 0; i + static_cast<int32_t>(from.size()) <= bytes.Length(); ++i) {
        if (std::equal(from.begin(), from.end(), bytes.Data() + i))
            std::copy(to.begin(), to.end(), bytes.Data() + i);
    }
}

TEST(ZipReaderPalTest, NamesAreIbm437UnlessMarkedUtf8) {
    ByteArray unmarked = WriteOne(u"x.txt", Testing::BytesOf("data"));
    Patch(unmarked, "x.txt", "\x81.txt");
    // We write IBM437 where it holds the name, UTF-8 (marked) where it does not.
    ByteArray written = WriteOne(u"\u00fc.txt", Testing::BytesOf("data"));
    std::vector<uint8_t> ibm437Name{0x81, '.', 't', 'x', 't'};
    EXPECT_NE(std::search(written.begin(), written.end(), ibm437Name.begin(), ibm437Name.end()),
              written.end());
    ByteArray marked = WriteOne(u"\u0142.txt", Testing::BytesOf("data"));
    Ref<MemoryStream> markedInput = MemoryStream::Create(marked, false);
    ZipReaderPal markedReader(markedInput.Get());
    ASSERT_TRUE(markedReader.MoveToNextEntry());
    EXPECT_EQ(markedReader.EntryFileName(), u"\u0142.txt");
    for (ByteArray* archive : {&unmarked, &written}) {
        Ref<MemoryStream> input = MemoryStream::Create(*archive, false);
        ZipReaderPal reader(input.Get());
        ASSERT_TRUE(reader.MoveToNextEntry());
        EXPECT_EQ(reader.EntryFileName(), u"\u00fc.txt");
        EXPECT_EQ(reader.EntryLength(), 4);
        EXPECT_FALSE(reader.MoveToNextEntry());
    }
}

TEST(ZipReaderPalTest, ReadsTraditionallyEncryptedEntriesWithTheirPassword) {
    if (!Testing::HasProgram("/usr/bin/zip"))
        GTEST_SKIP() << "zip is not installed";
    Testing::ScratchFolder folder;
    std::string text = "a secret text, repeated: a secret text";
    Testing::WriteFile(folder.File("secret.txt"), Testing::BytesOf(text));
    std::string archivePath = folder.File("secret.zip");
    ASSERT_TRUE(Testing::RunJudge(
        {"/usr/bin/zip", "-q", "-j", "-P", "pass word", archivePath, folder.File("secret.txt")}));
    ByteArray archive = Testing::ReadFile(archivePath);

    Ref<MemoryStream> input = MemoryStream::Create(archive, false);
    ZipReaderPal reader(input.Get(), u"pass word");
    ASSERT_TRUE(reader.MoveToNextEntry());
    EXPECT_TRUE(reader.LoadEntryToByteArray().ContentEquals(Testing::BytesOf(text)));
    EXPECT_TRUE(reader.LoadCompressedEntryToMemory()->ToArray().ContentEquals(Testing::BytesOf(text)));

    for (const String& password : {String(u"wrong"), String()}) {
        Ref<MemoryStream> again = MemoryStream::Create(archive, false);
        ZipReaderPal wrong(again.Get(), password);
        ASSERT_TRUE(wrong.MoveToNextEntry());
        EXPECT_THROW((void)wrong.LoadEntryToByteArray(), ZipException);
    }
}

// An entry flagged as strongly encrypted has a method libzip cannot decrypt; with a password set,
// libzip 1.7 leaked the entry's source when asked to open it (found by fuzzing; the leak checker
// of the test run catches it).
TEST(ZipReaderPalTest, UnknownEncryptionFailsWithoutLeaking) {
    ByteArray archive = WriteOne(u"a.txt", Testing::BytesOf("data"));
    for (int32_t i = 0; i + 4 <= archive.Length(); ++i) {
        bool local =
            archive[i] == 0x50 && archive[i + 1] == 0x4B && archive[i + 2] == 3 && archive[i + 3] == 4;
        bool central =
            archive[i] == 0x50 && archive[i + 1] == 0x4B && archive[i + 2] == 1 && archive[i + 3] == 2;
        if (local || central)
            archive[i + (local ? 6 : 8)] |= 0x41;  // encrypted, strong encryption
    }
    const std::pair<String, std::u16string_view> cases[] = {
        {String(u"pw"), u"Encryption method not supported"},
        {String(), u"No password provided"},
    };
    for (const auto& [password, message] : cases) {
        SCOPED_TRACE(password.ToUtf8());
        Ref<MemoryStream> input = MemoryStream::Create(archive, false);
        ZipReaderPal reader(input.Get(), password);
        ASSERT_TRUE(reader.MoveToNextEntry());
        for (bool compressed : {false, true}) {
            try {
                if (compressed)
                    (void)reader.LoadCompressedEntryToMemory();
                else
                    (void)reader.LoadEntryToByteArray();
                ADD_FAILURE() << "no error";
            } catch (const ZipException& e) {
                EXPECT_EQ(e.Message(), String(message));
            }
        }
    }
}

TEST(ZipReaderPalTest, EmptyArchiveOpensWithoutEntries) {
    ByteArray empty{0x50, 0x4B, 0x05, 0x06, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    Ref<MemoryStream> probe = MemoryStream::Create(empty, false);
    EXPECT_TRUE(ZipUtilPal::IsZipFile(probe.Get()));
    Ref<MemoryStream> input = MemoryStream::Create(empty, false);
    ZipReaderPal reader(input.Get());
    EXPECT_FALSE(reader.MoveToNextEntry());
    EXPECT_THROW((void)reader.EntryFileName(), InvalidOperationException);

    Ref<MemoryStream> garbage = MemoryStream::Create(Testing::BytesOf("not an archive at all"), false);
    EXPECT_FALSE(ZipUtilPal::IsZipFile(garbage.Get()));
    Ref<MemoryStream> garbage2 = MemoryStream::Create(Testing::BytesOf("not an archive at all"), false);
    EXPECT_THROW(ZipReaderPal{garbage2.Get()}, ZipException);
}

TEST(ZipReaderPalTest, FlippedByteIsACrcError) {
    for (const String& name : {String(u"a.png"), String(u"a.xml")}) {
        SCOPED_TRACE(name.ToUtf8());
        std::string text(3000, 'q');
        ByteArray archive = WriteOne(name, Testing::BytesOf(text));
        if (name == u"a.png") {
            Patch(archive, "qqqq", "qqqr");  // stored: change the data itself
        } else {
            archive[40] ^= 0x01;  // deflated: damage the stream
        }
        Ref<MemoryStream> input = MemoryStream::Create(archive, false);
        ZipReaderPal reader(input.Get());
        ASSERT_TRUE(reader.MoveToNextEntry());
        EXPECT_THROW((void)reader.LoadEntryToByteArray(), ZipException);
        EXPECT_THROW((void)reader.LoadCompressedEntryToMemory()->ToArray(), ZipException);
    }
}

TEST(ZipReaderPalTest, DirectoryClaimingFourGigabytesFailsFast) {
    std::string text(1000, 'z');
    ByteArray archive = WriteOne(u"a.xml", Testing::BytesOf(text));
    // The central directory's uncompressed size (offset 24 of the central header) claims 4 GB.
    int32_t central = 0;
    for (int32_t i = 0; i + 4 <= archive.Length(); ++i) {
        if (archive[i] == 0x50 && archive[i + 1] == 0x4B && archive[i + 2] == 0x01 && archive[i + 3] == 0x02)
            central = i;
    }
    ASSERT_GT(central, 0);
    for (int k = 0; k < 4; ++k)
        archive[central + 24 + k] = 0xFE;
    Ref<MemoryStream> input = MemoryStream::Create(archive, false);
    ZipReaderPal reader(input.Get());
    ASSERT_TRUE(reader.MoveToNextEntry());
    EXPECT_THROW((void)reader.LoadEntryToByteArray(), ZipException);
    Ref<Zip::ZipStream> lazy = reader.LoadCompressedEntryToMemory();
    EXPECT_EQ(lazy->Length(), 0xFEFEFEFEll);
    EXPECT_THROW((void)lazy->ToArray(), Exception);
}

// The hand-made hostile archives the fuzz replay keeps: a directory claiming a 4 GB entry (deflated
// and stored) fails when the entry is read; an end record claiming 65,535 entries where there is
// one fails at once.
TEST(ZipReaderPalTest, SavedHostileArchivesEndInZipException) {
    auto load = [](const char* name) {
        std::ifstream in(Quiren::Testing::SourceRoot() + "/fuzz/regressions/zip/" + name, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return MemoryStream::Create(ByteArray(std::span<const uint8_t>(bytes)), false);
    };
    // libzip itself refuses a stored entry whose sizes disagree; the deflated one inflates short.
    const std::pair<const char*, std::u16string_view> claims[] = {
        {"central-directory-claims-4gb-deflated.zip", u"The entry's data does not match its declared size."},
        {"central-directory-claims-4gb-stored.zip", u"Zip archive inconsistent"},
    };
    for (const auto& [name, message] : claims) {
        SCOPED_TRACE(name);
        Ref<MemoryStream> input = load(name);
        ZipReaderPal reader(input.Get());
        ASSERT_TRUE(reader.MoveToNextEntry());
        EXPECT_EQ(reader.EntryLength(), 0xFFFFFFF0);
        try {
            (void)reader.LoadEntryToByteArray();
            FAIL();
        } catch (const ZipException& e) {
            EXPECT_EQ(e.Message(), String(message));
        }
        EXPECT_THROW((void)reader.LoadCompressedEntryToMemory()->ToArray(), Exception);
    }
    Ref<MemoryStream> input = load("end-record-claims-65535-entries.zip");
    try {
        ZipReaderPal reader(input.Get());
        FAIL();
    } catch (const ZipException& e) {
        EXPECT_EQ(e.Message(), u"Zip archive inconsistent");
    }
}

TEST(ZipReaderPalTest, CompressedRecordRoundTrips) {
    std::string text(5000, 'r');
    ByteArray archive = WriteOne(u"a.xml", Testing::BytesOf(text));
    Ref<MemoryStream> input = MemoryStream::Create(archive, false);
    ZipReaderPal reader(input.Get());
    ASSERT_TRUE(reader.MoveToNextEntry());
    ByteArray record = reader.LoadCompressedEntryToByteArray();
    Ref<MemoryStream> body = MemoryStream::Create(record, 38, record.Length() - 38, false);
    EXPECT_TRUE(ZipReaderPal::LoadCompressedEntryToMemory(body.Get())
                    ->ToArray()
                    .ContentEquals(Testing::BytesOf(text)));

    Ref<MemoryStream> truncated = MemoryStream::Create(record, 38, 20, false);
    try {
        (void)ZipReaderPal::LoadCompressedEntryToMemory(truncated.Get());
        FAIL() << "expected ZipException";
    } catch (const ZipException& e) {
        EXPECT_EQ(e.Message(), u"Cannot create ZipStream from byte array");
    }
}

}  // namespace
}  // namespace Quiren::Common
