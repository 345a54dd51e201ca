#include "base/core/FileStream.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/core/Exceptions.h"
#include "base/core/Format.h"

namespace Quiren {
namespace {

class FileStreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/quiren-filestream-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    String PathOf(const char* name) const { return String::FromUtf8(folder_ + "/" + name); }

    std::string folder_;
};

std::vector<uint8_t> Pattern(size_t count) {
    std::vector<uint8_t> bytes(count);
    for (size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<uint8_t>(i * 7);
    return bytes;
}

TEST_F(FileStreamTest, WritesAndReadsBackThroughTheBuffer) {
    const std::vector<uint8_t> big = Pattern(10000);
    {
        Ref<FileStream> stream = FileStream::Open(PathOf("a.bin"), FileMode::CreateNew);
        stream->WriteByte(1);
        stream->Write(big);  // larger than the buffer: goes past it
        stream->Write(std::vector<uint8_t>{2, 3});
        EXPECT_EQ(stream->Length(), 10003);
        stream->SetPosition(1);
        std::vector<uint8_t> back(10000);
        EXPECT_EQ(stream->Read(back), 10000);
        EXPECT_EQ(back, big);
        EXPECT_EQ(stream->ReadByte(), 2);
        stream->Seek(-1, SeekOrigin::Current);
        stream->WriteByte(9);  // overwrite after reading
        stream->SetPosition(12000);
        stream->WriteByte(4);  // a hole reads as zeros
        // Not closed: the destructor flushes.
    }
    Ref<FileStream> stream = FileStream::Open(PathOf("a.bin"), FileMode::Open, FileAccess::Read);
    EXPECT_EQ(stream->Length(), 12001);
    stream->SetPosition(10001);
    EXPECT_EQ(stream->ReadByte(), 9);
    EXPECT_EQ(stream->ReadByte(), 3);
    EXPECT_EQ(stream->ReadByte(), 0);
    stream->SetPosition(12000);
    EXPECT_EQ(stream->ReadByte(), 4);
    EXPECT_EQ(stream->ReadByte(), -1);
    EXPECT_THROW(stream->WriteByte(0), NotSupportedException);
    stream->Close();
    try {
        (void)stream->Position();
        FAIL();
    } catch (const ObjectDisposedException& e) {
        EXPECT_EQ(e.Message(), u"Cannot access a closed file.");
    }
}

TEST_F(FileStreamTest, OpenModes) {
    const String path = PathOf("m.bin");
    FileStream::Open(path, FileMode::Create)->Write(std::vector<uint8_t>{1, 2, 3, 4});
    Ref<FileStream> append = FileStream::Open(path, FileMode::Append);
    EXPECT_EQ(append->Position(), 4);
    append->WriteByte(5);
    EXPECT_THROW(append->SetPosition(3), IOException);
    EXPECT_THROW(append->SetLength(2), IOException);
    append->Close();
    EXPECT_EQ(FileStream::Open(path, FileMode::Open)->Length(), 5);
    EXPECT_EQ(FileStream::Open(path, FileMode::OpenOrCreate)->Length(), 5);
    EXPECT_EQ(FileStream::Open(path, FileMode::Truncate)->Length(), 0);
    Ref<FileStream> created =
        FileStream::Open(PathOf("new.bin"), FileMode::CreateNew, FileAccess::Write, 0600);
    created->Close();
    struct stat info {};
    ASSERT_EQ(::stat(PathOf("new.bin").ToUtf8().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    Ref<FileStream> shrink = FileStream::Open(PathOf("s.bin"), FileMode::Create);
    shrink->Write(Pattern(100));
    shrink->SetLength(10);
    EXPECT_EQ(shrink->Position(), 10);
    EXPECT_EQ(shrink->Length(), 10);
}

TEST_F(FileStreamTest, OpenErrorsNameThePath) {
    const String missing = PathOf("missing.bin");
    const String noFolder = PathOf("nowhere/x.bin");
    const String existing = PathOf("e.bin");
    FileStream::Open(existing, FileMode::Create)->Close();
    struct Case {
        String path;
        FileMode mode;
        const char16_t* expectedFormat;
    } cases[] = {
        {missing, FileMode::Open, u"Could not find file '{0}'."},
        {missing, FileMode::Truncate, u"Could not find file '{0}'."},
        {noFolder, FileMode::Create, u"Could not find a part of the path '{0}'."},
        {existing, FileMode::CreateNew, u"The file '{0}' already exists."},
        {String::FromUtf8(folder_), FileMode::Open, u"Access to the path '{0}' is denied."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.ToUtf8());
        try {
            FileStream::Open(c.path, c.mode);
            ADD_FAILURE();
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), Format(c.expectedFormat, c.path));
        }
    }
    EXPECT_THROW(FileStream::Open(missing, FileMode::Open), FileNotFoundException);
    EXPECT_THROW(FileStream::Open(noFolder, FileMode::Open), DirectoryNotFoundException);
    EXPECT_THROW(FileStream::Open(String::FromUtf8(folder_), FileMode::Open, FileAccess::Read),
                 UnauthorizedAccessException);
    try {
        FileStream::Open(existing, FileMode::Create, FileAccess::Read);
        FAIL();
    } catch (const ArgumentException& e) {
        EXPECT_EQ(e.Message(), u"Combining FileMode: Create with FileAccess: Read is invalid.");
        EXPECT_EQ(e.ParamName(), u"access");
    }
    EXPECT_THROW(FileStream::Open(existing, FileMode::Append, FileAccess::ReadWrite), ArgumentException);
    EXPECT_THROW(FileStream::Open(String(), FileMode::Open), ArgumentNullException);
    EXPECT_THROW(FileStream::Open(u"", FileMode::Open), ArgumentException);
}

TEST_F(FileStreamTest, PipesAreReadInOrderWithoutSeeking) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    ASSERT_EQ(::write(fds[1], "abc", 3), 3);
    Ref<FileStream> stream = FileStream::Open(String::FromUtf8("/proc/self/fd/" + std::to_string(fds[0])),
                                              FileMode::Open, FileAccess::Read);
    ::close(fds[0]);
    ::close(fds[1]);
    EXPECT_FALSE(stream->CanSeek());
    EXPECT_THROW((void)stream->Length(), NotSupportedException);
    std::vector<uint8_t> bytes(10);
    EXPECT_EQ(stream->Read(bytes), 3);  // what the pipe holds, without waiting for 10
    EXPECT_EQ(bytes[2], 'c');
    EXPECT_EQ(stream->ReadByte(), -1);
}

}  // namespace
}  // namespace Quiren
