#include "base/io/TempFiler.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "JudgeProcess.h"
#include "base/core/FileStream.h"
#include "base/core/MemoryStream.h"
#include "base/io/FsPathUtil.h"

namespace Quiren::IO {
namespace {

TEST(TempFilerTest, WithoutAFolderStreamsStayInMemory) {
    TempFiler filer(u"");
    EXPECT_FALSE(filer.IsTempFilesEnabled());
    Ref<Stream> stream = filer.GetNewStream();
    EXPECT_NE(dynamic_cast<MemoryStream*>(stream.Get()), nullptr);
    filer.Cleanup();
}

TEST(TempFilerTest, FilesArePrivateDistinctAndRemoved) {
    Quiren::Testing::ScratchFolder folder;
    String path = String::FromUtf8(folder.Path());
    {
        TempFiler filer(path);
        Ref<Stream> a = filer.GetNewStream();
        Ref<Stream> b = filer.GetNewStream();
        a->WriteByte(1);
        std::vector<String> files = FsPathUtil::GetFilesFromFolder(path, false);
        ASSERT_EQ(files.size(), 2u);
        EXPECT_NE(files[0], files[1]);
        for (const String& file : files) {
            EXPECT_TRUE(file.EndsWith(u".tmp"));
            struct stat info {};
            ASSERT_EQ(::stat(file.ToUtf8().c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 0777, 0600u);
        }
        filer.Cleanup();
        EXPECT_TRUE(FsPathUtil::GetFilesFromFolder(path, false).empty());
        (void)filer.GetNewStream();
        // The destructor removes what is left, as when a load ends by an error.
    }
    EXPECT_TRUE(FsPathUtil::GetFilesFromFolder(path, false).empty());
}

TEST(TempFilerTest, MissingFolderRaises) {
    TempFiler filer(u"/nonexistent-folder-for-quiren-tests");
    EXPECT_THROW((void)filer.GetNewStream(), Exception);
}

TEST(FsPathUtilTest, ListsOwnFilesBeforeSubfolders) {
    Quiren::Testing::ScratchFolder folder;
    std::filesystem::create_directories(folder.File("sub/deeper"));
    for (const char* name : {"top.ttf", "sub/mid.ttf", "sub/deeper/low.ttf"}) {
        Quiren::Testing::WriteFile(folder.File(name), ByteArray{1});
    }
    String root = String::FromUtf8(folder.Path());
    EXPECT_EQ(FsPathUtil::GetFilesFromFolder(root, false).size(), 1u);
    std::vector<String> all = FsPathUtil::GetFilesFromFolder(root, true);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_TRUE(all[0].EndsWith(u"top.ttf"));
    EXPECT_TRUE(all[1].EndsWith(u"mid.ttf"));
    EXPECT_TRUE(all[2].EndsWith(u"low.ttf"));
    EXPECT_THROW(FsPathUtil::GetFilesFromFolder(u"/nonexistent-folder-for-quiren-tests", true), Exception);
}

}  // namespace
}  // namespace Quiren::IO
