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
        Ref<Collections::StringList> files = FsPathUtil::GetFilesFromFolder(path, false);
        ASSERT_EQ(files->Count(), 2);
        EXPECT_NE(files->Item(0), files->Item(1));
        for (int32_t i = 0; i < files->Count(); ++i) {
            const String& file = files->Item(i);
            EXPECT_TRUE(file.EndsWith(u".tmp"));
            struct stat info {};
            ASSERT_EQ(::stat(file.ToUtf8().c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 0777, 0600u);
        }
        filer.Cleanup();
        EXPECT_EQ(FsPathUtil::GetFilesFromFolder(path, false)->Count(), 0);
        (void)filer.GetNewStream();
        // The destructor removes what is left, as when a load ends by an error.
    }
    EXPECT_EQ(FsPathUtil::GetFilesFromFolder(path, false)->Count(), 0);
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
    EXPECT_EQ(FsPathUtil::GetFilesFromFolder(root, false)->Count(), 1);
    Ref<Collections::StringList> all = FsPathUtil::GetFilesFromFolder(root, true);
    ASSERT_EQ(all->Count(), 3);
    EXPECT_TRUE(all->Item(0).EndsWith(u"top.ttf"));
    EXPECT_TRUE(all->Item(1).EndsWith(u"mid.ttf"));
    EXPECT_TRUE(all->Item(2).EndsWith(u"low.ttf"));
    EXPECT_THROW(FsPathUtil::GetFilesFromFolder(u"/nonexistent-folder-for-quiren-tests", true), Exception);
}

}  // namespace
}  // namespace Quiren::IO
