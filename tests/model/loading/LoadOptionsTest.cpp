#include "model/loading/LoadOptions.h"

#include <gtest/gtest.h>

#include "model/fonts/FontSettings.h"
#include "model/loading/ChmLoadOptions.h"
#include "model/loading/HtmlLoadOptions.h"
#include "model/loading/HtmlReaderSettings.h"
#include "model/loading/LanguagePreferences.h"
#include "model/loading/MarkdownLoadOptions.h"
#include "model/loading/RtfLoadOptions.h"
#include "model/loading/TxtLoadOptions.h"
#include "model/warnings/WarningInfoCollection.h"

namespace Quiren::Tarnel::Loading {
namespace {

TEST(LoadOptionsTest, Defaults) {
    auto options = MakeRef<LoadOptions>();
    EXPECT_EQ(options->LoadFormat(), LoadFormat::Auto);
    EXPECT_TRUE(options->Password().IsNull()) << "no password is null, not empty";
    EXPECT_TRUE(options->BaseUri().IsNull());
    EXPECT_TRUE(options->TempFolder().IsNull());
    EXPECT_EQ(options->Encoding(), nullptr);
    EXPECT_EQ(options->ResourceLoadingCallback(), nullptr);
    EXPECT_EQ(options->FontSettings(), nullptr);
    EXPECT_EQ(options->WarningCallback(), nullptr);
    EXPECT_EQ(static_cast<int>(options->MswVersion()), 7);
    EXPECT_EQ(static_cast<int>(options->RecoveryMode()), 1);
    EXPECT_FALSE(options->SkipFormatting());
    ASSERT_NE(options->LanguagePreferences(), nullptr);
    EXPECT_NE(options->LanguagePreferences(), MakeRef<LoadOptions>()->LanguagePreferences());
    EXPECT_EQ(options->LanguagePreferences()->LocaleId(), 0);
    EXPECT_FALSE(options->LanguagePreferences()->ContainRtlLanguage());

    auto withPassword = MakeRef<LoadOptions>(String(u"secret"));
    EXPECT_EQ(withPassword->Password(), u"secret");
    EXPECT_EQ(withPassword->LoadFormat(), LoadFormat::Auto);
    auto full = MakeRef<LoadOptions>(LoadFormat::Docx, String(), String(u"file:///base/"));
    EXPECT_EQ(full->LoadFormat(), LoadFormat::Docx);
    EXPECT_TRUE(full->Password().IsNull());
    EXPECT_EQ(full->BaseUri(), u"file:///base/");
}

TEST(LoadOptionsTest, AnyTextOnlyModeSkipsFormatting) {
    auto options = MakeRef<LoadOptions>();
    options->SetLoadMode(2);
    EXPECT_TRUE(options->SkipFormatting());
    options->SetLoadMode(0);
    EXPECT_FALSE(options->SkipFormatting());
}

Ref<LoadOptions> Customised() {
    auto options = MakeRef<LoadOptions>(LoadFormat::Rtf, String(u"pw"), String(u"/base/"));
    options->SetMswVersion(Settings::MsWordVersion::Word2007);
    options->SetIgnoreOleData(true);
    options->SetFontSettings(MakeRef<Fonts::FontSettings>());
    options->SetWarningCallback(MakeRef<WarningInfoCollection>());
    options->LanguagePreferences()->SetDefaultEditingLanguage(1041);
    return options;
}

TEST(LoadOptionsTest, HtmlOptionsFromOtherOptionsCopyTheBaseAndLeaveItAlone) {
    Ref<LoadOptions> source = Customised();
    auto html = MakeRef<HtmlLoadOptions>(*source);
    EXPECT_EQ(html->LoadFormat(), LoadFormat::Rtf);
    EXPECT_EQ(html->Password(), u"pw");
    EXPECT_EQ(html->BaseUri(), u"/base/");
    EXPECT_EQ(html->MswVersion(), Settings::MsWordVersion::Word2007);
    EXPECT_TRUE(html->IgnoreOleData());
    EXPECT_EQ(html->FontSettings(), source->FontSettings());
    EXPECT_EQ(html->WarningCallback(), source->WarningCallback());
    EXPECT_EQ(html->WebRequestTimeout(), 100000);
    EXPECT_EQ(html->LanguagePreferences()->DefaultEditingLanguage(), 1041);

    html->SetPassword(u"other");
    html->SetLoadFormat(LoadFormat::Html);
    html->LanguagePreferences()->SetDefaultEditingLanguage(1033);
    EXPECT_EQ(source->Password(), u"pw");
    EXPECT_EQ(source->LoadFormat(), LoadFormat::Rtf);
    EXPECT_EQ(source->LanguagePreferences()->DefaultEditingLanguage(), 1041)
        << "the copy shares its preferences";
    EXPECT_EQ(MakeRef<HtmlLoadOptions>()->WebRequestTimeout(), 100000);
}

TEST(LoadOptionsTest, CopiesForOtherFormats) {
    Ref<LoadOptions> source = Customised();
    EXPECT_EQ(MakeRef<MarkdownLoadOptions>(*source)->LoadFormat(), LoadFormat::Markdown);
    EXPECT_EQ(static_cast<int>(MakeRef<MarkdownLoadOptions>()->LoadFormat()), 63);
    EXPECT_EQ(MakeRef<MarkdownLoadOptions>()->SoftLineBreakCharacter(), u' ');
    EXPECT_EQ(MakeRef<RtfLoadOptions>(*source)->Password(), u"pw");
    auto text = MakeRef<TxtLoadOptions>(*source);
    EXPECT_EQ(text->BaseUri(), u"/base/");
    EXPECT_TRUE(text->AutoNumberingDetection());
    EXPECT_TRUE(text->DetectNumberingWithWhitespaces());
    EXPECT_FALSE(text->DetectHyperlinks());
    EXPECT_EQ(text->LeadingSpacesOptions(), TxtLeadingSpacesOptions::ConvertToIndent);
    EXPECT_EQ(text->TrailingSpacesOptions(), TxtTrailingSpacesOptions::Trim);
    EXPECT_EQ(text->DocumentDirection(), DocumentDirection::LeftToRight);
    EXPECT_EQ(source->LoadFormat(), LoadFormat::Rtf);
}

TEST(LoadOptionsTest, CloneKeepsTheKindAndSharesNoPreferences) {
    Ref<LoadOptions> source = Customised();
    Ref<LoadOptions> copy = source->Clone();
    EXPECT_EQ(copy->Password(), u"pw");
    EXPECT_NE(copy->LanguagePreferences(), source->LanguagePreferences());
    EXPECT_EQ(copy->LanguagePreferences()->DefaultEditingLanguage(), 1041);

    auto html = MakeRef<HtmlLoadOptions>();
    html->SetWebRequestTimeout(5);
    Ref<LoadOptions> htmlCopy = html->Clone();
    auto* asHtml = dynamic_cast<HtmlLoadOptions*>(htmlCopy.Get());
    ASSERT_NE(asHtml, nullptr);
    EXPECT_EQ(asHtml->WebRequestTimeout(), 5) << "a clone copies the HTML options too";
    EXPECT_NE(dynamic_cast<TxtLoadOptions*>(MakeRef<TxtLoadOptions>()->Clone().Get()), nullptr);
}

TEST(LoadOptionsTest, HtmlReaderSettingsPreserveBlocksWhenAskedOrReadingAsWord) {
    const std::tuple<BlockImportMode, bool, bool> cases[] = {
        {BlockImportMode::Merge, false, false},
        {BlockImportMode::Merge, true, true},
        {BlockImportMode::Preserve, false, true},
        {BlockImportMode::Preserve, true, true},
    };
    for (const auto& [mode, asWord, preserve] : cases) {
        auto options = MakeRef<HtmlLoadOptions>();
        options->SetBlockImportMode(mode);
        options->SetApplyFormattingAsMsWord(asWord);
        options->SetMswVersion(Settings::MsWordVersion::Word2010);
        options->SetSupportVml(true);
        options->SetPreferredControlType(HtmlControlType::StructuredDocumentTag);
        Ref<HtmlReaderSettings> settings = options->GetHtmlReaderSettings();
        EXPECT_EQ(settings->PreserveBlocks(), preserve) << static_cast<int>(mode) << asWord;
        EXPECT_EQ(settings->ApplyFormattingAsMsWord(), asWord);
        EXPECT_EQ(settings->MswVersion(), Settings::MsWordVersion::Word2010);
        EXPECT_TRUE(settings->SupportVml());
        EXPECT_EQ(settings->PreferredControlType(), HtmlControlType::StructuredDocumentTag);
        EXPECT_FALSE(settings->KeepAllBookmarks());
    }
}

TEST(LoadOptionsTest, ChmReaderSettingsKeepBookmarksAndCarryTheFileName) {
    ChmLoadOptions options(*Customised());
    EXPECT_TRUE(options.OriginalFileName().IsNull());
    options.SetOriginalFileName(u"help.chm");
    Ref<HtmlReaderSettings> settings = options.GetHtmlReaderSettings();
    EXPECT_TRUE(settings->KeepAllBookmarks());
    EXPECT_EQ(settings->OriginalFileName(), u"help.chm");
    EXPECT_EQ(settings->MswVersion(), Settings::MsWordVersion::Word2019);
    EXPECT_EQ(settings->HyperlinkProcessor(), nullptr);
}

TEST(LanguagePreferencesTest, FarEastLocaleFollowsTheDefaultEditingLanguage) {
    const std::pair<int32_t, int32_t> cases[] = {
        {2052, 2052}, {1028, 1028}, {1041, 1041}, {1042, 1042}, {0, 1033}, {1049, 1033}, {3076, 1033},
    };
    for (const auto& [language, locale] : cases) {
        LanguagePreferences preferences;
        preferences.SetDefaultEditingLanguage(language);
        EXPECT_EQ(preferences.LocaleIdFarEastByDefaultLanguage(), locale) << language;
    }
}

}  // namespace
}  // namespace Quiren::Tarnel::Loading
