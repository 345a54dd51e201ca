#include "text/fontsources/FontSearchInfoCache.h"

#include <gtest/gtest.h>

#include "base/core/MemoryStream.h"
#include "tests/text/fontsources/FontSourcesTestUtil.h"
#include "text/fonts/sfnt/TtcPhysicalFontData.h"
#include "text/fontsources/FontSearchInfoSerializer.h"
#include "text/fontsources/data/MemoryFontData.h"

namespace Quiren {
namespace {

using Fonts::FontSearchInfo;
using Testing::ScratchFolder;

FontSourceList FolderSources(const ScratchFolder& folder) {
    return {MakeRef<Testing::FolderSource>(folder.Path(), 3)};
}

Ref<MemoryStream> Save(FontSearchInfoCache& cache) {
    auto stream = MemoryStream::Create();
    cache.SaveXml(*stream);
    stream->SetPosition(0);
    return stream;
}

void ExpectSameInfo(const FontSearchInfo& a, const FontSearchInfo& b) {
    EXPECT_EQ(a.FontFamilyName, b.FontFamilyName);
    EXPECT_EQ(a.FontFullName, b.FontFullName);
    EXPECT_EQ(a.FontFamilyNamesAllLanguages, b.FontFamilyNamesAllLanguages);
    EXPECT_EQ(a.FontFullNamesAllLanguages, b.FontFullNamesAllLanguages);
    EXPECT_EQ(a.Style, b.Style);
    EXPECT_EQ(a.IsCff, b.IsCff);
    EXPECT_EQ(a.IsTtc(), b.IsTtc());
    EXPECT_EQ(a.IsVariation(), b.IsVariation());
    EXPECT_EQ(a.Version, b.Version);
    EXPECT_EQ(a.FontSourcePriority, b.FontSourcePriority);
    EXPECT_TRUE(a.Panose->Equals(b.Panose.Get()));
    EXPECT_TRUE(a.UnicodeRanges->Equals(b.UnicodeRanges.Get()));
    EXPECT_TRUE(a.CodepageRanges->Equals(b.CodepageRanges.Get()));
    EXPECT_EQ(a.FsType->Value(), b.FsType->Value());
    EXPECT_EQ(a.FontData->FileData()->GetCacheKeyInternal(), b.FontData->FileData()->GetCacheKeyInternal());
}

TEST(FontSearchInfoCacheTest, NullSourcesFail) {
    try {
        FontSearchInfoCache cache(nullptr);
        FAIL();
    } catch (const ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), u"fontSources");
    }
}

// The saved file against the font tools' own reading of each face, then a reload that needs no scan.
TEST(FontSearchInfoCacheTest, SavedCacheMatchesFontToolsAndReloads) {
    ScratchFolder folder;
    Testing::CopySampleFonts(folder);
    FontSourceList sources = FolderSources(folder);
    FontSearchInfoCache cache(&sources);
    ASSERT_EQ(cache.SearchInfos().size(), 4u);
    Ref<MemoryStream> saved = Save(cache);
    std::string xml = Testing::StreamText(*saved);
    EXPECT_EQ(xml.substr(0, 55), "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>");
    EXPECT_NE(xml.find("<FontSearchInfoCache xmlns=\"Quiren.Tarnel\">"), std::string::npos);
    EXPECT_NE(xml.find("\n\t<SearchInfos>"), std::string::npos);

    if (Testing::HasFontTools()) {
        ScratchFolder judge;
        for (const Ref<FontSearchInfo>& info : cache.SearchInfos()) {
            Testing::TtxFace face =
                Testing::RunTtx(judge, info->FontData->FileData()->GetFilePath().ToUtf8());
            ASSERT_FALSE(face.family.empty());
            std::string expected =
                "FamilyName=\"" + face.family + "\" Style=\"" + std::to_string(info->Style) + "\"";
            EXPECT_NE(xml.find(expected), std::string::npos) << expected;
            EXPECT_NE(xml.find("UnicodeRanges=\"" + face.unicodeRanges + "\""), std::string::npos)
                << face.family;
        }
    } else {
        GTEST_LOG_(INFO) << "ttx not installed: the saved names are not judged";
    }

    Ref<FontSearchInfoCache> reloaded = FontSearchInfoCache::LoadFromXml(&sources, *saved);
    EXPECT_TRUE(reloaded->IsLoaded());
    ASSERT_EQ(reloaded->SearchInfos().size(), cache.SearchInfos().size());
    for (size_t i = 0; i < cache.SearchInfos().size(); ++i)
        ExpectSameInfo(*cache.SearchInfos()[i], *reloaded->SearchInfos()[i]);
}

