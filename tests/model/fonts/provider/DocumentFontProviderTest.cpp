#include "model/fonts/provider/DocumentFontProvider.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "base/core/MemoryStream.h"
#include "model/document/Document.h"
#include "model/fonts/FontInfoCollection.h"
#include "model/fonts/FontSettings.h"
#include "model/fonts/FontSubstitutionWarningInfo.h"
#include "model/loading/LoadOptions.h"
#include "model/saving/SaveOutputParameters.h"
#include "tests/text/fontsources/FontSourcesTestUtil.h"

namespace Quiren::Tarnel::Fonts {
namespace {

using Quiren::Fonts::TTFont;
using Testing::ScratchFolder;

class WarningRecorder final : public IWarningCallback {
public:
    void Warning(WarningInfo* info) override { warnings.emplace_back(info); }
    std::vector<Ref<WarningInfo>> warnings;
};

class DocumentFontProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Testing::CopySampleFonts(folder_);
        settings_ = MakeRef<FontSettings>();
        settings_->SetFontsFolder(String::FromUtf8(folder_.Path()), false);
        document_ = MakeRef<Document>();
        document_->SetFontSettings(settings_);
        document_->SetWarningCallback(recorder_);
    }

    [[nodiscard]] std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Ref<WarningInfo>& warning : recorder_->warnings)
            texts.push_back(warning->Description().ToUtf8());
        return texts;
    }

    ScratchFolder folder_;
    Ref<FontSettings> settings_;
    Ref<Document> document_;
    Ref<WarningRecorder> recorder_ = MakeRef<WarningRecorder>();
};

TEST_F(DocumentFontProviderTest, TableSubstitutionIsReportedOncePerDocument) {
    DocumentFontProvider& provider = *document_->FontProvider();
    EXPECT_EQ(document_->FontProvider(), &provider);
    Ref<TTFont> regular = provider.FetchTTFont(u"Arial", 0);
    Ref<TTFont> bold = provider.FetchTTFont(u"Arial", 1);
    EXPECT_EQ(regular->FamilyName, u"Liberation Sans");
    EXPECT_EQ(bold->FullFontName, u"Liberation Sans Bold");
    ASSERT_EQ(recorder_->warnings.size(), 1u);
    auto* warning = dynamic_cast<FontSubstitutionWarningInfo*>(recorder_->warnings[0].Get());
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->Description(),
              u"Font 'Arial' has not been found. Using 'Liberation Sans' font instead. Reason: table "
              u"substitution.");
    EXPECT_EQ(warning->WarningType(), WarningType::FontSubstitution);
    EXPECT_EQ(warning->Source(), WarningSource::Layout);
    EXPECT_EQ(warning->Reason(), FontSubstitutionReason::TableSubstitutionRule);
    EXPECT_FALSE(warning->RequestedBold());
    EXPECT_EQ(warning->ResolvedFont()->FontFamilyName(), u"Liberation Sans");
    ASSERT_NE(warning->ResolvedFont()->EmbeddingLicensingRights(), nullptr);
    EXPECT_EQ(warning->ResolvedFont()->EmbeddingLicensingRights()->EmbeddingUsagePermissions(),
              FontEmbeddingUsagePermissions::Installable);
}

TEST_F(DocumentFontProviderTest, EachRuleNamesItsReason) {
    DocumentFontProvider& provider = *document_->FontProvider();
    EXPECT_EQ(provider.FetchTTFont(u"DejaVu Sans,Bold", 1)->FamilyName, u"DejaVu Sans");
    settings_->SubstitutionSettings()->DefaultFontSubstitution()->SetDefaultFontName(u"Fanwood");
    EXPECT_EQ(provider.FetchTTFont(u"No Such Font", 0)->FamilyName, u"Fanwood");
    settings_->SubstitutionSettings()->DefaultFontSubstitution()->SetEnabled(false);
    settings_->SubstitutionSettings()->FontInfoSubstitution()->SetEnabled(false);
    EXPECT_NE(provider.FetchTTFont(u"Another Missing Font", 0), nullptr);
    // An installed name needs no substitute.
    EXPECT_EQ(provider.FetchTTFont(u"Liberation Sans", 0)->FamilyName, u"Liberation Sans");
    EXPECT_EQ(
        Texts(),
        (std::vector<std::string>{
            "Font 'DejaVu Sans,Bold' has not been found. Using 'DejaVu Sans' font instead. Reason: font "
            "name substitution.",
            "Font 'No Such Font' has not been found. Using 'Fanwood' font instead. Reason: default font "
            "substitution.",
            "Font 'Another Missing Font' has not been found. Using 'DejaVu Sans' font instead. Reason: first "
            "available font."}));
    EXPECT_TRUE(recorder_->warnings[0]->Description().Contains(u"font name substitution"));
}

TEST_F(DocumentFontProviderTest, WithoutSourcesTheShippedFontIsTheFirstAvailable) {
    settings_->SetFontsSources(Array<Ref<FontSourceBase>>(0));
    DocumentFontProvider& provider = *document_->FontProvider();
    Ref<TTFont> first = provider.FetchTTFont(u"Arial", 0);
    EXPECT_EQ(first->FamilyName, u"Fanwood");
    EXPECT_EQ(provider.FetchTTFont(u"Times New Roman", 1), first);
    ASSERT_EQ(recorder_->warnings.size(), 2u);
    EXPECT_EQ(
        recorder_->warnings[1]->Description(),
        u"Font 'Times New Roman' has not been found. Using 'Fanwood' font instead. Reason: first available "
        u"font.");
}

