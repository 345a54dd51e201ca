#include "model/fonts/FontSubstitutionRule.h"

#include <gtest/gtest.h>

#include "base/core/MemoryStream.h"
#include "model/fonts/FontFallbackSettings.h"
#include "tests/text/fontsources/FontSourcesTestUtil.h"

namespace Quiren::Tarnel::Fonts {
namespace {

using Testing::ScratchFolder;

class FontSubstitutionRuleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Testing::CopySampleFonts(folder_);
        sources_ = {MakeRef<Testing::FolderSource>(folder_.Path())};
        cache_ = MakeRef<ExternalFontCache>(&sources_);
        settings_ = MakeRef<FontSubstitutionSettings>(MakeFontSettingsLock());
    }
    ScratchFolder folder_;
    FontSourceList sources_;
    Ref<ExternalFontCache> cache_;
    Ref<FontSubstitutionSettings> settings_;
};

TEST_F(FontSubstitutionRuleTest, NewSettings) {
    EXPECT_TRUE(settings_->TableSubstitution()->Enabled());
    EXPECT_TRUE(settings_->FontInfoSubstitution()->Enabled());
    EXPECT_TRUE(settings_->DefaultFontSubstitution()->Enabled());
    EXPECT_TRUE(settings_->FontNameSubstitution()->Enabled());
    EXPECT_FALSE(settings_->FontConfigSubstitution()->Enabled());
    EXPECT_EQ(settings_->DefaultFontSubstitution()->DefaultFontName(), u"Times New Roman");
    // All five share one lock.
    EXPECT_EQ(settings_->TableSubstitution()->SyncRoot(), settings_->FontNameSubstitution()->SyncRoot());
    // The platform's table: Linux here.
    EXPECT_EQ(settings_->TableSubstitution()->GetSubstitutes(u"Arial").Length(), 4);
}

TEST_F(FontSubstitutionRuleTest, FontNameRule) {
    struct Case {
        const char16_t* name;
        const char16_t* proposal;
    };
    for (const Case& c :
         {Case{u"Liberation Sans-Bold", u"Liberation Sans"}, Case{u"DejaVu Sans,Bold", u"DejaVu Sans"},
          Case{u"Liberation Sans(x)", u"Liberation Sans"}, Case{u"CourierNew", u"Courier New"},
          Case{u"-Bold", nullptr}, Case{u"Plain", nullptr}, Case{u"", nullptr}}) {
        String proposal = FontNameSubstitutionRule::ProposeName(String(std::u16string_view(c.name)));
        if (c.proposal == nullptr)
            EXPECT_TRUE(proposal.IsNull());
        else
            EXPECT_EQ(proposal, String(std::u16string_view(c.proposal)));
    }
    FontNameSubstitutionRule* rule = settings_->FontNameSubstitution();
    Ref<Quiren::Fonts::TTFont> font = rule->PerformSubstitution(u"DejaVu Sans,Bold", 0, nullptr, *cache_);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->FamilyName, u"DejaVu Sans");
    rule->SetEnabled(false);
    EXPECT_FALSE(rule->PerformSubstitution(u"DejaVu Sans,Bold", 0, nullptr, *cache_));
}

TEST_F(FontSubstitutionRuleTest, TableRule) {
    TableSubstitutionRule* rule = settings_->TableSubstitution();
    EXPECT_EQ(rule->PerformSubstitution(u"Arial", 0, nullptr, *cache_)->FamilyName, u"Liberation Sans");
    auto entry = MakeRef<FontInfo>(String(u"Unknown"));
    entry->SetAltName(u"Comic Sans MS");
    EXPECT_EQ(rule->PerformSubstitution(u"Unknown", 0, entry.Get(), *cache_)->FamilyName, u"DejaVu Sans");

    rule->SetSubstitutes(u"Mine", Array<String>({u"Fanwood"}));
    rule->AddSubstitutes(u"mine", Array<String>({u"Fanwood", u"DejaVu Sans"}));
    EXPECT_EQ(rule->GetSubstitutes(u"MINE").Length(), 2);
    EXPECT_EQ(rule->PerformSubstitution(u"Mine", 0, nullptr, *cache_)->FamilyName, u"Fanwood");
    rule->SetSubstitutes(u"Mine", Array<String>(0));
    EXPECT_TRUE(rule->GetSubstitutes(u"Mine").IsNull());
    rule->SetSubstitutes(u"", Array<String>({u"x"}));
    EXPECT_TRUE(rule->GetSubstitutes(u"").IsNull());

    // A failed load keeps the table; a saved table loads back.
    EXPECT_ANY_THROW(
        rule->Load(Testing::XmlStream("<TableSubstitutionSettings><SubstitutesTable><Item OriginalFont='A'"
                                      " SubstituteFonts='x'/><Item OriginalFont='a'/>")));
    EXPECT_EQ(rule->GetSubstitutes(u"Arial").Length(), 4);
    ScratchFolder files;
    String path = String::FromUtf8(files.File("table.xml"));
    rule->SetSubstitutes(u"Mine", Array<String>({u"DejaVu Sans"}));
    rule->Save(path);
    rule->LoadWindowsSettings();
    EXPECT_TRUE(rule->GetSubstitutes(u"Mine").IsNull());
    rule->Load(path);
    EXPECT_EQ(rule->GetSubstitutes(u"Mine").Length(), 1);
    EXPECT_ANY_THROW(rule->Load(String::FromUtf8(files.File("missing.xml"))));
}

