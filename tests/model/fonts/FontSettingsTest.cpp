#include "model/fonts/FontSettings.h"

#include <gtest/gtest.h>

#include <thread>

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "tests/text/fontsources/FontSourcesTestUtil.h"

namespace Quiren::Tarnel::Fonts {
namespace {

using Testing::ScratchFolder;

Array<Ref<FontSourceBase>> FolderSources(const std::string& path) {
    Array<Ref<FontSourceBase>> sources(1);
    sources[0] = MakeRef<FolderFontSource>(String::FromUtf8(path), false, 0);
    return sources;
}

TEST(FontSettingsTest, NewSettingsSearchTheSystemFontsOnly) {
    auto settings = MakeRef<FontSettings>();
    Array<Ref<FontSourceBase>> sources = settings->GetFontsSources();
    ASSERT_EQ(sources.Length(), 1);
    EXPECT_EQ(sources[0]->Type(), FontSourceType::SystemFonts);
    EXPECT_EQ(sources[0]->Priority(), 0);
    EXPECT_NE(settings->FallbackSettings(), nullptr);
    EXPECT_FALSE(settings->SubstitutionSettings()->FontConfigSubstitution()->Enabled());
    // The rules share the settings' one lock.
    EXPECT_EQ(settings->SubstitutionSettings()->TableSubstitution()->SyncRoot(), settings->SyncRoot());
}

TEST(FontSettingsTest, DefaultInstanceIsOnePerThread) {
    FontSettings* here = FontSettings::DefaultInstance();
    EXPECT_EQ(FontSettings::DefaultInstance(), here);
    FontSettings* there = nullptr;
    std::thread other([&there] { there = FontSettings::DefaultInstance(); });
    other.join();
    EXPECT_NE(there, here);
}

TEST(FontSettingsTest, SourcesAreCopiedBothWays) {
    ScratchFolder folder;
    auto settings = MakeRef<FontSettings>();
    settings->SetFontsFolder(String::FromUtf8(folder.Path()), true);
    Array<Ref<FontSourceBase>> sources = settings->GetFontsSources();
    ASSERT_EQ(sources.Length(), 1);
    Ref<FolderFontSource> source = sources[0]->AsFolderFontSource();
    EXPECT_EQ(source->FolderPath(), String::FromUtf8(folder.Path()));
    EXPECT_TRUE(source->ScanSubfolders());
    EXPECT_EQ(source->Priority(), 0);

    Array<Ref<FontSourceBase>> given = FolderSources(folder.Path());
    settings->SetFontsSources(given);
    given[0] = MakeRef<SystemFontSource>();
    sources = settings->GetFontsSources();
    EXPECT_EQ(sources[0]->Type(), FontSourceType::FontsFolder);
    sources[0] = MakeRef<SystemFontSource>();
    EXPECT_EQ(settings->GetFontsSources()[0]->Type(), FontSourceType::FontsFolder);

    settings->ResetFontSources();
    EXPECT_EQ(settings->GetFontsSources()[0]->Type(), FontSourceType::SystemFonts);
}

TEST(FontSettingsTest, NullArraysAreRefusedAndChangeNothing) {
    ScratchFolder folder;
    auto settings = MakeRef<FontSettings>();
    settings->SetFontsSources(FolderSources(folder.Path()));
    try {
        settings->SetFontsSources(Array<Ref<FontSourceBase>>());
        FAIL();
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), u"sources");
    }
    try {
        settings->SetFontsFolders(Array<String>(), false);
        FAIL();
    } catch (const ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), u"fontsFolders");
    }
    EXPECT_EQ(settings->GetFontsSources()[0]->Type(), FontSourceType::FontsFolder);
}

TEST(FontSettingsTest, LookupsGoThroughTheSourcesAndTheRules) {
    ScratchFolder folder;
    Testing::CopySampleFonts(folder);
    auto settings = MakeRef<FontSettings>();
    settings->SetFontsFolder(String::FromUtf8(folder.Path()), false);
    settings->SubstitutionSettings()->DefaultFontSubstitution()->SetDefaultFontName(u"DejaVu Sans");

    EXPECT_EQ(settings->GetFont(u"Liberation Sans", 1)->FullFontName, u"Liberation Sans Bold");
    EXPECT_EQ(settings->GetFont(u"Arial", 0), nullptr);
    EXPECT_EQ(settings->GetTableSubstitution(u"Arial", 0, nullptr)->FamilyName, u"Liberation Sans");
    EXPECT_EQ(settings->GetFontNameSubstitution(u"DejaVu Sans-Bold", 0, nullptr)->FamilyName, u"DejaVu Sans");
    EXPECT_EQ(settings->GetDefaultSubstitution(u"Nothing", 0, nullptr)->FamilyName, u"DejaVu Sans");
    EXPECT_EQ(settings->GetFontConfigSubstitution(u"Arial", 0, nullptr), nullptr);  // off by default
    EXPECT_EQ(settings->GetFontSearchInfos().size(), 4u);

    // A change of sources keeps the rules as they were.
    settings->ResetFontSources();
    EXPECT_EQ(settings->SubstitutionSettings()->DefaultFontSubstitution()->DefaultFontName(), u"DejaVu Sans");
}

TEST(FontSettingsTest, WithoutSourcesAnyFontIsTheShippedOneEveryTime) {
    auto settings = MakeRef<FontSettings>();
    settings->SetFontsSources(Array<Ref<FontSourceBase>>(0));
    EXPECT_EQ(settings->GetFont(u"Liberation Sans", 0), nullptr);
    Ref<Quiren::Fonts::TTFont> first = settings->GetAnyFont();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->FamilyName, u"Fanwood");
    EXPECT_EQ(settings->GetAnyFont(), first);
}

TEST(FontSettingsTest, SearchCacheRoundTripsThroughTheSettings) {
    ScratchFolder folder;
    Testing::CopySampleFonts(folder);
    auto settings = MakeRef<FontSettings>();
    settings->SetFontsFolder(String::FromUtf8(folder.Path()), false);
    settings->PreloadFontsInBackground();
    settings->PreloadFontsInBackground();  // one scan; the second call does nothing
    auto saved = MemoryStream::Create();
    settings->SaveSearchCache(saved);
    saved->SetPosition(0);

    auto reloaded = MakeRef<FontSettings>();
    reloaded->SetFontsSources(FolderSources(folder.Path()), saved);
    EXPECT_EQ(reloaded->GetFontSearchInfos().size(), 4u);
    EXPECT_EQ(reloaded->GetFont(u"DejaVu Sans", 0)->FamilyName, u"DejaVu Sans");
    EXPECT_THROW(settings->SaveSearchCache(nullptr), ArgumentNullException);
}

}  // namespace
}  // namespace Quiren::Tarnel::Fonts