TEST(FontSearchInfoCacheTest, CollectionFacesKeepTheirIndex) {
    if (!Testing::HasFontTools())
        GTEST_SKIP() << "font tools not installed: no collection fixture";
    ScratchFolder folder;
    ScratchFolder work;
    std::string script =
        "from fontTools.ttLib import TTFont, TTCollection\n"
        "c = TTCollection()\n"
        "c.fonts = [TTFont(sys.argv[1]), TTFont(sys.argv[2])]\n"
        "c.save(sys.argv[3])\n";
    ASSERT_TRUE(Testing::RunFontToolsScript(
        work, script, {Testing::kLiberationSans, Testing::kDejaVuSans, folder.File("pair.ttc")},
        work.File("out.txt")));
    FontSourceList sources = FolderSources(folder);
    FontSearchInfoCache cache(&sources);
    ASSERT_EQ(cache.SearchInfos().size(), 2u);
    std::string xml = Testing::StreamText(*Save(cache));
    EXPECT_NE(xml.find("IsTtc=\"true\" TtcIndex=\"0\""), std::string::npos);
    EXPECT_NE(xml.find("IsTtc=\"true\" TtcIndex=\"1\""), std::string::npos);
    Ref<FontSearchInfoCache> reloaded = FontSearchInfoCache::LoadFromXml(&sources, *Testing::XmlStream(xml));
    ASSERT_EQ(reloaded->SearchInfos().size(), 2u);
    auto* second = dynamic_cast<Fonts::TtcPhysicalFontData*>(reloaded->SearchInfos()[1]->FontData.Get());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->TtcIndex(), 1);
    EXPECT_EQ(reloaded->SearchInfos()[1]->FontFamilyName, u"DejaVu Sans");
}

TEST(FontSearchInfoCacheTest, BackgroundScanGivesTheSameList) {
    ScratchFolder folder;
    Testing::CopySampleFonts(folder);
    FontSourceList sources = FolderSources(folder);
    FontSearchInfoCache direct(&sources);
    FontSearchInfoCache background(&sources);
    background.PreloadInBackground();
    background.PreloadInBackground();
    const FontSearchInfoList& first = background.SearchInfos();
    const FontSearchInfoList& again = background.SearchInfos();
    EXPECT_EQ(&first, &again);
    ASSERT_EQ(first.size(), direct.SearchInfos().size());
    for (size_t i = 0; i < first.size(); ++i)
        ExpectSameInfo(*first[i], *direct.SearchInfos()[i]);
    EXPECT_EQ(first[0]->FontSourcePriority, 3);
}

TEST(FontSearchInfoCacheTest, MemoryFontWithoutKeyIsSearchableButNotSaved) {
    ByteArray bytes = Testing::ReadFile(Testing::kDejaVuSans);
    FontSourceList sources = {MakeRef<Testing::ListFontSource>(std::vector<Ref<IFontData>>{
        MakeRef<MemoryFontData>(bytes),
        MakeRef<MemoryFontData>(Testing::ReadFile(Testing::kFanwood), String(u"fan"), false),
        MakeRef<MemoryFontData>(ByteArray({1, 2, 3}), String(u"junk"), false)})};
    FontSearchInfoCache cache(&sources);
    ASSERT_EQ(cache.SearchInfos().size(), 2u);
    EXPECT_EQ(cache.SearchInfos()[0]->FontFamilyName, u"DejaVu Sans");
    std::string xml = Testing::StreamText(*Save(cache));
    EXPECT_EQ(xml.find("DejaVu"), std::string::npos);
    EXPECT_NE(xml.find("FontSourceKey=\"fan\""), std::string::npos);
}

