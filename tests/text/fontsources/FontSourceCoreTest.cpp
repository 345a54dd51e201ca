#include "text/fontsources/FontSourceCore.h"

#include <gtest/gtest.h>

#include "tests/text/fontsources/FontSourcesTestUtil.h"
#include "text/fontsources/data/MemoryFontData.h"

namespace Quiren {
namespace {

using Testing::ScratchFolder;

std::vector<std::string> FileNames(const std::vector<Ref<IFontData>>& data) {
    std::vector<std::string> names;
    for (const Ref<IFontData>& item : data) {
        names.push_back(std::filesystem::path(item->GetFilePath().ToUtf8()).filename().string());
        EXPECT_EQ(item->GetCacheKeyInternal(), item->GetFilePath());
    }
    return names;
}

TEST(FolderFontSourceCoreTest, ListsFilesSortedWithoutCase) {
    ScratchFolder folder;
    for (const char* name : {"b.ttf", "A.ttf", "c.TTF"})
        Testing::WriteFile(folder.File(name), ByteArray(4));
    std::filesystem::create_directory(folder.File("sub"));
    Testing::WriteFile(folder.File("sub/B0.ttf"), ByteArray(4));
    String path = String::FromUtf8(folder.Path());

    EXPECT_EQ(FileNames(FolderFontSourceCore::GetFolderFontData(path, false, nullptr)),
              (std::vector<std::string>{"A.ttf", "b.ttf", "c.TTF"}));
    // Subfolder files sort among the others as one list of paths.
    EXPECT_EQ(FileNames(FolderFontSourceCore::GetFolderFontData(path, true, nullptr)),
              (std::vector<std::string>{"A.ttf", "b.ttf", "c.TTF", "B0.ttf"}));
    EXPECT_TRUE(FolderFontSourceCore::GetFolderFontData(String(), true, nullptr).empty());
}

TEST(FolderFontSourceCoreTest, MissingFolderWarnsOnce) {
    ScratchFolder folder;
    std::string missing = folder.File("none");
    auto warnings = MakeRef<Testing::RecordingWarnings>();
    EXPECT_TRUE(
        FolderFontSourceCore::GetFolderFontData(String::FromUtf8(missing), false, warnings.Get()).empty());
    ASSERT_EQ(warnings->warnings.size(), 1u);
    EXPECT_EQ(warnings->warnings[0].kind, 1);
    EXPECT_EQ(warnings->warnings[0].source, 12);
    std::string prefix = "Error loading font from the folder \"" + missing + "\": ";
    EXPECT_EQ(warnings->warnings[0].text.substr(0, prefix.size()), prefix);
    EXPECT_GT(warnings->warnings[0].text.size(), prefix.size());
    // No callback: nothing to report to, and still no failure.
    EXPECT_TRUE(FolderFontSourceCore::GetFolderFontData(String::FromUtf8(missing), false, nullptr).empty());
}

TEST(SystemFontSourceCoreTest, LinuxFoldersAndData) {
    Array<String> folders = SystemFontSourceCore::GetSystemFontsFolders();
    ASSERT_EQ(folders.Length(), 4);
    EXPECT_EQ(folders[1], u"/usr/share/fonts");
    auto source = MakeRef<SystemFontSourceCore>();
    EXPECT_EQ(source->PriorityInternal(), 0);
    std::vector<Ref<IFontData>> data = source->GetFontDataInternal();
    bool found = false;
    for (const Ref<IFontData>& item : data)
        found = found || item->GetFilePath().ToUtf8() == Testing::kDejaVuSans;
    EXPECT_TRUE(found);
}

TEST(FileFontDataTest, SizeAndBytes) {
    ScratchFolder folder;
    Testing::WriteFile(folder.File("f.ttf"), ByteArray({1, 2, 3}));
    auto data = MakeRef<FileFontData>(String::FromUtf8(folder.File("f.ttf")));
    EXPECT_EQ(data->GetSize(), 3);
    EXPECT_EQ(data->GetFontBytes().Length(), 3);
    EXPECT_FALSE(data->IsEmbedded());
    // A file of 2^31 bytes or more is no font: its size would not fit.
    {
        std::FILE* big = std::fopen(folder.File("big.ttf").c_str(), "wb");
        ASSERT_NE(big, nullptr);
        ASSERT_EQ(::ftruncate(::fileno(big), 0x80000000LL), 0);
        std::fclose(big);
    }
    auto large = MakeRef<FileFontData>(String::FromUtf8(folder.File("big.ttf")));
    EXPECT_THROW((void)large->OpenStream(), IOException);
    EXPECT_THROW((void)large->GetSize(), IOException);
}

TEST(MemoryFontDataTest, NoPathAndNoKeyByDefault) {
    ByteArray bytes({1, 2});
    auto data = MakeRef<MemoryFontData>(bytes);
    EXPECT_TRUE(data->GetFilePath().IsNull());
    EXPECT_TRUE(data->GetCacheKeyInternal().IsNull());
    EXPECT_EQ(data->GetFontBytes().Data(), bytes.Data());
    EXPECT_EQ(data->OpenStream()->Length(), 2);
}

}  // namespace
}  // namespace Quiren
