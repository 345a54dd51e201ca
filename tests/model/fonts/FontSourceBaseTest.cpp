#include "model/fonts/FontSourceBase.h"

#include <gtest/gtest.h>

#include "base/core/MemoryStream.h"
#include "model/fonts/PhysicalFontInfo.h"
#include "tests/text/fontsources/FontSourcesTestUtil.h"
#include "text/fontsources/ExternalFontCache.h"

namespace Quiren::Tarnel::Fonts {
namespace {

using Testing::ScratchFolder;

class BytesStreamSource final : public StreamFontSource {
public:
    explicit BytesStreamSource(ByteArray bytes)
        : StreamFontSource(5, u"stream-key"), bytes_(std::move(bytes)) {}
    Ref<Stream> OpenFontStream() override {
        Ref<MemoryStream> stream = MemoryStream::Create(bytes_, false);
        opened.push_back(stream);
        return stream;
    }
    std::vector<Ref<MemoryStream>> opened;

private:
    ByteArray bytes_;
};

TEST(FontSourceBaseTest, KindsAndConversions) {
    auto file = MakeRef<FileFontSource>(String(u"/x/a.ttf"));
    EXPECT_EQ(file->Priority(), 0);
    EXPECT_TRUE(file->CacheKey().IsNull());
    EXPECT_EQ(file->Type(), FontSourceType::FontFile);
    ASSERT_EQ(file->GetFontDataInternal().size(), 1u);
    EXPECT_EQ(file->GetFontDataInternal()[0]->GetCacheKeyInternal(), u"/x/a.ttf");
    auto keyed = MakeRef<FileFontSource>(String(u"/x/a.ttf"), 2, String(u"key"));
    EXPECT_EQ(keyed->PriorityInternal(), 2);
    EXPECT_EQ(keyed->GetFontDataInternal()[0]->GetCacheKeyInternal(), u"key");

    EXPECT_TRUE(MakeRef<MemoryFontSource>(ByteArray())->GetFontDataInternal().empty());
    auto memory = MakeRef<MemoryFontSource>(ByteArray({1, 2}), 1, String(u"m"));
    ASSERT_EQ(memory->GetFontDataInternal().size(), 1u);
    EXPECT_EQ(memory->GetFontDataInternal()[0]->GetCacheKeyInternal(), u"m");
    EXPECT_FALSE(memory->GetFontDataInternal()[0]->IsEmbedded());
    EXPECT_EQ(memory->Type(), FontSourceType::MemoryFont);

    auto folder = MakeRef<FolderFontSource>(String(u"/nowhere"), true);
    EXPECT_EQ(folder->AsFolderFontSource().Get(), folder.Get());
    EXPECT_TRUE(folder->GetFontDataInternal().empty());  // warned to no callback
    auto system = MakeRef<SystemFontSource>();
    EXPECT_EQ(system->Type(), FontSourceType::SystemFonts);
    EXPECT_THROW((void)system->AsFolderFontSource(), InvalidCastException);
    EXPECT_THROW((void)system->AsFileFontSource(), InvalidCastException);
    EXPECT_EQ(system->AsSystemFontSource().Get(), system.Get());
    EXPECT_EQ(SystemFontSource::GetSystemFontFolders().Length(), 4);
}

TEST(FontSourceBaseTest, StreamSourceCopiesAndClosesEachStream) {
    ByteArray bytes = Testing::ReadFile(Testing::kDejaVuSans);
    auto source = MakeRef<BytesStreamSource>(bytes);
    EXPECT_EQ(source->Type(), FontSourceType::FontStream);
    EXPECT_EQ(source->AsStreamFontSource().Get(), source.Get());
    std::vector<Ref<IFontData>> data = source->GetFontDataInternal();
    ASSERT_EQ(data.size(), 1u);
    EXPECT_EQ(data[0]->GetSize(), 0);
    EXPECT_TRUE(data[0]->GetFilePath().IsNull());
    EXPECT_EQ(data[0]->GetCacheKeyInternal(), u"stream-key");
    Ref<Stream> copy = data[0]->OpenStream();
    EXPECT_EQ(copy->Position(), 0);
    EXPECT_EQ(copy->Length(), bytes.Length());
    EXPECT_EQ(data[0]->GetSize(), bytes.Length());
    EXPECT_EQ(data[0]->GetFontBytes().Length(), bytes.Length());
    ASSERT_EQ(source->opened.size(), 2u);
    for (const Ref<MemoryStream>& stream : source->opened)
        EXPECT_TRUE(stream->IsClosed());

    // The font cache finds the face through every kind of source, preferring the higher priority.
    ScratchFolder folder;
    Testing::CopySampleFonts(folder);
    FontSourceList sources = {MakeRef<FolderFontSource>(String::FromUtf8(folder.Path()), false), source,
                              MakeRef<FileFontSource>(String::FromUtf8(Testing::kLiberationSans))};
    auto cache = MakeRef<ExternalFontCache>(&sources);
    Ref<Quiren::Fonts::TTFont> dejaVu = cache->GetFont(u"DejaVu Sans", 0);
    ASSERT_TRUE(dejaVu);
    EXPECT_EQ(dejaVu->Data()->GetCacheKeyInternal(), u"stream-key");
    EXPECT_TRUE(cache->GetFont(u"Fanwood", 0));

    Ref<PhysicalFontInfo> fromStream = PhysicalFontInfo::FromTTFont(*dejaVu);
    EXPECT_EQ(fromStream->FontFamilyName(), u"DejaVu Sans");
    EXPECT_EQ(fromStream->FullFontName(), u"DejaVu Sans");
    EXPECT_TRUE(fromStream->FilePath().IsNull());
    EXPECT_FALSE(fromStream->Version().IsEmpty());
    Ref<PhysicalFontInfo> fromFile = PhysicalFontInfo::FromTTFont(*cache->GetFont(u"Liberation Sans", 0));
    EXPECT_EQ(fromFile->FilePath().ToUtf8().substr(0, folder.Path().size()), folder.Path());
}

}  // namespace
}  // namespace Quiren::Tarnel::Fonts
