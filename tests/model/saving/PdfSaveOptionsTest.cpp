#include "model/saving/PdfSaveOptions.h"

#include <gtest/gtest.h>

#include "base/core/Exceptions.h"
#include "model/saving/SvgSaveOptions.h"

namespace Quiren::Tarnel::Saving {
namespace {

TEST(PdfSaveOptionsTest, ComplianceMapsToVersionAndLevels) {
    struct Row {
        PdfCompliance compliance;
        PdfComplianceInfo info;
        bool structure;
    };
    const Row rows[] = {
        {PdfCompliance::Pdf17, {0, 0, 0}, false},   {PdfCompliance::Pdf20, {1, 0, 0}, false},
        {PdfCompliance::PdfA1a, {0, 2, 0}, true},   {PdfCompliance::PdfA1b, {0, 1, 0}, false},
        {PdfCompliance::PdfA2a, {0, 4, 0}, true},   {PdfCompliance::PdfA2u, {0, 3, 0}, false},
        {PdfCompliance::PdfA3a, {0, 6, 0}, true},   {PdfCompliance::PdfA3u, {0, 5, 0}, false},
        {PdfCompliance::PdfA4, {1, 7, 0}, false},   {PdfCompliance::PdfA4f, {1, 8, 0}, false},
        {PdfCompliance::PdfA4Ua2, {1, 7, 2}, true}, {PdfCompliance::PdfUa1, {0, 0, 1}, true},
        {PdfCompliance::PdfUa2, {1, 0, 2}, true},
    };
    static_assert(std::size(rows) == 13);
    auto options = MakeRef<PdfSaveOptions>();
    EXPECT_EQ(options->Compliance(), PdfCompliance::Pdf17);
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.compliance));
        options->SetCompliance(row.compliance);
        EXPECT_EQ(options->ComplianceInfo(), row.info);
        EXPECT_EQ(options->ExportDocumentStructureActual(), row.structure);
    }
    options->SetCompliance(static_cast<PdfCompliance>(13));
    try {
        (void)options->ComplianceInfo();
        ADD_FAILURE() << "13 accepted";
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), u"compliance");
    }
}

TEST(PdfSaveOptionsTest, StructureOptionStandsWhenComplianceAsksNothing) {
    auto options = MakeRef<PdfSaveOptions>();
    options->SetExportDocumentStructure(true);
    EXPECT_TRUE(options->ExportDocumentStructureActual());
    EXPECT_TRUE(options->IsShapingSupported());
    EXPECT_EQ(options->SaveFormat(), SaveFormat::Pdf);
}

TEST(PdfSaveOptionsTest, DownsampleOptionsAreNeverNull) {
    auto options = MakeRef<PdfSaveOptions>();
    DownsampleOptions* defaults = options->DownsampleOptions();
    EXPECT_TRUE(defaults->DownsampleImages());
    EXPECT_EQ(defaults->Resolution(), 220);
    EXPECT_EQ(defaults->ResolutionThreshold(), 0);
    EXPECT_THROW(defaults->SetResolution(0), ArgumentOutOfRangeException);
    EXPECT_THROW(defaults->SetResolutionThreshold(-1), ArgumentOutOfRangeException);
    options->SetDownsampleOptions(nullptr);
    ASSERT_NE(options->DownsampleOptions(), nullptr);
    EXPECT_EQ(options->DownsampleOptions()->Resolution(), 220);
}