TEST_F(DocumentFontProviderTest, EmbeddedFontsServeAnyStyleSilently) {
    FontInfo entry(u"Only Bold Embedded");
    entry.AddEmbeddedFont(Testing::ReadFile(Testing::kLiberationSansBold), EmbeddedFontFormat::OpenType,
                          EmbeddedFontStyle::Bold, false);
    document_->FontInfos()->Merge(entry);
    DocumentFontProvider& provider = *document_->FontProvider();
    Ref<TTFont> regular = provider.FetchTTFont(u"Only Bold Embedded", 0);
    ASSERT_NE(regular, nullptr);
    EXPECT_EQ(regular->FullFontName, u"Liberation Sans Bold");
    EXPECT_EQ(provider.FetchTTFont(u"only bold embedded", 1), regular);
    EXPECT_TRUE(recorder_->warnings.empty());
    // An embedded font keeps the document's name in HTML; an installed one its family's.
    EXPECT_EQ(provider.GetFontNameForHtml(u"Only Bold Embedded"), u"Only Bold Embedded");
    EXPECT_EQ(provider.GetFontNameForHtml(u"liberation sans"), u"Liberation Sans");
    EXPECT_TRUE(provider.GetFontNameForHtml(u"Nowhere").IsNull());
}

TEST_F(DocumentFontProviderTest, AlternativeNameAndEmptyNames) {
    FontInfo entry(u"Missing Face");
    entry.SetAltName(u"DejaVu Sans");
    document_->FontInfos()->Merge(entry);
    DocumentFontProvider& provider = *document_->FontProvider();
    EXPECT_EQ(provider.GetTTFont(String(), 0), nullptr);
    EXPECT_EQ(provider.GetTTFont(u"", 0), nullptr);
    EXPECT_EQ(provider.GetTTFont(u"Missing Face", 0)->FamilyName, u"DejaVu Sans");
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{"Font 'Missing Face' has not been found. Using 'DejaVu Sans' "
                                        "font instead. Reason: alternative name from document."}));
    // Without a callback nothing is built or sent; a new callback gets no repeat of old texts.
    document_->SetWarningCallback(nullptr);
    EXPECT_EQ(provider.FetchTTFont(u"Arial", 0)->FamilyName, u"Liberation Sans");
}

TEST_F(DocumentFontProviderTest, SettingsAreAskedAnewAtEachRequest) {
    DocumentFontProvider& provider = *document_->FontProvider();
    EXPECT_NE(provider.GetTTFont(u"DejaVu Sans", 0), nullptr);
    auto empty = MakeRef<FontSettings>();
    empty->SetFontsSources(Array<Ref<FontSourceBase>>(0));
    document_->SetFontSettings(empty);
    EXPECT_EQ(document_->EffectiveFontSettings(), empty.Get());
    EXPECT_EQ(provider.GetTTFont(u"DejaVu Sans", 0), nullptr);
    document_->SetFontSettings(nullptr);
    EXPECT_EQ(document_->EffectiveFontSettings(), FontSettings::DefaultInstance());
}

TEST_F(DocumentFontProviderTest, LoadOptionsHandTheirSettingsToTheDocumentAndClonesKeepThem) {
    auto saved = MemoryStream::Create();
    document_->Save(saved.Get(), SaveFormat::Docx);
    saved->SetPosition(0);
    auto options = MakeRef<Loading::LoadOptions>();
    options->SetFontSettings(settings_);
    auto loaded = MakeRef<Document>(saved.Get(), options.Get());
    EXPECT_EQ(loaded->FontSettings(), settings_.Get());
    EXPECT_EQ(loaded->Clone()->FontSettings(), settings_.Get());
    saved->SetPosition(0);
    EXPECT_EQ(MakeRef<Document>(saved.Get())->FontSettings(), nullptr);
}

TEST_F(DocumentFontProviderTest, FontsAtASizeAndFallbackFaces) {
    DocumentFontProvider& provider = *document_->FontProvider();
    Ref<DrFont> font = provider.FetchDrFont(u"Liberation Sans", 12.0f, 1);
    EXPECT_EQ(font->SizePoints(), 12.0f);
    EXPECT_EQ(font->TrueTypeFont()->FullFontName, u"Liberation Sans Bold");
    EXPECT_TRUE(font->AdjustCjkMetrics());
    Ref<DrFont> simulated = provider.FetchDrFont(u"DejaVu Sans", 10.0f, 1, 0, false, true);
    EXPECT_TRUE(simulated->IsSimulateBold());
    EXPECT_TRUE(simulated->UseWord97FontMetrics());
    Ref<DrFont> smallCaps =
        provider.FetchDrFont(u"DejaVu Sans", 11.0f, 0, 0, false, false, true, false, false);
    EXPECT_EQ(smallCaps->SizePoints(), 9.0f);
    // Fanwood lacks Cyrillic; rules built from the folder's fonts find a face that has it.
    settings_->FallbackSettings()->BuildAutomatic();
    Ref<TTFont> fanwood = provider.FetchTTFont(u"Fanwood", 0);
    Ref<TTFont> fallback = provider.GetFallbackFont(*fanwood, 0x0416, false);
    ASSERT_NE(fallback, nullptr);
    EXPECT_NE(fallback->FamilyName, u"Fanwood");
}

}  // namespace
}  // namespace Quiren::Tarnel::Fonts
