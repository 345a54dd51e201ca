#include "text/fontsources/FontSettingsInternal.h"

#include <gtest/gtest.h>

#include <thread>

#include "base/platform/ProcessExecutionResult.h"
#include "tests/text/fontsources/FontSourcesTestUtil.h"
#include "text/fontsources/DrFont.h"

namespace Quiren {
namespace {

using Testing::ScratchFolder;

class FontSettingsInternalTest : public ::testing::Test {
protected:
    void SetUp() override { Testing::CopySampleFonts(folder_); }

    Ref<SystemFontProvider> Provider(Ref<FontConfigSubstitutionRuleCore> fontConfig = nullptr) {
        FontSourceList sources{MakeRef<Testing::FolderSource>(folder_.Path())};
        return MakeRef<SystemFontProvider>(MakeRef<FontSettingsInternal>(sources, std::move(fontConfig)));
    }

    ScratchFolder folder_;
};

TEST_F(FontSettingsInternalTest, FetchFallsThroughTheChainInOrder) {
    Ref<SystemFontProvider> provider = Provider();
    EXPECT_EQ(provider->GetTTFont(String(), 0), nullptr);
    EXPECT_EQ(provider->GetTTFont(u"Arial", 0), nullptr);
    EXPECT_EQ(provider->FetchTTFont(u"Liberation Sans", 1)->FullFontName, u"Liberation Sans Bold");
    // The platform's table, then the default family (FreeSans here, not in the folder), then
    // the first face that loads.
    EXPECT_EQ(provider->FetchTTFont(u"Arial", 1)->FullFontName, u"Liberation Sans Bold");
    EXPECT_EQ(provider->Settings().DefaultFontName(), u"FreeSans");
    EXPECT_EQ(provider->FetchTTFont(u"No Such Face", 0)->FamilyName, u"DejaVu Sans");
}

TEST_F(FontSettingsInternalTest, TheMatcherComesBeforeTheTable) {
    std::vector<std::string> patterns;
    auto matcher =
        MakeRef<FontConfigSubstitutionRuleCore>([&patterns](const String&, const Array<String>& args) {
            patterns.push_back(args[args.Length() - 1].ToUtf8());
            return MakeRef<ProcessExecutionResult>(String(u"DejaVuSans.ttf: \"DejaVu Sans\" \"Book\"\n"),
                                                   true, String(u""), nullptr);
        });
    Ref<SystemFontProvider> provider = Provider(matcher);
    EXPECT_EQ(provider->FetchTTFont(u"Arial", 0)->FamilyName, u"DejaVu Sans");
    ASSERT_FALSE(patterns.empty());
    EXPECT_EQ(patterns.back().rfind("Arial", 0), 0u);
}

TEST_F(FontSettingsInternalTest, WithoutAnyFontTheShippedOneIsKept) {
    auto settings = MakeRef<FontSettingsInternal>(FontSourceList{}, nullptr);
    SystemFontProvider provider(settings);
    Ref<Fonts::TTFont> font = provider.FetchTTFont(u"Arial", 0);
    EXPECT_EQ(font->FamilyName, u"Fanwood");
    EXPECT_EQ(provider.FetchTTFont(u"Courier New", 2), font);
}

TEST_F(FontSettingsInternalTest, FontsAtASizeNeverAdjustEastAsianMetrics) {
    Ref<SystemFontProvider> provider = Provider();
    Ref<DrFont> bold = provider->FetchDrFont(u"DejaVu Sans", 12.0f, 1);
    EXPECT_EQ(bold->TrueTypeFont()->FamilyName, u"DejaVu Sans");
    EXPECT_TRUE(bold->IsSimulateBold());
    EXPECT_FALSE(bold->AdjustCjkMetrics());
    EXPECT_FALSE(bold->IsRotated());
    Ref<DrFont> rotated = provider->FetchDrFont(u"DejaVu Sans", 10.0f, 0, 0, true, true);
    EXPECT_TRUE(rotated->IsRotated());
    EXPECT_TRUE(rotated->UseWord97FontMetrics());
}

TEST_F(FontSettingsInternalTest, FallbackFacesComeFromTheOfficeRules) {
    Ref<SystemFontProvider> provider = Provider();
    Ref<Fonts::TTFont> fanwood = provider->FetchTTFont(u"Fanwood", 0);
    Ref<Fonts::TTFont> fallback = provider->GetFallbackFont(*fanwood, 0x0416, false);
    // Whatever the rules name must be a face of the folder that has the character.
    if (fallback) {
        EXPECT_TRUE(fallback->FamilyName == u"DejaVu Sans" || fallback->FamilyName == u"Liberation Sans");
    }
}

TEST(SystemFontProviderTest, InstanceIsOnePerThread) {
    SystemFontProvider* here = &SystemFontProvider::Instance();
    EXPECT_EQ(&SystemFontProvider::Instance(), here);
    SystemFontProvider* there = nullptr;
    std::thread other([&there] { there = &SystemFontProvider::Instance(); });
    other.join();
    EXPECT_NE(there, here);
    EXPECT_NE(here->FetchTTFont(u"Arial", 0), nullptr);
}

}  // namespace
}  // namespace Quiren