TEST_F(FontSubstitutionRuleTest, DefaultAndFontInfoRules) {
    DefaultFontSubstitutionRule* defaultRule = settings_->DefaultFontSubstitution();
    EXPECT_FALSE(defaultRule->PerformSubstitution(u"X", 0, nullptr, *cache_));  // Times New Roman is absent
    defaultRule->SetDefaultFontName(u"DejaVu Sans");
    EXPECT_EQ(defaultRule->PerformSubstitution(u"X", 0, nullptr, *cache_)->FamilyName, u"DejaVu Sans");
    defaultRule->SetDefaultFontName(String());
    EXPECT_EQ(defaultRule->DefaultFontName(), u"");
    EXPECT_FALSE(defaultRule->PerformSubstitution(u"X", 0, nullptr, *cache_));

    FontInfoSubstitutionRule* infoRule = settings_->FontInfoSubstitution();
    EXPECT_FALSE(infoRule->PerformSubstitution(u"X", 0, nullptr, *cache_));
    // A sans-serif description with Latin coverage finds a sans-serif face of the folder.
    auto entry = MakeRef<FontInfo>(String(u"Swiss Thing"));
    entry->SetFamily(FontFamily::Swiss);
    entry->SetPanose(Array<uint8_t>({2, 11, 6, 4, 2, 2, 2, 2, 2, 4}));
    Ref<Quiren::Fonts::TTFont> font = infoRule->PerformSubstitution(u"Swiss Thing", 0, entry.Get(), *cache_);
    ASSERT_TRUE(font);
    EXPECT_NE(font->FamilyName, u"Fanwood");
}

TEST_F(FontSubstitutionRuleTest, FontConfigRule) {
    FontConfigSubstitutionRule* rule = settings_->FontConfigSubstitution();
    rule->SetEnabled(true);
    EXPECT_EQ(rule->Enabled(), rule->IsFontConfigAvailable());
    if (!rule->Enabled())
        GTEST_SKIP() << "fontconfig does not answer here";
    // Without a font-table entry the rule does not ask.
    EXPECT_FALSE(rule->PerformSubstitution(u"Helvetica", 0, nullptr, *cache_));
    auto entry = MakeRef<FontInfo>(String(u"Helvetica"));
    EXPECT_TRUE(rule->PerformSubstitution(u"Helvetica", 0, entry.Get(), *cache_));
    rule->ResetCache();
    rule->SetEnabled(false);
    EXPECT_FALSE(rule->Enabled());
}

TEST(FontInfoSubstitutionTest, DescriptionFromTheEntry) {
    auto entry = MakeRef<FontInfo>(String(u"F"));
    Ref<FontSubstitutionInfo> bare = entry->GetSubstitutionInfo();
    EXPECT_EQ(bare->Charset(), -1);
    EXPECT_EQ(bare->Family(), 0);
    EXPECT_EQ(bare->Panose()[0], 0);
    EXPECT_EQ(bare->UnicodeRanges().Range1(), 0u);
    Array<uint8_t> signature(24);
    signature[0] = 0x01;   // Unicode range bit 0
    signature[16] = 0x04;  // code page bit 2
    entry->SetSig(signature);
    entry->SetCharset(204);
    entry->SetFamily(FontFamily::Modern);
    entry->SetPitch(FontPitch::Fixed);
    entry->SetWeight(700);
    Ref<FontSubstitutionInfo> info = entry->GetSubstitutionInfo();
    EXPECT_EQ(info->UnicodeRanges().Range1(), 1u);
    EXPECT_EQ(info->CodepageRanges()->Range1(), 4u);
    EXPECT_EQ(info->Charset(), 204);
    EXPECT_EQ(info->Family(), 3);
    EXPECT_EQ(info->Pitch(), 1);
    EXPECT_EQ(info->Weight(), 700);
    EXPECT_TRUE(info->Equals(entry->GetSubstitutionInfo().Get()));
    EXPECT_FALSE(info->Equals(bare.Get()));
}

TEST(FontFallbackSettingsTest, PresetsLoadingAndAutomaticRules) {
    ScratchFolder folder;
    Testing::CopySampleFonts(folder);
    FontSourceList sources = {MakeRef<Testing::FolderSource>(folder.Path())};
    auto cache = MakeRef<ExternalFontCache>(&sources);
    auto settings =
        MakeRef<FontFallbackSettings>(MakeFontSettingsLock(), [cache] { return cache->FontSearchInfos(); });
    auto saved = [&settings] {
        auto stream = MemoryStream::Create();
        settings->Save(Ref<Stream>(stream));
        return Testing::StreamText(*stream);
    };
    std::string initial = saved();
    settings->LoadNotoFallbackSettings();
    EXPECT_EQ(settings->CoreSettings()->Rules().size(), 148u);
    settings->LoadMsOfficeFallbackSettings();
    EXPECT_EQ(saved(), initial);
    EXPECT_THROW(
        settings->Load(Testing::XmlStream("<FontFallbackSettings><FallbackTable><Rule Ranges='1-2-3'/>"
                                          "</FallbackTable></FontFallbackSettings>")),
        InvalidOperationException);
    EXPECT_EQ(saved(), initial);
    settings->BuildAutomatic();
    EXPECT_FALSE(settings->CoreSettings()->Rules().empty());
    EXPECT_NE(saved(), initial);

    ScratchFolder files;
    String path = String::FromUtf8(files.File("fallback.xml"));
    settings->Save(path);
    settings->LoadMsOfficeFallbackSettings();
    settings->Load(path);
    EXPECT_NE(saved(), initial);

    auto empty = MakeRef<FontFallbackSettings>(MakeFontSettingsLock(), [] { return FontSearchInfoList(); });
    empty->BuildAutomatic();
    EXPECT_TRUE(empty->CoreSettings()->Rules().empty());
}

}  // namespace
}  // namespace Quiren::Tarnel::Fonts