// Records are bound by key; odd field texts read as the defaults.
TEST(FontSearchInfoCacheTest, ReadingToleratesOddRecords) {
    FontSourceList sources = {MakeRef<Testing::ListFontSource>(
        std::vector<Ref<IFontData>>{MakeRef<MemoryFontData>(ByteArray({0}), String(u"k"), false)}, 7)};
    std::string xml =
        "<FontSearchInfoCache xmlns='Quiren.Tarnel'><Other/><SearchInfos>"
        "<SearchInfo FamilyName='A' FontSourceKey='k' Panose='0102030405060708AB' "
        "UnicodeRanges='0000000100000002000000030000000'"
        " Style='1.9' FsType='x' IsTtc='true'><FamilyNamesAllLanguages><Name Value='b'/><Name "
        "Value=''/><Name Value='B'/>"
        "<Name Value='a'/></FamilyNamesAllLanguages></SearchInfo>"
        "<SearchInfo FamilyName='Gone' FontSourceKey='missing'/>"
        "<SearchInfo FamilyName='' FontSourceKey='k'/>"
        "<NotAnInfo FamilyName='X' FontSourceKey='k'/>"
        "<SearchInfo FamilyName='C' FontSourceKey='k' IsVariation='t' VariationStyleBold='1' "
        "CodepageRanges='800000000000000F'/>"
        "</SearchInfos><SearchInfos><SearchInfo FamilyName='Late' "
        "FontSourceKey='k'/></SearchInfos></FontSearchInfoCache>";
    Ref<FontSearchInfoCache> cache = FontSearchInfoCache::LoadFromXml(&sources, *Testing::XmlStream(xml));
    const FontSearchInfoList& infos = cache->SearchInfos();
    ASSERT_EQ(infos.size(), 2u);
    const FontSearchInfo& a = *infos[0];
    EXPECT_EQ(a.Style, 1);
    EXPECT_EQ(a.FsType->Value(), 0);
    EXPECT_EQ(a.FontSourcePriority, 7);
    EXPECT_EQ(a.Panose->Values()[0], 0);       // nine bytes read as ten zeros
    EXPECT_EQ(a.UnicodeRanges->Range1(), 0u);  // 31 digits read as zero
    ASSERT_TRUE(a.IsTtc());
    EXPECT_EQ(dynamic_cast<Fonts::TtcPhysicalFontData&>(*a.FontData).TtcIndex(), -1);
    EXPECT_EQ(a.FontFamilyNamesAllLanguages, (std::vector<String>{u"a", u"b"}));
    const FontSearchInfo& c = *infos[1];
    EXPECT_TRUE(c.IsVariation());
    ASSERT_TRUE(c.VariationStyle);
    EXPECT_TRUE(c.VariationStyle->IsBoldInstance());
    EXPECT_FALSE(c.VariationStyle->IsRegularInstance());
    EXPECT_EQ(c.CodepageRanges->Range1(), 0x80000000u);
    EXPECT_EQ(c.CodepageRanges->Range2(), 0xFu);

    // Without any record, nothing is found; a range text of the right length that is no
    // hexadecimal fails the load.
    EXPECT_TRUE(
        FontSearchInfoCache::LoadFromXml(
            &sources, *Testing::XmlStream("<FontSearchInfoCache><SearchInfos/></FontSearchInfoCache>"))
            ->SearchInfos()
            .empty());
    EXPECT_ANY_THROW(FontSearchInfoCache::LoadFromXml(
        &sources,
        *Testing::XmlStream("<FontSearchInfoCache><SearchInfos><SearchInfo FamilyName='A' FontSourceKey='k' "
                            "CodepageRanges='00000000000000G0'/></SearchInfos></FontSearchInfoCache>")));
    EXPECT_ANY_THROW(FontSearchInfoCache::LoadFromXml(
        &sources, *Testing::XmlStream("<FontSearchInfoCache><SearchInfos>")));
}

}  // namespace
}  // namespace Quiren