TEST(PdfSaveOptionsTest, PdfDefaults) {
    auto options = MakeRef<PdfSaveOptions>();
    EXPECT_EQ(options->JpegQuality(), 100);
    EXPECT_EQ(options->TextCompression(), PdfTextCompression::Flate);
    EXPECT_EQ(options->PageMode(), PdfPageMode::UseOutlines);
    EXPECT_TRUE(options->CacheBackgroundGraphics());
    EXPECT_TRUE(options->RenderChoiceFormFieldBorder());
    // The rest start at 0, false or none.
    EXPECT_EQ(options->ImageCompression(), PdfImageCompression::Auto);
    EXPECT_EQ(options->FontEmbeddingMode(), PdfFontEmbeddingMode::EmbedAll);
    EXPECT_EQ(options->PageLayout(), PdfPageLayout::SinglePage);
    EXPECT_EQ(options->ZoomBehavior(), PdfZoomBehavior::None);
    EXPECT_EQ(options->ZoomFactor(), 0);
    EXPECT_EQ(options->ImageColorSpaceExportMode(), PdfImageColorSpaceExportMode::Auto);
    for (bool flag : {options->EmbedFullFonts(), options->UseCoreFonts(), options->PreblendImages(),
                      options->DisplayDocTitle(), options->AdditionalTextPositioning(),
                      options->InterpolateImages(), options->OpenHyperlinksInNewWindow(),
                      options->ExportLanguageToSpanTag(), options->ExportParagraphGraphicsToArtifact(),
                      options->ExportFloatingShapesAsInlineTag(), options->PreserveFormFields(),
                      options->UseSdtTagAsFormFieldName(), options->CreateNoteHyperlinks()})
        EXPECT_FALSE(flag);
    EXPECT_EQ(options->EncryptionDetails(), nullptr);
    EXPECT_EQ(options->DigitalSignatureDetails(), nullptr);
    // Other fixed-page formats keep the lower default quality.
    EXPECT_EQ(MakeRef<SvgSaveOptions>()->JpegQuality(), 95);
    EXPECT_THROW(options->SetZoomFactor(-1), ArgumentOutOfRangeException);
    options->SetZoomFactor(250);
    EXPECT_EQ(options->ZoomFactor(), 250);
}

TEST(PdfSaveOptionsTest, EncryptionAndSignatureDetails) {
    auto encryption = MakeRef<PdfEncryptionDetails>(String(), String(u"owner"));
    EXPECT_EQ(encryption->UserPassword(), u"");
    EXPECT_FALSE(encryption->UserPassword().IsNull());
    EXPECT_EQ(encryption->OwnerPassword(), u"owner");
    EXPECT_EQ(encryption->Permissions(), PdfPermissions::DisallowAll);
    // Flags combine as the file's permission bits.
    auto combined = static_cast<PdfPermissions>(static_cast<int32_t>(PdfPermissions::Printing) |
                                                static_cast<int32_t>(PdfPermissions::HighResolutionPrinting));
    encryption->SetPermissions(combined);
    EXPECT_EQ(static_cast<int32_t>(encryption->Permissions()), 2052);
    encryption->SetOwnerPassword(String());
    EXPECT_EQ(encryption->OwnerPassword(), u"");

    auto signature = MakeRef<PdfDigitalSignatureDetails>();
    EXPECT_EQ(signature->HashAlgorithm(), PdfDigitalSignatureHashAlgorithm::Sha256);
    EXPECT_EQ(signature->SignatureDate(), DateTime::MinValue());
    EXPECT_EQ(signature->TimestampSettings(), nullptr);
    auto stamp = MakeRef<PdfDigitalSignatureTimestampSettings>(String(u"https://tsa.example"), String(u"u"),
                                                               String(u"p"));
    EXPECT_EQ(stamp->Timeout(), TimeSpan::FromSeconds(100));
    signature->SetTimestampSettings(stamp);

    auto options = MakeRef<PdfSaveOptions>();
    options->SetEncryptionDetails(encryption);
    options->SetDigitalSignatureDetails(signature);
    EXPECT_EQ(options->EncryptionDetails(), encryption.Get());
    EXPECT_EQ(options->DigitalSignatureDetails()->TimestampSettings()->ServerUrl(), u"https://tsa.example");
}

}  // namespace
}  // namespace Quiren::Tarnel::Saving
