#include "render/pdf/PdfOptionsCore.h"

#include <gtest/gtest.h>

#include <vector>

#include "base/core/Exceptions.h"
#include "model/document/Document.h"
#include "model/saving/PdfSaveOptions.h"
#include "model/warnings/WarningInfo.h"

namespace Quiren::Rendering::Pdf {
namespace {

using namespace Tarnel::Saving;

class CountingCallback : public Tarnel::IWarningCallback {
public:
    int32_t count = 0;
    void Warning(Tarnel::WarningInfo*) override { ++count; }
};

TEST(PdfOptionsCoreTest, NewObjectDefaultsAndChecks) {
    auto core = MakeRef<PdfOptionsCore>(MakeRef<Tarnel::DocumentRenderingContext>(nullptr));
    EXPECT_EQ(core->TextCompression(), 3);
    EXPECT_EQ(core->ImageCompression(), 0);
    EXPECT_EQ(core->JpegQuality(), 100);
    EXPECT_EQ(core->PageMode(), 1);
    EXPECT_TRUE(core->CacheBackgroundGraphics());
    EXPECT_TRUE(core->RenderChoiceFormFieldBorder());
    EXPECT_FALSE(core->UseOpenAction());
    EXPECT_FALSE(core->IsEncrypted());
    EXPECT_EQ(core->ComplianceInfo(), (PdfComplianceInfo{0, 0, 0}));
    EXPECT_EQ(core->DownsampleOptions()->Resolution(), 220);
    ASSERT_NE(core->MetafileRenderingOptions(), nullptr);
    EXPECT_THROW(core->SetJpegQuality(101), ArgumentException);
    EXPECT_THROW(core->SetZoomFactor(-0.5f), ArgumentOutOfRangeException);
    core->SetDownsampleOptions(nullptr);
    core->SetOutlineOptions(nullptr);
    EXPECT_NE(core->DownsampleOptions(), nullptr);
    EXPECT_NE(core->OutlineOptions(), nullptr);
}

TEST(PdfOptionsCoreTest, ToCoreFromDefaults) {
    auto document = MakeRef<Tarnel::Document>();
    auto callback = MakeRef<CountingCallback>();
    document->SetWarningCallback(callback);
    Ref<PdfOptionsCore> core = MakeRef<PdfSaveOptions>()->ToCore(*document);
    EXPECT_EQ(core->TextCompression(), 3);
    EXPECT_EQ(core->ImageCompression(), 0);
    EXPECT_EQ(core->PageMode(), 1);
    EXPECT_EQ(core->JpegQuality(), 100);
    EXPECT_FALSE(core->UseOpenAction());
    EXPECT_FALSE(core->OutputLogicalStructure());
    EXPECT_EQ(core->EncryptionDetails(), nullptr);
    EXPECT_EQ(core->DigitalSignatureDetails(), nullptr);
    // Warnings of the writer and of the metafile players reach the document's callback.
    core->GetWarningCallback()->Warn(2, 5, u"changed");
    core->MetafileRenderingOptions()->DocumentContext().WarningCallbackCore()->Warn(2, 3, u"metafile");
    EXPECT_EQ(callback->count, 2);
}

TEST(PdfOptionsCoreTest, ToCoreConvertsEverySetting) {
    auto document = MakeRef<Tarnel::Document>();
    auto options = MakeRef<PdfSaveOptions>();
    options->SetCompliance(PdfCompliance::PdfA1a);
    options->SetTextCompression(PdfTextCompression::None);
    options->SetImageCompression(PdfImageCompression::Jpeg);
    options->SetZoomBehavior(PdfZoomBehavior::FitWidth);
    options->SetZoomFactor(150);
    options->SetPageMode(PdfPageMode::UseAttachments);
    options->SetPageLayout(PdfPageLayout::TwoPageRight);
    options->SetFontEmbeddingMode(PdfFontEmbeddingMode::EmbedNone);
    options->SetCustomPropertiesExport(PdfCustomPropertiesExport::Metadata);
    options->SetAttachmentsEmbeddingMode(PdfAttachmentsEmbeddingMode::DocumentEmbeddedFiles);
    options->SetImageColorSpaceExportMode(PdfImageColorSpaceExportMode::SimpleCmyk);
    options->SetOptimizeOutput(true);
    options->SetJpegQuality(40);
    options->SetDisplayDocTitle(true);
    options->SetCacheBackgroundGraphics(false);
    options->DownsampleOptions()->SetResolution(150);
    options->OutlineOptions()->SetHeadingsOutlineLevels(3);
    options->OutlineOptions()->BookmarksOutlineLevels()->Add(u"Intro", 2);
    options->SetEncryptionDetails(
        MakeRef<PdfEncryptionDetails>(String(u"u"), String(u"o"), PdfPermissions::Printing));
    auto signature =
        MakeRef<PdfDigitalSignatureDetails>(String(u"approval"), String(u"Oslo"), DateTime(2025, 1, 2));
    signature->SetHashAlgorithm(PdfDigitalSignatureHashAlgorithm::Sha512);
    signature->SetTimestampSettings(MakeRef<PdfDigitalSignatureTimestampSettings>(
        String(u"https://tsa.example"), String(u"n"), String(u"p")));
    options->SetDigitalSignatureDetails(signature);

    Ref<PdfOptionsCore> core = options->ToCore(*document);
    EXPECT_EQ(core->ComplianceInfo(), (PdfComplianceInfo{0, 2, 0}));
    EXPECT_TRUE(core->OutputLogicalStructure());
    EXPECT_EQ(core->TextCompression(), 0);
    EXPECT_EQ(core->ImageCompression(), 6);
    EXPECT_TRUE(core->UseOpenAction());
    EXPECT_EQ(core->OpenActionDestinationType(), PdfDestinationFitType::FitH);
    EXPECT_FLOAT_EQ(core->ZoomFactor(), 1.5f);
    EXPECT_EQ(core->PageMode(), 5);
    EXPECT_EQ(core->PageLayout(), 5);
    EXPECT_EQ(core->FontEmbeddingMode(), 2);
    EXPECT_EQ(core->CustomPropertiesExport(), 2);
    EXPECT_EQ(core->AttachmentsEmbeddingMode(), 2);
    EXPECT_EQ(core->ImageColorSpaceExportMode(), 1);
    EXPECT_TRUE(core->OptimizeOutput());
    EXPECT_TRUE(core->MetafileRenderingOptions()->OptimizeOutput());
    EXPECT_EQ(core->JpegQuality(), 40);
    EXPECT_TRUE(core->DisplayDocTitle());
    EXPECT_FALSE(core->CacheBackgroundGraphics());
    EXPECT_EQ(core->DownsampleOptions()->Resolution(), 150);
    EXPECT_NE(core->DownsampleOptions(), options->DownsampleOptions());
    EXPECT_EQ(core->OutlineOptions()->HeadingsOutlineLevels(), 3);
    EXPECT_EQ(core->OutlineOptions()->BookmarksOutlineLevels().Item(u"intro"), 2);
    ASSERT_TRUE(core->IsEncrypted());
    EXPECT_EQ(core->EncryptionDetails()->OwnerPassword(), u"o");
    EXPECT_EQ(core->EncryptionDetails()->Permissions(), 4);
    ASSERT_NE(core->DigitalSignatureDetails(), nullptr);
    EXPECT_EQ(core->DigitalSignatureDetails()->Reason(), u"approval");
    EXPECT_EQ(core->DigitalSignatureDetails()->SignatureDate(), DateTime(2025, 1, 2));
    EXPECT_EQ(core->DigitalSignatureDetails()->HashAlgorithm(), PdfDigitalSignatureHashAlgorithm::Sha512);
    EXPECT_EQ(core->DigitalSignatureDetails()->TimestampSettings()->ServerUrl(), u"https://tsa.example");

    // The other zoom behaviours and their destinations.
    struct Row {
        PdfZoomBehavior zoom;
        PdfDestinationFitType fit;
    };
    for (Row row : {Row{PdfZoomBehavior::ZoomFactor, PdfDestinationFitType::XYZ},
                    Row{PdfZoomBehavior::FitPage, PdfDestinationFitType::Fit},
                    Row{PdfZoomBehavior::FitHeight, PdfDestinationFitType::FitV},
                    Row{PdfZoomBehavior::FitBox, PdfDestinationFitType::FitB}}) {
        options->SetZoomBehavior(row.zoom);
        EXPECT_EQ(options->ToCore(*document)->OpenActionDestinationType(), row.fit);
    }
}

TEST(PdfOptionsCoreTest, ToCoreRefusesValuesOutsideTheNamedSets) {
    auto document = MakeRef<Tarnel::Document>();
    auto options = MakeRef<PdfSaveOptions>();
    options->SetZoomBehavior(static_cast<PdfZoomBehavior>(9));
    EXPECT_THROW((void)options->ToCore(*document), ArgumentOutOfRangeException);
    options->SetZoomBehavior(PdfZoomBehavior::None);
    options->SetTextCompression(static_cast<PdfTextCompression>(2));
    EXPECT_THROW((void)options->ToCore(*document), ArgumentOutOfRangeException);
    options->SetTextCompression(PdfTextCompression::Flate);
    options->SetImageCompression(static_cast<PdfImageCompression>(-1));
    EXPECT_THROW((void)options->ToCore(*document), ArgumentOutOfRangeException);
    options->SetImageCompression(PdfImageCompression::Auto);
    options->SetCompliance(static_cast<PdfCompliance>(13));
    EXPECT_THROW((void)options->ToCore(*document), ArgumentOutOfRangeException);
}

}  // namespace
}  // namespace Quiren::Rendering::Pdf
